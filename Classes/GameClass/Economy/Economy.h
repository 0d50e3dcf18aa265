/// The one way to spend and grant gold and items. Each function is all or nothing: on false, neither the save
/// nor memory has changed. Join several with `runExchange`.
#pragma once

#include "GameClass/Config/ItemConfig.h"
#include "GameClass/Economy/Exchange.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/core/Geometry.h"

struct RechargePacks_t;

/// Shows the shortage dialog when the answer is no.
bool checkUserEnoughGold(int price);
bool addGoldToUser(unsigned amount, bool announce);
/// In the hub, coins fly from `from` (window coordinates) to the header. False for an amount below 1.
bool addGoldToUserWithEffect(int amount, engine::Vec2 from);
/// False, silently, when the gold does not suffice.
bool removeGoldFromUser(unsigned amount);

/// The achievement that counts pieces of that `KGoodsType`.
int achievementFor(int type);
/// A piece is stored as a copy with the count `n`; goods only name the stack that grows by `n`.
bool addItemToBag(const ItemDB* item, int n, bool announce);
/// In the hub, the icon flies from `from` to the hero button.
bool addItemToBagWithEffect(const ItemDB* item, engine::Vec2 from, int n);
/// Deletes the stored piece with the item's id, or takes `item->count` from that stack.
bool removeItemFromBag(const ItemDB* item);

/// Gold is announced even without `announce`.
bool addCommonItem(const ItemData_t& reward, bool announce);
bool addCommonItemWithEffect(const ItemData_t& reward, engine::Vec2 from);
/// False for an empty list or a failed save; a reward that cannot be granted is skipped.
bool addCommonItems(const RewardList& rewards, bool announce);
bool addCommonItemsWithEffect(const RewardList& rewards, engine::Vec2 from);

/// Null for an unknown id.
const RechargePacks_t* getRechargePacksById(int id);
