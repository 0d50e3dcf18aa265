/// The base of every popup and sub-page that is built from one layout file.
///
///     bool MyPopup::init() {
///         if (!ZupLayer::init()) return false;
///         onButton(rootNode->part<Button>("closeButton"), [this] { remove(); });
///         showModal(kDialogTag);
///         addDimmer();
///         return true;
///     }
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

// What lies over the hub, from back to front. A popup's number is both its z and its tag.
inline constexpr int kBulkSellTag = 100;
inline constexpr int kCopyDetailTag = 168;
inline constexpr int kDrawResultTag = 200;
inline constexpr int kExtraEntryTag = 1100;
inline constexpr int kItemDetailTag = 59999;
inline constexpr int kFlyingGainZ = 60000;
inline constexpr int kDialogTag = 999999;
inline constexpr int kTutorialTag = 9999999;
inline constexpr int kHubPopupTags[] = {kBulkSellTag,   kCopyDetailTag, kDrawResultTag,
                                        kExtraEntryTag, kItemDetailTag, kDialogTag};

inline constexpr engine::Color kDimmerColor{0, 0, 0, 155};
inline constexpr engine::Color kDeepDimmerColor{0, 0, 0, 200};

class ZupLayer : public engine::Node {
public:
    /// Loads the layout, if there is one, as `rootNode`.
    virtual bool init();
    /// Tells a sub-page which panel shows it.
    virtual void setData(engine::Node* /*owner*/) {}
    /// Makes it modal: it swallows every touch that its own widgets do not take.
    void enableEvent();

    engine::Node* rootNode = nullptr;

protected:
    /// `layoutName` is a file of zub/Panel/ without its extension; empty for no layout.
    explicit ZupLayer(std::string_view layoutName = {});

    /// A touch has ended while the popup is modal.
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}

    /// Joins the running scene, centred, with that z and tag, and becomes modal.
    void showModal(int zAndTag);
    /// Darkens the window behind a centred popup.
    void addDimmer(int z = -100, engine::Color color = kDimmerColor);
    /// The touch is further than this from the popup's centre, one way or the other.
    bool isOutside(const engine::Touch& touch, float halfWidth, float halfHeight) const;
    /// Leaves with the closing sound.
    void closeWithSound();
    /// The same after swelling and shrinking, during which it takes no more taps.
    void shrinkAway(engine::Widget* pressed);

    engine::Size winSize;
    std::string layoutFile;
};
