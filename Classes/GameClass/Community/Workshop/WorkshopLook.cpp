/*
 * Gives the workshop's screens one way to show names, icons, prices and rune colours. The helpers
 * read names and icons from the config and the player's gold from the user record, then write
 * straight into the widgets they are given. They keep no state, so callers must call them again
 * after a change.
 */
#include "GameClass/Community/Workshop/WorkshopLook.h"

#include "GameClass/Community/Workshop/Rules/Enchanting.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Widgets/ItemText.h"

using namespace engine;

namespace {

constexpr float kStoneIconWidth = 60;

constexpr RuneLook kGoldRune{"res/Panel/MainPanel/bg_property_golden.png", "GoldQuality", {255, 249, 85}};
constexpr RuneLook kSilverRune{
    "res/Panel/MainPanel/bg_property_silvery.png", "SilverQuality", {223, 249, 255}};
constexpr RuneLook kCopperRune{
    "res/Panel/MainPanel/bg_property_copper.png", "CopperQuality", {152, 151, 122}};

}  // namespace

void pushText(const std::string& key, int colorIndex) {
    LogManager::getInstance()->pushLog(localized(key), colorIndex);
}

ItemBox* addItemBoxAt(Node* parent, std::string_view marker, std::string name) {
    ItemBox* box = parent->add(ItemBox::create());
    box->setName(std::move(name));
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(parent->part(marker)->position());
    box->enableEvent(true);
    return box;
}

std::string itemName(int baseID) {
    const Item_t* base = ConfigManager::sharedInstance()->getItemConfigByID(baseID);
    return base ? base->name : "";
}

// Without an item the text is cleared and the label keeps its last colour.
void showItemName(Label* label, const ItemDB* item) {
    label->setText(item ? itemName(item->baseID) : "");
    if (item) label->setColor(qualityColor(item->quality));
}

// showItemName sets the colour and the plain name; the name is then read back from the label and
// extended, as in "Sword +3".
void showNameAndQuality(Label* label, const ItemDB* item) {
    showItemName(label, item);
    if (item) label->setText(format("%s +%d", label->text(), item->quality));
}

// Takes the first of the item's base attributes, and falls back to the text for "DEF" when it has
// none.
std::string runeAttributeName(const ItemDB& item) {
    const std::vector<AttributeLine> lines = baseAttributes(item);
    return lines.empty() ? localized("DEF") : lines.front().name;
}

void showStoneIcon(Sprite* sprite, int stoneId) {
    const Item_t* stone = ConfigManager::sharedInstance()->getItemConfigByID(stoneId);
    if (!stone) return;
    sprite->setPicture(stone->icon);
    // Scales any picture to the same width: one 120 wide gets a scale of 0.5. Without a picture
    // there is no width to divide by.
    if (sprite->picture()) sprite->setScale(kStoneIconWidth / sprite->width());
}

void showStonePrice(Node* parent, int held, int needed, Color enough) {
    auto* stoneCurrentText = parent->part<Label>("stoneCurrentText");
    stoneCurrentText->setText(std::to_string(held));
    // Holding exactly the needed number counts as enough: 5 of 5 is not red, 4 of 5 is.
    stoneCurrentText->setColor(held < needed ? kRed : enough);
    parent->part<Label>("stoneNeedText")->setText(format("/%d", needed));
}

void showGoldPrice(Label* label, int price, Color affordable) {
    label->setText(std::to_string(price));
    label->setColor(UserDBData::sharedInstance()->userDB->gold < price ? kRed : affordable);
}

// Any tier other than gold and silver gets the copper look. The references stay valid because the
// looks are constants of this file.
const RuneLook& runeLook(int tier) {
    if (tier == kRuneGold) return kGoldRune;
    return tier == kRuneSilver ? kSilverRune : kCopperRune;
}
