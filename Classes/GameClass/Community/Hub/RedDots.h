/// The rules behind the red dots, which mark where the player has something to do. Each `refresh` function
/// writes its flags into the user store's `needDealFlags` and tells whether any of them is set.
#pragma once

inline constexpr int kDealSignIn = 0;
inline constexpr int kDealDailyTask = 1;
inline constexpr int kDealAchieve = 2;

/// That hero's bag of equipment (1) or pets (2) holds something better than what is worn.
constexpr int bagDealFlag(int roleId, int bagType) {
    return (roleId - 1) * 2 + bagType + 2;
}

/// That hero can learn or raise a skill.
constexpr int skillDealFlag(int roleId) {
    return roleId + 8;
}

bool refreshTaskFlags();
bool refreshBagFlags();
bool refreshSkillFlags();
