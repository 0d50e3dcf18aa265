#!/usr/bin/env bash
# A campaign on a save that an earlier campaign has played goes on from the first stage not yet won.
# Usage: campaign-again.sh PLAYTEST
set -u
playtest=$1
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

"$playtest" --save "$save" campaign --until 1-1-1 || fail "the first campaign did not win 1-1-1"
again=$("$playtest" --save "$save" campaign --until 1-1-2) || fail "the second campaign did not win 1-1-2"
echo "$again"
# Only the new stage is fought, and both stages stand won.
grep -q "^won=2 battles=1 " <<<"$again" || fail "the second campaign did not go on from 1-1-2"
