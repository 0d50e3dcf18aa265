/*
 * Plans and carries out the making of stones from lower tiers. planSynthesis follows the recipes
 * down from the goal, calculateStonesAndGolds adds up the gold of all steps, and compoundStones
 * performs a single one. As a plan starts with the goal, its steps have to be made from the last
 * to the first.
 */
#include "GameClass/Community/Workshop/Rules/Compounding.h"

#include "GameClass/Config/Lookup.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Economy/Economy.h"

const STSynthesis_t* recipeFor(int stoneId) {
    const STSynthesis_t* recipe = findRecord(workshopTable().synthesis, stoneId);
    // A recipe that does not lead down the chain would make a plan endless.
    return recipe && recipe->needItemID < stoneId ? recipe : nullptr;
}

int makeableStones(int stoneId) {
    return ItemDBData::sharedInstance()->predictionSynthesisCount()[stoneId];
}

// Say each stone takes three of the tier below: a goal of 4 uses 12, and with 5 held the next step
// makes 7. Those use 21, and with 30 held the plan ends. It also ends at a stone without a recipe,
// even if too few are held. The goal itself must have a recipe.
std::vector<_SynthesisData> planSynthesis(const _SynthesisData& goal) {
    std::vector<_SynthesisData> plan{goal};
    while (true) {
        const int lowerStone = plan.back().stSynthesis->needItemID;
        const _SynthesisData shortfall{recipeFor(lowerStone),
                                       plan.back().stonesUsed() - stonesHeld(lowerStone)};
        if (!shortfall.stSynthesis || shortfall.count < 1) return plan;
        plan.push_back(shortfall);
    }
}

int calculateStonesAndGolds(const _SynthesisData& goal) {
    int gold = 0;
    for (const _SynthesisData& step : planSynthesis(goal)) gold += step.gold();
    return gold;
}

bool compoundStones(const _SynthesisData& step) {
    ItemDBData* items = ItemDBData::sharedInstance();
    const ItemDB* made = items->getItemByBaseID(step.stoneId());
    return made && runExchange([&] {
               return takeStones(step.stSynthesis->needItemID, step.stonesUsed()) &&
                      removeGoldFromUser(step.gold()) && items->addItem(made, step.count);
           });
}
