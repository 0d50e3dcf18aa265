/// One thing the player owns or the black market offers: a piece, a pet or a stack of goods.
#pragma once

#include <array>

/// One of a piece's enchantments; empty while `id` is 0.
struct EnhanceSlot {
    int id = 0;
    int percent = 0;
    int flat = 0;

    bool operator==(const EnhanceSlot&) const = default;
};

constexpr int kEnhanceSlotCount = 12;
constexpr int kMaxQuality = 5;

struct ItemDB {
    int id = 0;      ///< row id; 0 until stored
    int baseID = 0;  ///< `Item_t::ID`
    int type = 0;    ///< a `KGoodsType`
    int LV = 0;

    int HP = 0;
    int MP = 0;
    int ATN = 0;
    int DEF = 0;

    // The extra attributes; 0 means not rolled.
    int addHP = 0;
    int addMP = 0;
    int addATN = 0;
    int addDEF = 0;
    int addRS = 0;
    int addTL = 0;
    int addLL = 0;
    int addMJ = 0;
    int addZL = 0;

    std::array<EnhanceSlot, kEnhanceSlotCount> enhance{};
    int promoteLV = 0;  ///< how many slots of `enhance` are filled
    int owner = 0;      ///< the hero a weapon, armour or trousers fits
    int quality = 0;
    int count = 1;

    bool showDetailBtns = false;  ///< never saved
    int marketId = 0;             ///< market: the offer's id; bag lists: 1 when better than what is worn
    int marketType = 0;           ///< market: the slot; bag lists: the fighting power

    bool operator==(const ItemDB&) const = default;
};

inline constexpr std::array kBaseAttributes{&ItemDB::HP, &ItemDB::MP, &ItemDB::ATN, &ItemDB::DEF};
inline constexpr std::array kExtraAttributes{&ItemDB::addHP,  &ItemDB::addMP, &ItemDB::addATN,
                                             &ItemDB::addDEF, &ItemDB::addRS, &ItemDB::addTL,
                                             &ItemDB::addLL,  &ItemDB::addMJ, &ItemDB::addZL};
