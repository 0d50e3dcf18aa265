/*
 * Shows queued messages one at a time, oldest first. `pushLog` adds at the front and starts a
 * timer; its `showLog` takes from the back whenever the pace has passed since `lastShowTime`, and
 * stops the timer once the queue is empty.
 */
#include "GameClass/Tools/LogManager.h"

#include <algorithm>

#include "GameClass/Tools/Feedback.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr const char* kTimerKey = "LogManager";
constexpr int kMessageZ = 999999;
constexpr float kTextMargin = 100;

/// Milliseconds between messages: the more are waiting, the fewer.
int paceFor(std::size_t waiting) {
    // One waiting message gives 370, five give 250, and from seven on the cut is capped, which
    // leaves 200.
    return 400 - static_cast<int>(std::min<std::size_t>(30 * waiting, 200));
}

void showMessage(const LogManager::_LogData& message, int pace) {
    logLine("log:" + message.logText);
    Scene* scene = director().runningScene();
    if (!scene) return;

    Label* label = Label::create(message.logText, 28);
    label->setColor(qualityColor(message.colorIndex));
    label->setOutline(3);
    label->setFitWidth(windowSize().width - kTextMargin);

    Sprite* background = Sprite::create("BattleUI/labelBG.png");
    background->setSize({std::max(background->width(), label->width() + kTextMargin), background->height()});

    // Side by side, so that the words stay readable while their ground fades.
    Node* holder = scene->add(Node::create(), kMessageZ);
    holder->setPosition(windowSize().center());
    holder->add(background);
    holder->add(label);

    // A pace of 370 gives 1.5 seconds and the shortest, 200, about 0.81, so the fade below keeps a
    // positive length.
    const float seconds = static_cast<float>(pace) * 1.5f / 370;
    holder->run(sequence(moveBy(seconds, {0, 180}), removeSelf()));
    background->run(sequence(wait(0.1f), fadeOut(seconds - 0.1f)));
}

}  // namespace

LogManager* LogManager::getInstance() {
    return &perRun<LogManager>();
}

void LogManager::pushLog(std::string text, int colorIndex) {
    logDatas.push_front({std::clamp(colorIndex, 0, kColorWarning), std::move(text)});
    startShowLog();
}

void LogManager::startShowLog() {
    // If the clock was set back, a last time in the future would hold up messages until the clock
    // caught up.
    if (nowMillis() < lastShowTime) lastShowTime = 0;
    director().timers().every(kTimerKey, 0, [this] { showLog(); });
}

void LogManager::stopShowLog() {
    director().timers().stop(kTimerKey);
}

void LogManager::showLog() {
    if (logDatas.empty()) {
        // A message pushed right after the queue ran empty therefore waits out a pace too.
        lastShowTime = nowMillis();
        stopShowLog();
        return;
    }
    const int pace = paceFor(logDatas.size());
    if (nowMillis() - lastShowTime <= pace) return;
    showMessage(logDatas.back(), pace);
    // Removed only now, because `showMessage` works on a reference to this entry.
    logDatas.pop_back();
    lastShowTime = nowMillis();
}
