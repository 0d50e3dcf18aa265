#include "GameClass/Config/TutorialConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Tutorial_t> kTutorialFields{
    {"id", digits(&Tutorial_t::id)},
    {"panelId", digits(&Tutorial_t::panelId)},
    {"subPanelId", digits(&Tutorial_t::subPanelId)},
    {"condition", digits(&Tutorial_t::condition)},
    {"items", rewards(&Tutorial_t::items)},
};

const Fields<Steps_t> kStepsFields{
    {"id", digits(&Steps_t::id)},
    {"pointX", digits(&Steps_t::pointX)},
    {"pointY", digits(&Steps_t::pointY)},
    {"width", digits(&Steps_t::width)},
    {"height", digits(&Steps_t::height)},
    {"panelId", digits(&Steps_t::panelId)},
    {"subPanelId", digits(&Steps_t::subPanelId)},
    {"isAutoSteps", digits(&Steps_t::isAutoSteps)},
    {"pointType", digits(&Steps_t::pointType)},
    {"text", text(&Steps_t::text)},
    {"follows", text(&Steps_t::follows)},
};

}  // namespace

void TutorialConfig::readRecord(const Element& element) {
    Tutorial_t tutorial = read(element, kTutorialFields);
    for (const Element* step : children(element)) {
        keepLast(tutorial.steps, &Steps_t::id, read(*step, kStepsFields));
    }
    keepLast(tutorials, &Tutorial_t::id, std::move(tutorial));
}
