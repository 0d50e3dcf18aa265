/*
 * Fills the page's cells with the configured tickets and gives each cell's light its own endless
 * motion. A press and a call from the shop panel both go through `shopBuy`, where creating the
 * result screen makes the purchase.
 */
#include "GameClass/Community/Shop/CouponLayer.h"

#include "GameClass/Community/Shop/TenExtractLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// The upper end is excluded: a roll of 5000 with 3.5 and 4 gives 5.5 seconds.
float rollSeconds(float least, float spread) {
    constexpr int kSteps = 10000;
    return least + spread * static_cast<float>(engine::random() % kSteps) / kSteps;
}

/// Each cell's light turns and pulses at a pace of its own.
void shimmer(Node* light) {
    const Action turnOut = rotateTo(rollSeconds(3.5f, 4), 670);
    const Action turnBack = rotateTo(rollSeconds(3.5f, 4), -670);
    const Action swell = scaleTo(rollSeconds(0.5f, 1), 1.2f);
    const Action shrink = scaleTo(rollSeconds(0.5f, 1), 0.8f);
    light->run(forever(sequence(turnOut, turnBack)));
    light->run(forever(sequence(swell, shrink)));
}

}  // namespace

bool CouponLayer::init() {
    if (!ZupLayer::init()) return false;
    const auto& tickets = ConfigManager::sharedInstance()->getGambleConfig()->coupons;
    for (Node* cell : taggedChildren(rootNode)) {
        const int n = cell->tag() - kTabTagBase;
        // Cells are numbered from 1, so with three tickets a fourth cell is hidden and skipped.
        cell->setVisible(n <= std::ssize(tickets));
        if (!cell->isVisible()) continue;

        // `shopBuy` finds ticket n at index n - 1, which relies on the cells coming in tag order
        // without gaps.
        tickets_.push_back(&tickets[n - 1]);
        cell->part<Label>("goldText")->setText(std::to_string(tickets_.back()->price));
        onButton(cell->part<Button>("buyButton"), [this, n] { shopBuy(n); });
        shimmer(cell->part("effectGoldSprite"));
    }
    return true;
}

void CouponLayer::shopBuy(int n) {
    if (n >= 1 && n <= std::ssize(tickets_)) TenExtractLayer::create(tickets_[n - 1]);
}
