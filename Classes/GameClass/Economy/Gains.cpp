/*
 * Turns each gain into a closure that owns its text or callback and hands it to
 * `DataUtil::afterCommit`, so nothing refers to the caller's locals.
 */
#include "GameClass/Economy/Gains.h"

#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/Storage/DataUtil.h"

namespace {

constexpr int kGainsLesson = 8;

}  // namespace

void announceGain(std::string text, int color) {
    DataUtil::afterCommit(
        [text = std::move(text), color] { LogManager::getInstance()->pushLog(text, color); });
}

void showInHub(std::function<void(HubView&)> show) {
    DataUtil::afterCommit([show = std::move(show)] {
        // Looked up when the closure runs, not when it is queued, as the scene may differ by then.
        if (HubView* hub = HubView::running()) show(*hub);
    });
}

void flyGainInHub(std::function<void(HubView&)> fly) {
    showInHub([fly = std::move(fly)](HubView& hub) {
        hub.runLesson(kGainsLesson);
        fly(hub);
    });
}
