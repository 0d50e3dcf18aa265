#!/usr/bin/env bash
# Bad command lines are refused with the usage and exit 2; bad script lines fail the script, saying why.
# Usage: command-line.sh PLAYTEST
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/file"

status=0
fail() {
    echo "FAILED: $*"
    cat "$work/said"
    status=1
}

# A refusal comes before any game is played, so each takes a moment.
while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    read -ra words <<<"${line//DIR/$work}"
    timeout 20 "$playtest" "${words[@]}" >"$work/said" 2>&1
    code=$?
    [ $code = 2 ] && grep -q "^usage: playtest" "$work/said" || fail "playtest $line exited $code, not 2 with the usage"
done <<'LINES'
frobnicate
--seed -1 check
--seed 3x check
--clock 2026-01-01T10:99 check
--clock 2026-01-01T24:00 check
--clock 2026-02-30T10:00 check
--clock 2026-01-01T10:00x check
--bogus check
--assets DIR/none check
--seed
check --bogus
check now
script
script DIR
script DIR/missing.txt
script - -
gallery
gallery DIR nosuch
gallery DIR/file
gallery DIR title battle
campaign --bogus
campaign --until
campaign --until 1-1
campaign --until 9-9-9
campaign --hero 3x
campaign --hero 0
campaign 1-1-1
monkey
monkey 0
monkey -5
monkey 10x
monkey 10 poor
monkey 10 rich more
bench 1
bench -1
bench 5x
bench 999999999
bench 301
bench 3 4
trips
trips 0
trips -1
trips 2x
trips 2 3
LINES

# Each bad script line stops the script at that line, and the game says why.
while IFS='|' read -r line reason; do
    printf 'wait 1\n%s\nwait 1\n' "$line" | timeout 20 "$playtest" script - >"$work/said" 2>&1
    code=$?
    [ $code = 1 ] && grep -q "line 2: .*$reason" "$work/said" || fail "the script line \"$line\" exited $code, not 1 saying $reason"
done <<'LINES'
bogus 1|cannot read
wait|cannot read
wait 10x|cannot read
wait -5|cannot read
wait 99999999999|cannot read
tap|cannot read
tap nosuch|failed
down 0 5|cannot read
down -1 5 5|cannot read
up -1|cannot read
tree now|cannot read
exp -5|cannot read
grant (1,x)|failed
grant 1,500|failed
copy 1 1|cannot read
copy 9 9 9|failed
panel 1 x|cannot read
panel 99 0|failed
LINES
exit $status
