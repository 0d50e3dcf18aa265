/*
 * Builds a card from its layout once and refills it for each offer. `show` changes it at once and
 * `flipTo` does so halfway through a turn, but both fill it through `setChestItemData`. The card
 * decides nothing about a purchase; it passes a finished press to the callback given to `init`.
 */
#include "GameClass/Community/Market/MarketCard.h"

#include "GameClass/Config/ItemConfig.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"
#include "GameClass/Widgets/ItemText.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kHalfFlipSeconds = 0.2f;
constexpr float kLinePitch = 24;
constexpr TextStyle kLineStyle{.size = 20, .color = kBlack, .anchor = {0, 1}};

// Gear bound to one hero gets that hero's name, so owner 2 looks up "role2Name". Props and owners
// outside 1 to `kRoleCount` get the general "roleName".
std::string wearerName(const Item_t& base) {
    const bool forOneHero = base.type != kGoodsProp && base.owner >= 1 && base.owner <= kRoleCount;
    return localized(forOneHero ? format("role%dName", base.owner) : "roleName");
}

}  // namespace

bool MarketCard::init(std::function<void()> onBuy) {
    face_ = add(loadLayout("zub/Panel/ChestItem.zub"));
    itemBox_ = face_->add(ItemBox::create());
    itemBox_->setName("itemBox");
    itemBox_->setAnchor({0.5f, 0.5f});
    itemBox_->setPosition(face_->part("itemBoxNode")->position());
    itemBox_->enableEvent(true);

    face_->part<Button>("buyButton")->onTouch([this, onBuy = std::move(onBuy)](Widget*, TouchPhase phase) {
        setButtonEffect(face_, phase);
        // The effect follows each touch phase, but only a completed press buys.
        if (phase == TouchPhase::Ended) onBuy();
    });
    return true;
}

void MarketCard::show(const Offer& offer) {
    // A flip still running would otherwise put its older offer on the card later.
    stopActions();
    setTurn(0);
    setChestItemData(offer);
}

void MarketCard::flipTo(const Offer& offer) {
    // Runs after `flipTo` has returned, so it holds its own copy of the offer.
    const auto change = [this, offer] {
        setChestItemData(offer);
        // The card is edge-on at 90 and at -90, so the jump is not seen, and the second quarter
        // turn ends at 0, face forward.
        setTurn(-90);
    };
    stopActions();
    setTurn(0);
    run(sequence(turnBy(kHalfFlipSeconds, 90), call(change), turnBy(kHalfFlipSeconds, 90)));
}

void MarketCard::setChestItemData(const Offer& offer) {
    itemBox_->setEnableShowCount(!offer.isSoldOut());
    itemBox_->setItemDB(&offer.good);
    face_->part<Button>("buyButton")->setEnabled(!offer.isSoldOut());
    face_->part("maskImage")->setVisible(offer.isSoldOut());
    face_->part("sellOutSprite")->setVisible(offer.isSoldOut());

    auto* name = face_->part<Label>("nameText");
    name->setText(offer.base->name);
    name->setColor(qualityColor(offer.good.quality));
    auto* price = face_->part<Label>("goldCostText");
    price->setText(std::to_string(offer.price));
    // Gold equal to the price is enough and stays white.
    price->setColor(UserDBData::sharedInstance()->userDB->gold < offer.price ? kRed : kWhite);
    describe(offer);
}

void MarketCard::describe(const Offer& offer) {
    const bool stackable = offer.good.type == kGoodsProp;
    face_->part("titleText")->setVisible(!stackable);
    face_->part<Label>("roleNameText")->setText(wearerName(*offer.base));

    Node* lines = face_->part("propertNode");
    lines->removeChildren();
    // A prop has a description in place of attribute lines, which would otherwise run down from 0
    // to -24, -48 and so on.
    if (stackable) return addText(lines, offer.base->desc, {-10, 0}, kLineStyle)->setWrapWidth(190);

    Vec2 place{15, 0};
    for (const AttributeLine& line : plainAttributes(offer.good)) {
        addText(lines, line.text(), place, kLineStyle)->setFitWidth(176);
        place.y -= kLinePitch;
    }
}
