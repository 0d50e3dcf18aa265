/*
 * Reads the running scene to tell where a touch can land and what holds the player up. Both
 * queries walk the scene's listeners in order and stop at the first that counts as an overlay:
 * controlsInReach() returns the boxes gathered before it, while overlayName() returns its class
 * name. Nothing is stored between calls.
 */
#include "tools/playtest/monkey/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "GameClass/BattleClass/Field/HRocker.h"
#include "GameClass/Community/Tasks/SignInLayer.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Widgets/ItemBox.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Battles.h"

using namespace engine;

namespace {

template <class... Kinds>
bool isOneOf(const Node& node) {
    // The cast also matches classes derived from those listed.
    return (dynamic_cast<const Kinds*>(&node) || ...);
}

Rect windowBox() {
    return {Vec2{}, windowSize()};
}

/// Any listener not known to keep to its own box counts, hidden or not, since hidden ones hear touches too.
bool isOverlay(const Node& node) {
    if (!isOneOf<Widget>(node)) {
        return node.name() != "sophisticationNode" &&
               !isOneOf<ScrollView, ItemBox, ItemBoxLayer, SignInLayer, HRocker, BattleLayer>(node);
    }
    const Vec2 margin{1, 1};
    // A widget is an overlay only if it covers two opposite corners. In a window of 800 by 600
    // these are (1, 1) and (799, 599).
    return node.isShown() && node.covers(margin) && node.covers(windowBox().center() * 2 - margin);
}

std::string className(const Node& node) {
    // The demangled name is allocated with malloc, hence the release through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

void addIfShown(const Node& node, std::vector<Rect>& boxes) {
    const Rect box = node.boxInWindow();
    if (node.isShown() && windowBox().contains(box.center())) boxes.push_back(box);
}

}  // namespace

std::vector<Rect> controlsInReach() {
    std::vector<Rect> boxes;
    Node& scene = *director().runningScene();
    // These two are looked up by name before the walk, so an overlay does not hide them.
    for (const char* pointer : {"gesture", "lessonHighlight"}) {
        if (const Node* shown = scene.find(pointer)) addIfShown(*shown, boxes);
    }
    for (const Node* node : listenersInOrder(scene)) {
        if (isOverlay(*node)) break;
        if (node->covers(node->boxInWindow().center())) addIfShown(*node, boxes);
    }
    return boxes;
}

std::string overlayName() {
    Node& scene = *director().runningScene();
    for (const Node* node : listenersInOrder(scene)) {
        if (isOverlay(*node)) return className(*node);
    }
    // Without an overlay, a battle is free only while it runs, and elsewhere a hub must exist;
    // otherwise the scene itself is named.
    const bool free = battle() ? battle()->battleState == kBattleRunning : HubView::running() != nullptr;
    return free ? "" : className(scene);
}
