/*
 * Buys a ticket while the screen is being set up and lets the prizes fly into a grid. The grid
 * must exist before `createItem`, which fills it, and the purchase comes before `showModal`, so a
 * refused one ends `init` before the screen is shown. The continue button repeats the purchase
 * with the same ticket and the same grid.
 */
#include "GameClass/Community/Shop/TenExtractLayer.h"

#include <algorithm>

#include "GameClass/Community/Shop/Draws.h"
#include "GameClass/Config/GambleConfig.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

struct GridShape {
    Vec2 position;
    Size cell;
    int columns;
    int rows;
};

constexpr GridShape kSingleGrid{{-50, -5}, {190, 150}, 1, 1};
// Five columns and two rows of 190 make an area of 950 by 380.
constexpr GridShape kTenGrid{{-447, -64}, {190, 190}, 5, 2};
constexpr Vec2 kFlightStart{450, 390};
constexpr float kFlightGapSeconds = 0.2f;
constexpr float kNameWidth = 176;

/// One to three whole turns, either way round.
float rollSpin() {
    // Rolls -3 to 3. A 0 would not spin at all and becomes one turn back. Whole turns leave the
    // box upright when it lands.
    const int turns = engine::random() % 7 - 3;
    return 360.0f * static_cast<float>(turns == 0 ? -1 : turns);
}

/// From the common start to the place where the grid has just laid the box.
void flyIn(ItemBox* box, float delay) {
    // Taken before the anchor and position change below. The grid places a box by its corner,
    // while the flight moves its centre.
    const Vec2 target = box->position() + box->size().center();
    // A repeated draw can find the box still flying, enlarged or turned, so its actions, scale and
    // rotation are reset before the new flight.
    box->stopActions();
    box->showName(false);
    box->setVisible(false);
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(kFlightStart);
    box->setScale(0.2f);
    box->setRotation(0);
    // The spin lasts 0.1 seconds longer than the move, and the bounce waits for it. The name
    // appears last, since it would otherwise spin with the box.
    box->run(sequence(wait(delay), show(),
                      together(moveTo(0.2f, target), scaleTo(0.2f, 1), rotateBy(0.3f, rollSpin())),
                      bounceOut(sequence(scaleTo(0.1f, 1.4f), scaleTo(0.1f, 1))),
                      call([box] { box->showName(true, kNameWidth); })));
}

}  // namespace

bool TenExtractLayer::init(const Coupon_t* ticket) {
    if (!ticket || !ZupLayer::init()) return false;
    curCoupon = ticket;
    singleResult = ticket->baseExtract == 1;
    layOutGrid();
    if (!createItem()) return false;

    rootNode->setScale(std::min(1.0f, designScale()));
    rootNode->part<Label>("goldText")->setText(std::to_string(ticket->price));
    // If a repeat is refused, the earlier prizes stay on show.
    onButton(rootNode->part<Button>("continueBuyBtn"), [this] { createItem(); });
    auto* closeButton = rootNode->part<Button>("sureButton");
    closeButton->setName("closeButton");
    onButton(closeButton, [this] { closeWithSound(); });
    showModal(kDrawResultTag);
    addDimmer(-100, {0, 0, 0, 222});
    return true;
}

void TenExtractLayer::layOutGrid() {
    const GridShape& shape = singleResult ? kSingleGrid : kTenGrid;
    Node* ground = rootNode->part(singleResult ? "singleNode" : "tenNode");
    ground->setVisible(true);

    // The ground is set off by as much as centres the grid, whose boxes stand in their cells' corners.
    Node* equipScrollView = ground->part("equipScrollView");
    equipScrollView->setPosition(shape.position);
    equipScrollView->setSize({shape.cell.width * shape.columns, shape.cell.height * shape.rows});
    itemBoxLayer = equipScrollView->add(ItemBoxLayer::create());
    itemBoxLayer->setViewSizeAndItemSize(equipScrollView->size(), shape.cell);
    itemBoxLayer->setMaxColumn(shape.columns);
    itemBoxLayer->setMaxRow(shape.rows);
    itemBoxLayer->setEnableMaxRow(true);
    itemBoxLayer->setForceScroll(false);
}

bool TenExtractLayer::createItem() {
    std::vector<ItemDB> prizes = buyDraws(*curCoupon);
    if (prizes.empty()) return false;
    // Guarantee draws follow the base draws, so the last prize comes from the guarantee pool if
    // that gave one.
    if (singleResult) prizes = {prizes.back()};
    showResults(std::move(prizes));
    // Reported after a successful purchase, repeats included: ticket 1 counts as "chou_1" and the
    // others as "chou_10".
    SDKManager::getInstance()->staticsEvent(kStaticsAction, format("chou_%d", curCoupon->id == 1 ? 1 : 10));
    return true;
}

// Takes its own list because it overwrites the ids; the items in the bag are not touched. `shown`
// points into that list, which must not grow meanwhile.
void TenExtractLayer::showResults(std::vector<ItemDB> resultItems) {
    std::vector<ItemDB*> shown;
    for (ItemDB& item : resultItems) {
        shown.push_back(&item);
        // The grid keeps one box for each id, and the card of id 0 would leave out the level.
        item.id = static_cast<int>(shown.size());
    }
    itemBoxLayer->addItemBoxs(shown);

    const auto& boxes = itemBoxLayer->getItemBoxsVector();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setName(format("prize%d", i + 1));
        // Boxes start 0.2 seconds apart, so the tenth sets off after 1.8 seconds.
        flyIn(boxes[i], kFlightGapSeconds * static_cast<float>(i));
    }
}
