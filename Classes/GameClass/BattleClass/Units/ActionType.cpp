/*
 * Answers whether a unit may change from one state to another. Each state has a set of permitted
 * successors, stored as one bit per state and built at compile time, and canFollow tests the
 * wanted state against that set joined with the interruptions.
 */
#include "GameClass/BattleClass/Units/ActionType.h"

#include <array>

namespace {

template <class... States>
constexpr unsigned setOf(States... states) {
    // States 1 and 3 give binary 1010, so state values must stay below the number of bits in an
    // unsigned.
    return (0u | ... | (1u << states));
}

// These may follow every state, whatever its own row says.
constexpr unsigned kInterruptions =
    setOf(kActionBeHit, kActionBeHitDown, kActionBeHitFly, kActionDown, kActionDie, kActionWin);

/// What else may follow each state. The ways back to standing that are missing here are taken by the unit
/// itself when an animation ends.
constexpr auto kSuccessors = [] {
    // States without a row below, such as kActionSkill, keep an empty set and yield only to
    // interruptions. A state numbered above kActionRunAttackNext needs a larger array.
    std::array<unsigned, kActionRunAttackNext + 1> after{};
    after[kActionNone] = ~0u;
    after[kActionStandy] = setOf(kActionStandyEffect, kActionWalk, kActionRun, kActionJumpUp, kActionAttack);
    after[kActionStandyEffect] = setOf(kActionStandy, kActionWalk, kActionRun, kActionJumpUp, kActionAttack);
    after[kActionWalk] = setOf(kActionStandy, kActionRun, kActionJumpUp, kActionAttack);
    after[kActionRun] = setOf(kActionStandy, kActionRunStop, kActionJumpUp, kActionAttack);
    after[kActionRunStop] = setOf(kActionStandy, kActionJumpUp, kActionAttack);
    after[kActionJumpUp] = setOf(kActionJumpUp, kActionJumpDown, kActionAttack, kActionJumpAttack);
    after[kActionJumpDown] = setOf(kActionWalk, kActionJumpUp, kActionAttack, kActionJumpAttack);
    after[kActionDown] = setOf(kActionGetUp);
    after[kActionGetUp] = setOf(kActionStandy);
    after[kActionAttack] = setOf(kActionAttack, kActionSkill);
    after[kActionJumpAttack] = setOf(kActionJumpAttackNext);
    after[kActionJumpAttackNext] = setOf(kActionStandy);
    after[kActionRunAttack] = setOf(kActionRunAttackNext);
    return after;
}();

}  // namespace

bool canFollow(KActionType current, KActionType next) {
    // From kActionDown, kActionGetUp passes through its row and kActionDie as an interruption, but
    // kActionWalk fails.
    return ((kInterruptions | kSuccessors[current]) & setOf(next)) != 0;
}
