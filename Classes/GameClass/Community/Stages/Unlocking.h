/// Which story stages are open, and which one the stage map shows first.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "GameClass/Config/CopyConfig.h"

/// A copy's `openState`. As a chapter's `clearState`, open means reached and cleared means wholly cleared.
enum KUnlockState { kLocked = 0, kOpen = 1, kCleared = 2 };

/// Writes the state of every story chapter and copy. Copies open one after another; a chapter's first
/// needs the previous chapter cleared, and also the same chapter on the easier difficulty.
/// Returns the copy to play next on the first difficulty, or null when that is finished.
const Copy_t* updateUnlockStates(std::map<int, Difficult_t>& difficulties,
                                 const std::function<bool(const Copy_t&)>& isCleared);

/// The story copy last entered, else the one to play next. It outlives the hub.
inline std::optional<Copy_t> g_preCopy_t;
void rememberCopy(const Copy_t& copy);
