/// The states a unit can be in, and which may follow which. Each state is bound to one animation.
#pragma once

enum KActionType : int {
    kActionNone = 0,
    kActionStandy = 1,
    kActionStandyEffect = 2,
    kActionWalk = 3,
    kActionRun = 4,
    kActionRunStop = 5,
    kActionJumpUp = 6,
    kActionJumpDown = 7,
    kActionBeHit = 8,
    kActionBeHitDown = 9,
    kActionBeHitFly = 10,
    kActionDown = 11,
    kActionGetUp = 12,
    kActionDie = 13,
    kActionWin = 14,
    kActionAttack = 15,
    kActionSkill = 16,
    kActionJumpAttack = 17,
    kActionJumpAttackNext = 18,
    kActionRunAttack = 19,
    kActionRunAttackNext = 20,
};

bool canFollow(KActionType current, KActionType next);
