#!/usr/bin/env bash
# Includes point down the floors of docs/architecture.md, never up.
cd "$(dirname "$0")/.." || exit 1
game=Classes/GameClass
floors=(engine $game/{Tools,Config,DBData,Economy,Widgets,BattleClass,Community} Classes/GameApp.h tools platform tests)

status=0
for ((lower = 0; lower < ${#floors[@]}; ++lower)); do
    for upper in "${floors[@]:lower+1}"; do
        grep -rn --include='*.h' --include='*.cpp' "#include \"${upper#Classes/}[/\"]" "${floors[lower]}" && status=1
    done
done
grep -rn '#include "GameManager.h"' engine && status=1
exit $status
