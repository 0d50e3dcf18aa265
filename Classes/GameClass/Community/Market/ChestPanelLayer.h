/// The black market: three goods a tab, each bought once and whole, restocked hourly or for gold.
/// Its sub-selection is the tab; 0 keeps it.
#pragma once

#include <array>
#include <vector>

#include "GameClass/Community/Hub/MainPanelLayer.h"

namespace engine {
class Label;
}

class MarketCard;

class ChestPanelLayer : public MainPanelLayer {
public:
    static ChestPanelLayer* create(_PanelData* data) { return engine::create<ChestPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;
    void selectTabarItemCallback(int tab) override;

private:
    static constexpr int kCardCount = 3;

    /// Redraws the cards for that tab.
    void setEquipType(int tab);
    int slotOf(int card) const { return (equipType - 1) * kCardCount + card + 1; }
    void askToBuy(int card);
    void payForRefresh();
    void tick();

    int equipType = 1;
    engine::Label* timeText = nullptr;
    engine::Button* refreshBtn = nullptr;
    /// Named "card1" to "card3".
    std::array<MarketCard*, kCardCount> cardNodes{};
    std::vector<engine::Button*> tabButtons;
    engine::Node* tipsText = nullptr;
    /// The next redraw changes the cards at once instead of turning them over.
    bool skipFlip = false;
};
