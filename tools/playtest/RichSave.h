/// The shortcut to a game played far, for the monkey and tests.
#pragma once

/// Fills the open save: a high level, gold and goods, three dressed heroes with their skills, spare pieces
/// and pets, every story stage cleared, and the introductions seen. False when it cannot be saved.
bool makeSaveRich();
