/// The hub's skill panel, where a hero's three skills are read about, learned and raised.
///
/// Sub-selection: the hero, the skill's place in the list from 1, and 1 or more to raise that skill at once.
#pragma once

#include "GameClass/Community/Hub/MainPanelLayer.h"

namespace engine {
class ScrollView;
}

struct Skill_t;
struct SkillLevel_t;

class SkillPanelLayer : public MainPanelLayer {
public:
    static SkillPanelLayer* create(_PanelData* data) { return engine::create<SkillPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;
    void selectTabarItemCallback(int roleId) override;
    void updateNeedDeal() override;

private:
    /// Lists that hero's skills and selects the first.
    void setSelectRole(int roleId);
    /// Fills the list and leaves its items where they stand.
    void listSkills(int roleId);
    engine::Node* addSkillItem();
    static void setSkillItemData(engine::Node* item, const Skill_t& skill);
    void setSelectSkillItem(engine::Node* item);
    void showFigures(const SkillLevel_t* current, const SkillLevel_t* next);

    /// Learns or raises the item's skill. Only the item's button heeds the level at which a skill opens.
    void udpateSkill(engine::Node* item);

    engine::Vec2 itemPosition(const engine::Node* item, float x) const;
    /// Sends the items to `x` one after another; returns the seconds from the first start to the last.
    float slideItems(float x, float delay);
    void slideIn();

    engine::ScrollView* skillScrollView = nullptr;
    /// Named "skillItem1" onward. An item's tag is its index here and in `skills_`.
    std::vector<engine::Node*> skillItems;
    std::vector<Skill_t*> skills_;
    int selectedRole = 1;
    /// The hero whose skills slide in next.
    int pendingRole = 0;
};
