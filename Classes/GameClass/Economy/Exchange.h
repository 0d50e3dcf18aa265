/// All-or-nothing saving: a price is never paid without the goods arriving, wherever the game is killed.
#pragma once

#include <functional>

/// Runs `steps` as one transaction and tells whether it is in the save.
///
///     if (!checkUserEnoughGold(price)) return;
///     const bool done = runExchange([&] {
///         item->promoteLV += 1;
///         return removeGoldFromUser(price) && items->update(item);
///     });
///     if (done) showResult();
///
/// Change records inside `steps` and show the outcome after it. If `steps` returns false, or any statement
/// fails (checked or not), everything is undone, in memory too; stored items and heroes keep their addresses.
/// The player is told of a failed save, not of a refusal. The toasts, fly-ins and header changes of the
/// economy's functions wait for the commit. Exchanges may nest.
bool runExchange(const std::function<bool()>& steps);

/// Tells the player that the save failed, unless an enclosing transaction will.
void reportSaveFailure();

/// Lets every write from now to the end of this frame share one commit. The battle calls it at the start of
/// each frame; a frame that writes nothing pays nothing.
void shareFrameCommit();
