/// The hub's row of special copies, each of which may be entered a few times a day.
#pragma once

#include <vector>

#include "GameClass/Community/Hub/MainPanelLayer.h"

namespace engine {
class ScrollView;
}

struct Copy_t;

class SpecialPanelLayer : public MainPanelLayer {
public:
    static SpecialPanelLayer* create(_PanelData* data) { return engine::create<SpecialPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;

private:
    struct Card {
        engine::Node* node;  ///< Named "trial1" and so on, after the copy's id.
        Copy_t* copy;
    };

    void addCard(Copy_t& copy);
    /// Shows today's entries on every card.
    void updateItems();
    void enter(Copy_t& copy, const engine::Node& button);

    engine::ScrollView* scrollView = nullptr;
    engine::Node* contentNode = nullptr;
    std::vector<Card> specialItems;
};
