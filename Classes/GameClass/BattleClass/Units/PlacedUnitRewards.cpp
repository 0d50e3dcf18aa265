/*
 * Pays out for a dead unit: items, follow-up monsters, experience and the kill records. monsterDie
 * runs the steps in turn. Placement entries are text that ends in a chance, and rollEntry both
 * reads and rolls them. A group entry goes through two draws, first its own chance and then the
 * weights inside the group.
 */
#include <optional>

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/PlacedUnit.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Numbers.h"
#include "GameClass/DBData/BoxDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kChanceScale = 1000;
constexpr Vec2 kDropOffset{0, 40};

/// Rolls an entry of `Count` numbers and a chance, joined by ':'. Gives the numbers when the chance comes up.
template <size_t Count>
std::optional<std::array<int, Count>> rollEntry(const std::string& entry) {
    const std::vector<std::string_view> parts = split(entry, ':');
    // An entry without its chance gives nothing, and parts after the chance are ignored.
    if (parts.size() <= Count) return std::nullopt;
    // The chance is in thousandths: "12:3:250" gives 12 and 3 for draws of 0 to 249, a quarter of
    // the time, and 1000 succeeds every time.
    if (engine::random() % kChanceScale >= leadingNumber(parts[Count])) return std::nullopt;

    std::array<int, Count> numbers;
    for (size_t i = 0; i < Count; ++i) numbers[i] = leadingNumber(parts[i]);
    return numbers;
}

/// Null when the draw falls into what the weights leave of the group's total.
const DropItem_t* drawFrom(const std::vector<DropItem_t>& group) {
    if (group.empty() || group.front().totalWeight <= 0) return nullptr;
    // The total is taken from the first entry. With weights 30 and 50 and a total of 100, draws 0
    // to 29 give the first, 30 to 79 the second and 80 to 99 nothing.
    int pick = engine::random() % group.front().totalWeight;
    for (const DropItem_t& entry : group) {
        pick -= entry.weight;
        if (pick < 0) return &entry;
    }
    return nullptr;
}

}  // namespace

void PlacedUnit::monsterDie(int cause) {
    dropListedItems();
    // dropGroups is evaluated once for the loop. It must not be called again for the same death,
    // as a chest would by then count as opened.
    for (const std::string& entry : dropGroups()) dropItems(entry);
    dropMonsters(cause);
    payExperience();
    RecordDBData::sharedInstance()->updataRecordDBByType(kRecordMonsterKill);
    UserDBData::sharedInstance()->addAchievementRecord(kAchieveMonsterKill, 1);
    playSound(personConfig->dieMusic);
}

void PlacedUnit::dropListedItems() {
    for (const std::string& entry : placement_.drop) {
        if (const auto rolled = rollEntry<2>(entry)) {
            const auto [itemId, count] = *rolled;
            dropItem(itemId, level, 0, count);
        }
    }
}

const std::vector<std::string>& PlacedUnit::dropGroups() {
    bool firstTime = battle_->firstClear;
    // A chest goes by its own record in the save and not by whether the mission is being cleared
    // for the first time.
    if (boxID != 0) {
        BoxDBData* boxes = BoxDBData::sharedInstance();
        firstTime = !boxes->isBoxIDSaved(boxID);
        if (firstTime) boxes->insertData(boxID);
    }
    // Without a first-time list, the first opening or clear uses the usual one.
    return firstTime && !placement_.dropIDFirst.empty() ? placement_.dropIDFirst : placement_.dropID;
}

void PlacedUnit::dropItems(const std::string& entry) {
    const auto group = rollEntry<1>(entry);
    if (!group) return;
    // The number rolled is the id of a drop group, not of an item.
    const DropItem_t* drawn =
        drawFrom(ConfigManager::sharedInstance()->getDropConfig()->getDrop(group->front()));
    if (!drawn) return;

    const int playerLevel = UserDBData::sharedInstance()->userDB->level;
    // num is how many separate drops appear and count is what each holds: 3 and 5 make three drops
    // of five. They take the player's level, while the listed items take the unit's.
    for (int i = 0; i < drawn->num; ++i) dropItem(drawn->itemID, playerLevel, drawn->quality, drawn->count);
}

void PlacedUnit::dropItem(int itemId, int itemLevel, int itemQuality, int count) {
    DropSprite* drop = DropSprite::create(itemId, itemLevel, itemQuality);
    if (!drop) return;
    drop->count = count;
    drop->dropAt(position() + kDropOffset);
}

void PlacedUnit::dropMonsters(int cause) {
    // A fixed follower appears even when the unit was cleared away; the rolled ones below do not.
    if (mustDropMonster >= 1) {
        battle_->addMonster(mustDropMonster, oldPos);
        return;
    }
    if (cause == kDeathByClearing) return;
    for (const std::string& entry : placement_.dropMonster) {
        if (const auto summoned = rollEntry<1>(entry)) {
            battle_->addMonster(summoned->front(), oldPos);
            // The first entry that succeeds ends the search, so at most one monster follows and
            // earlier entries have the better chance.
            return;
        }
    }
}

void PlacedUnit::payExperience() {
    if (exp <= 0) return;
    // addExp stands first so that the experience is credited even when there is no hero to level
    // up.
    if (UserDBData::sharedInstance()->addExp(exp) && battle_->hero) battle_->hero->levelUP();
    floatExperience(*parent(), position(), exp);
}
