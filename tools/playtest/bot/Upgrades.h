/// What the bot does between stages to grow stronger. Call these inside `Camp::doChores`.
#pragma once

class Camp;
struct Tactics;

/// Signs in, and claims every daily task and achievement that is due.
void claimRewards(Camp& camp);
/// Puts on whatever beats the heroes' gear, and sells the rest once it has piled up.
void sortOutGear(Camp& camp, const Tactics& tactics);
/// Raises skills, enchants and advances for as long as the gold lasts, the best bargain first.
void spendGold(Camp& camp, const Tactics& tactics);
