#!/usr/bin/env bash
# Fuzzes one reader (see Readers.h). Needs clang-14 and libclang-rt-14-dev besides the test packages.
# Usage: tests/fuzz/run.sh READER [SECONDS]. Add what it finds to HardInputsTest.cpp.
set -euo pipefail
cd "$(dirname "$0")/../.."
export READER=$1
[ -f build/fuzz/build.ninja ] || cmake --preset fuzz
cmake --build build/fuzz --target fuzz

assets=build/fuzz/assets
corpus=build/fuzz/corpus/$READER
mkdir -p "$corpus"
case $READER in
    table) for table in "$assets"/config/*.xml; do
        # The first record of each kind of element is seed enough.
        awk '{ if (seen[$1]++ < 2 || !/\/>$/) print } /^  <\// && ++records == 2 { exit }' "$table" >"$corpus/seed"
        tail -n 1 "$corpus/seed" | grep -q '^</' || tail -n 1 "$table" >>"$corpus/seed"
        mv "$corpus/seed" "$corpus/$(basename "$table")"
    done ;;
    layout) cp "$assets"/zub/{Panel,BattleUI}/*.zub "$corpus" ;;
    sheet) for sheet in "$assets"/effect/*.plist; do
        sed 's|picture="|&effect/|' "$sheet" >"$corpus/$(basename "$sheet")"
    done ;;
    skeleton) cp "$assets/monsters/Zhizhu.json" "$corpus" ;;
    atlas) sed 's|Arrow.png|arrows/&|' "$assets/arrows/Arrow.atlas" >"$corpus/seed" ;;
    settings) echo '<Settings><Setting key="tutorialMask" value="6"/></Settings>' >"$corpus/seed" ;;
    packed) printf '12:5,20,' >"$corpus/days"; printf '20260310:<1,2><10,3,4>' >"$corpus/tasks" ;;
esac
[ ! -w /dev/shm ] || export TMPDIR=/dev/shm  # Every input is written to a file.
exec build/fuzz/fuzz -max_total_time="${2:-300}" -timeout=10 -artifact_prefix="build/fuzz/$READER-" "$corpus"
