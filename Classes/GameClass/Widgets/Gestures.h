/// The small things that every screen does to its layout. For numbered frames see EffectManager.h, for
/// modals ZupLayer.h, and for an item's attribute lines ItemText.h.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

/// The hub's layouts are drawn for this width and scaled to the window's.
inline constexpr float kDesignWidth = 1130;
float designScale();

/// The camp picture, centred on its position and large enough to fill the window under a parent of that
/// scale.
engine::Sprite* createBackdrop(float parentScale = 1);

/// Tab n of a layout has the tag `kTabTagBase` + n.
inline constexpr int kTabTagBase = 10000;

/// The children tagged `firstTag` and upward, up to the first gap.
template <class T = engine::Node>
std::vector<T*> taggedChildren(const engine::Node* parent, int firstTag = kTabTagBase + 1) {
    std::vector<T*> found;
    for (int tag = firstTag; T* child = parent->child<T>(tag); ++tag) found.push_back(child);
    return found;
}

/// Gives a black outline to the texts of those names.
void outlineTexts(engine::Node* parent, std::initializer_list<std::string_view> names, float width = 3);
/// The same for every text that is a direct child.
void outlineChildTexts(engine::Node* parent, float width = 3);

/// The chosen tab is highlighted and takes no touch; a child "buttonText" is white on it and grey otherwise.
void markTab(engine::Button* tab, bool chosen);
/// Chooses the button tagged `kTabTagBase` + `tabId`.
void markTabs(const std::vector<engine::Button*>& tabs, int tabId);
/// The same for pale tabs that stand on a frame: the resting ones are smaller and have a dark text.
void markPaleTabs(const std::vector<engine::Button*>& tabs, int tabId);

/// Puts or removes the one red dot, "pointSprite", that says there is something to do.
void setRedDot(engine::Node* owner, bool shown, engine::Vec2 position);

/// Gives the button the shared press effect and calls `action` when it is tapped.
void onButton(engine::Widget* button, std::function<void()> action);

struct TextStyle {
    float size = 20;
    engine::Color color = engine::kWhite;
    float outline = 0;
    engine::Vec2 anchor{0.5f, 0.5f};
};

engine::Label* addText(engine::Node* parent, std::string text, engine::Vec2 position, const TextStyle& style);
engine::Sprite* addSprite(engine::Node* parent, std::string_view path, engine::Vec2 position);
/// A figure in the large golden digits, hung from its middle left.
engine::BitmapLabel* addPowerFigure(engine::Node* parent, int value, engine::Vec2 position);
