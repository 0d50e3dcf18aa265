#!/usr/bin/env bash
# The desktop program as a player meets it: its refusals, then a real window driven by key and mouse.
# Usage: xvfb-run -a window.sh PROGRAM
set -u
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() { echo "FAILED: $*"; cat "$work"/*.log; exit 1; }

refuses() { # CODE MESSAGE COMMAND...
    local code=$1 message=$2
    shift 2
    timeout 60 "$@" 2>"$work/refusal.log"
    [ $? = "$code" ] && grep -q "$message" "$work/refusal.log" || fail "$* should exit $code saying: $message"
}

eventually() { # WHAT COMMAND...
    local what=$1
    shift
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    fail "$what"
}

refuses 2 "unknown option --fast" "$game" --fast
refuses 2 "needs WxH" "$game" --size 12
refuses 2 "no asset folder" "$game" --assets "$work/none"
refuses 1 "playtest" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --save "$work/save"
[ "$(wc -l <"$work/refusal.log")" = 1 ] || fail "a missing display is told in one line"

"$game" --save "$work/save" 2>"$work/game.log" &
running=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Halvenstro$'); }
eventually "a window opens" find_window
refuses 1 "already using" "$game" --save "$work/save"

click_more_games() {
    xdotool mousemove --window "$window" 95 610 click 1
    grep -q "no more-games page" "$work/game.log"
}
eventually "the title's button answers the mouse" click_more_games

# Return enters the prologue, whose choice of hero is the first thing stored.
press_return() {
    xdotool windowfocus "$window" key Return
    grep -q nowBattleSelectRole "$work/save/settings.xml"
}
eventually "Return starts the prologue" press_return

kill -TERM "$running"
wait "$running" || fail "the game ends with $?"
