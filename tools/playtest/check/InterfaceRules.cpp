// Panels, texts, lessons and pet tips.
#include "tools/playtest/check/Subject.h"

namespace check {
namespace {

constexpr int kPanelCount = 8;
// Panels that have a tab for each hero, numbered by hero.
constexpr int kHeroPanels[] = {2, 3, 4};
constexpr int kLastLesson = 9;
constexpr int kPrologueHints = 6;
constexpr engine::Vec2 kJoystickPlace{200, 100};

void checkPanels(const Subject& table, const PanelConfig& panels) {
    table.requireAll(keysOf(panels.panels), 1, kPanelCount, "panel");
    for (const auto& [id, panel] : panels.panels) {
        const Subject subject = table.part("panel", id);
        // A panel may do without a layout, but each of its tabs needs both icons.
        if (!panel.cssFile.empty()) subject.requireFile(panel.cssFile);
        for (const auto& [tabId, tab] : panel.tabs) {
            subject.requireFile(tab.selectIcon);
            subject.requireFile(tab.unselectIcon);
        }
    }
    for (const int id : kHeroPanels) {
        const Panel_t* panel = findRecord(panels.panels, id);
        // A panel that is absent was reported by the requireAll above, so it is passed over here.
        if (panel) table.part("panel", id).requireAll(keysOf(panel->tabs), 1, kRoleCount, "tab");
    }
}

void checkStrings(const Subject& table, const StringConfig& strings) {
    // These keys were already turned down by the string table; each one becomes a fault as it
    // stands.
    for (const std::string& key : strings.rejectedKeys) {
        table.require(false, "\"%s\": the value's conversions are not the key's", key);
    }
    // The keys run from "Prologue1" to "Prologue6" and are put together from the number, so a gap
    // shows up only by asking for each.
    for (int hint = 1; hint <= kPrologueHints; ++hint) {
        const std::string key = engine::format("Prologue%d", hint);
        table.require(strings.texts.contains(key), "\"%s\" has no text", key);
    }
}

// Checks one lesson: its steps, its rewards, the panels it points at and the stage it may wait
// for. A panelId of 0 or less names no panel and is skipped, for the lesson as for a step.
void checkLesson(const Subject& subject, const Tutorial_t& lesson) {
    subject.requireNumbered(keysOf(lesson.steps), "step");
    subject.requireRewards(lesson.items);
    if (lesson.panelId > 0) subject.requirePanel(lesson.panelId);
    for (const auto& [id, step] : lesson.steps) {
        if (step.panelId > 0) subject.part("step", id).requirePanel(step.panelId);
    }
    if (lesson.conditionKind() == kTutorialCondCopy) {
        // The stage is packed into one number, two decimal digits each for chapter and stage:
        // 10203 is difficulty 1, chapter 2, stage 3.
        const int uid = lesson.conditionValue();
        subject.require(config().getCopy(uid / 10000, uid / 100 % 100, uid % 100), "there is no stage %d",
                        uid);
    }
}

void checkJoystick(Findings& findings) {
    const std::string path = "zub/BattleUI/BattleUI.zub";
    const Subject file(findings, path);
    // Without a layout there is nothing to search, and requireLayout is left to report that.
    if (const engine::Node* hud = file.requireLayout(path)) {
        const engine::Node* stick = hud->find("yaogan");
        // The comparison is exact, so moving the stick in the layout means changing kJoystickPlace
        // and whatever in the prologue relies on it.
        file.require(stick && stick->position() == kJoystickPlace, "the prologue expects yaogan at 200,100");
    }
}

}  // namespace

void checkInterface(Findings& findings) {
    checkPanels(Subject(findings, config().getPanelConfig()), *config().getPanelConfig());
    checkStrings(Subject(findings, config().getStringConfig()), *config().getStringConfig());
    checkJoystick(findings);

    // A lesson that is missing stays pending for ever and holds up all that follow it.
    const Subject lessons(findings, config().getTutorialConfig());
    const auto& tutorials = config().getTutorialConfig()->tutorials;
    lessons.requireAll(keysOf(tutorials), 1, kLastLesson, "lesson");
    for (const auto& [id, lesson] : tutorials) checkLesson(lessons.part("lesson", id), lesson);

    const Subject tips(findings, config().getPetTipsConfig());
    // The tips are keyed by mission, so each key must be the ID of a real one.
    for (const int id : keysOf(config().getPetTipsConfig()->missions)) {
        tips.require(config().getMissionConfigByID(id), "there is no mission %d", id);
    }
}

}  // namespace check
