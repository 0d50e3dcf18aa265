/// Making stones from those of the tiers below.
#pragma once

#include "GameClass/Community/Workshop/Rules/Supplies.h"

/// So many stones of one tier to make.
struct _SynthesisData {
    const STSynthesis_t* stSynthesis = nullptr;
    int count = 0;

    int stoneId() const { return stSynthesis->synthesisItemID; }
    int stonesUsed() const { return count * stSynthesis->needNum; }
    int gold() const { return count * stSynthesis->needGold; }
};

/// Null for a stone that cannot be made.
const STSynthesis_t* recipeFor(int stoneId);
/// How many could be made now from everything below it.
int makeableStones(int stoneId);

/// `goal` first, then the shortfall of each tier below it, for as long as there is one.
std::vector<_SynthesisData> planSynthesis(const _SynthesisData& goal);
int calculateStonesAndGolds(const _SynthesisData& goal);
/// One exchange, and one step of a plan. False when the stones or the gold held do not cover it.
bool compoundStones(const _SynthesisData& step);
