/*
 * Looks after the player's progress between fights by tapping through the camp's panels. It claims
 * rewards, puts on better gear, sells the rest and spends gold on the best bargain. Choices are
 * read from the game's data and rules, but changes are made through the panels. Putting on,
 * selling and buying are then checked against the data, and a mismatch throws.
 */
#include "tools/playtest/bot/Upgrades.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Community/Tasks/TaskRow.h"
#include "GameClass/Community/Workshop/Rules/Advancing.h"
#include "GameClass/Community/Workshop/Rules/BagOrder.h"
#include "GameClass/Community/Workshop/Rules/Compounding.h"
#include "GameClass/Community/Workshop/Rules/Enchanting.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Widgets/ItemBox.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/bot/Camp.h"
#include "tools/playtest/bot/Fighter.h"

using namespace engine;

namespace {

constexpr int kJunkWorthSelling = 8;
constexpr int kCompoundFrames = 60;
// How much each kind of purchase is wanted; the lowest price for its worth is bought first.
constexpr float kSkillWorth = 1;
constexpr float kRuneWorth = 1;
constexpr float kAdvanceWorth = 5;
// Multiplies the worth of a rune or an advance on a weapon; kPetShare does the same for pets.
constexpr float kWeaponBonus = 2;
constexpr float kPetShare = 0.3f;
constexpr float kReserveHeroShare = 0.3f;

const UserDB& player() {
    return *UserDBData::sharedInstance()->userDB;
}

void expectThat(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("the bot failed to " + what);
}

/// The lead first, so that the best pet goes to that hero.
std::vector<int> heroesInUse(const Tactics& tactics) {
    // Counts on round the roles from the lead: with three roles, a lead of 3 gives 3, 1, 2.
    if (!tactics.switches) return {tactics.lead};
    return {tactics.lead, tactics.lead % kRoleCount + 1, (tactics.lead + 1) % kRoleCount + 1};
}

// Searches depth first, testing each child before what lies inside it. The parent itself is not
// tested, and null means that nothing matched.
template <class Kind, class Test>
const Kind* firstInside(const Node& parent, const Test& test) {
    for (Node* child : parent.children()) {
        auto* candidate = dynamic_cast<Kind*>(child);
        if (candidate && test(*candidate)) return candidate;
        if (const Kind* deeper = firstInside<Kind>(*child, test)) return deeper;
    }
    return nullptr;
}

void claimRows(Camp& camp, const char* tab) {
    camp.tap(tab);
    // The list is searched afresh after each tap, as a claim may change its rows. A hundred claims
    // are allowed; if a row can still be claimed after that, the taps are taking no effect and the
    // bot stops with an error.
    for (int claims = 0;; ++claims) {
        const Node& list = camp.find("scrollView");
        // A row counts only if its centre lies within the list's window, because a row scrolled
        // out of view cannot be tapped.
        const auto* row = firstInside<TaskRow>(list, [&](const TaskRow& one) {
            return one.state() == TaskRow::State::Reached && list.covers(one.boxInWindow().center());
        });
        if (!row) return;
        expectThat(claims < 100, "claim " + row->name());
        camp.tap(*row);
    }
}

/// What the hero's bag marks with an arrow, or null.
const ItemDB* betterPiece(int roleId, KBagType bag) {
    bool better = false;
    const auto listed = ItemDBData::sharedInstance()->getOrderItemDBsByRoleId(roleId, bag, &better);
    return better ? listed.front() : nullptr;
}

void tapBox(Camp& camp, std::string_view grid, const ItemDB& piece) {
    // Matched by row id, as several pieces may share a baseID.
    const auto* box =
        firstInside<ItemBox>(camp.find(grid), [&](ItemBox& one) { return one.getItemDB()->id == piece.id; });
    expectThat(box, format("find item %d on the screen", piece.baseID));
    camp.tap(*box);
}

void putOn(Camp& camp, int roleId, KBagType bag, const ItemDB& piece) {
    camp.open(kPanelRole);
    camp.tap(format("heroTab%d", roleId));
    camp.tap(bag == kBagPet ? "petTab" : "equipTab");
    tapBox(camp, "bagScrollView", piece);
    camp.tap("bagCard/rightButton");
    // sortOutGear repeats until no better piece is left, so a tap without effect would keep it
    // going forever if it were not caught here.
    expectThat(ItemDBData::isEquipItem(&piece), format("put on item %d", piece.baseID));
}

void sellJunk(Camp& camp) {
    camp.open(kPanelRole);
    camp.tap("oneKeySellBtn");
    camp.tap("petCheckBox");
    // Every quality is ticked, so the whole bag is meant to go, and the check at the end expects
    // it empty. Better pieces must therefore be put on beforehand.
    for (int quality = 1; quality <= kMaxQuality; ++quality) camp.tap(format("qualityCheckBox%d", quality));
    camp.tap("oneKeySellBtn");
    camp.tap("confirmBtn");
    camp.tap("closeButton");
    expectThat(ItemDBData::sharedInstance()->getCurrentItemCount() == 0, "sell its junk");
}

struct Purchase {
    enum Kind { kSkill, kRune, kAdvance };

    Kind kind;
    int roleId;
    int subject;  ///< A skill's place in the list, or an item's row id.
    int price;
    float worth;
};

void addSkillOffers(std::vector<Purchase>& offers, int roleId, float share) {
    // The place is counted for every skill, even one without an offer, because buy uses it to name
    // the button in the list.
    for (int place = 1;
         const Skill_t* skill : RoleDBData::sharedInstance()->getOlderskillVecByRoleId(roleId)) {
        // Null when there is no further level, and then nothing is offered.
        const auto* next =
            ConfigManager::sharedInstance()->getSkillConfigByID(skill->id, skill->currentLv + 1);
        if (next && skill->openLv <= player().level && next->lv <= player().level) {
            // Learning a new skill counts five times as much as raising a known one.
            const float worth = next->lv == 1 ? kAdvanceWorth : kSkillWorth;
            offers.push_back({Purchase::kSkill, roleId, place, next->needGold, worth * share});
        }
        ++place;
    }
}

void addWorkshopOffers(std::vector<Purchase>& offers, int roleId, float share) {
    for (const ItemDB* piece : wornItems(*RoleDBData::sharedInstance()->getRole(roleId))) {
        const float weight = share * (piece->type == kGoodsWeapon ? kWeaponBonus
                                      : piece->type == kGoodsPet  ? kPetShare
                                                                  : 1);
        if (const STStrength* rune = nextEnchant(*piece)) {
            offers.push_back({Purchase::kRune, roleId, piece->id, rune->cost, kRuneWorth * weight});
        }
        const STAdvanced_t* step = nextAdvance(*piece);
        // Stones still to be made for the step. An advance is offered only if all of them can be
        // made, and their cost is added: a step of 1000 with stones for 300 is priced at 1300.
        const int missing = step ? missingStones(*step) : 0;
        if (!step || (missing > 0 && makeableStones(step->item) < missing)) continue;
        const int stonesPrice = missing > 0 ? calculateStonesAndGolds({recipeFor(step->item), missing}) : 0;
        offers.push_back(
            {Purchase::kAdvance, roleId, piece->id, step->price + stonesPrice, kAdvanceWorth * weight});
    }
}

std::optional<Purchase> bestBargain(const Tactics& tactics) {
    std::vector<Purchase> offers;
    for (const int roleId : heroesInUse(tactics)) {
        const float share = roleId == tactics.lead ? 1 : kReserveHeroShare;
        addSkillOffers(offers, roleId, share);
        addWorkshopOffers(offers, roleId, share);
    }
    if (offers.empty()) return std::nullopt;
    // Price per unit of worth decides: an advance of the lead's weapon for 2000 has a worth of 10
    // and comes to 200, which beats a skill level for 300 with a worth of 1. On a tie the earlier
    // offer wins, and the lead's offers come first.
    return std::ranges::min(offers, {}, [](const Purchase& offer) { return offer.price / offer.worth; });
}

void buy(Camp& camp, const Purchase& purchase) {
    if (purchase.kind == Purchase::kSkill) {
        camp.open(kPanelSkill);
        camp.tap(format("heroTab%d", purchase.roleId));
        return camp.tap(format("skillItem%d/controlBtn", purchase.subject));
    }
    const ItemDB& piece = *ItemDBData::sharedInstance()->getItemByID(purchase.subject);
    camp.open(kPanelBuild);
    camp.tap(purchase.kind == Purchase::kRune ? "enchantTab" : "advanceTab");
    camp.tap(format("heroTab%d", purchase.roleId));
    tapBox(camp, "equipScrollView", piece);
    // The step cannot be null here, since an advance is offered only for a piece that has one.
    if (purchase.kind == Purchase::kAdvance && missingStones(*nextAdvance(piece)) > 0) {
        // The workshop offers to compound the stones, and then comes back.
        camp.tap("strengthBtn");
        camp.tap("confirmBtn");
        camp.tap("strengthBtn");
        camp.wait(kCompoundFrames);
    }
    // Performs the enchantment or the advance itself, after any stones have been made.
    camp.tap("strengthBtn");
}

}  // namespace

void claimRewards(Camp& camp) {
    // With nothing flagged, the task panel is not even opened.
    if (!refreshTaskFlags()) return;
    camp.open(kPanelTask);
    if (!UserDBData::sharedInstance()->signedToday) {
        camp.tap("signInTab");
        camp.tap("day1");
    }
    claimRows(camp, "dailyTab");
    claimRows(camp, "achieveTab");
}

void sortOutGear(Camp& camp, const Tactics& tactics) {
    for (const int roleId : heroesInUse(tactics)) {
        for (const KBagType bag : {kBagEquip, kBagPet}) {
            while (const ItemDB* piece = betterPiece(roleId, bag)) putOn(camp, roleId, bag, *piece);
        }
    }
    // Sold only after every hero in use has been dressed, since selling empties the bag.
    if (ItemDBData::sharedInstance()->getCurrentItemCount() >= kJunkWorthSelling) sellJunk(camp);
}

void spendGold(Camp& camp, const Tactics& tactics) {
    // Stops when the best bargain is too dear, even if a lesser one is affordable: with 1000 gold,
    // a best offer of 1200 is saved for and one of 200 is passed over. The offers are worked out
    // again after each purchase, which may change prices and what is available.
    for (auto next = bestBargain(tactics); next && next->price <= player().gold;
         next = bestBargain(tactics)) {
        const int left = player().gold - next->price;
        buy(camp, *next);
        // Gold must have dropped by exactly the expected price. This catches a tap that bought
        // nothing, which would otherwise be repeated without end.
        expectThat(player().gold == left, format("buy upgrade %d of hero %d", next->subject, next->roleId));
    }
}
