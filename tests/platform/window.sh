#!/usr/bin/env bash
# The desktop program as a player meets it: its refusals, then a real window driven by key and mouse.
# The message boxes need X core fonts (xfonts-base) to draw their text.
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
    for _ in $(seq 1200); do
        "$@" && return
        sleep 0.1
    done
    fail "$what"
}

# A refusal before the window opens is shown in a box too, for a player who started the game from a launcher;
# Return closes the box and the game ends. A search by name misses the box's title, so each window's is read.
find_box() {
    local id
    box=
    for id in $(xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null); do
        [ "$id" != "${window:-}" ] && [ "$(xdotool getwindowname "$id")" = Halvenstro ] && box=$id
    done
    [ -n "$box" ]
}
shown_or_ended() { find_box || ! kill -0 "$refusing" 2>/dev/null; }
close_box() {
    xdotool key --window "$box" Return 2>/dev/null
    sleep 0.1
    ! kill -0 "$refusing" 2>/dev/null
}
refuses_in_a_box() { # CODE MESSAGE COMMAND...
    local code=$1 message=$2
    shift 2
    timeout 60 "$@" 2>"$work/refusal.log" &
    refusing=$!
    eventually "$* shows a box or ends" shown_or_ended
    [ -n "$box" ] || fail "$* ends without a box saying: $message"
    eventually "$* ends when its box is closed" close_box
    wait "$refusing"
    [ $? = "$code" ] && grep -q "$message" "$work/refusal.log" || fail "$* should exit $code saying: $message"
}

# Mistakes on the command line are told there alone: a box would hold them until the timeout. So is a
# missing display, where no box can be shown.
refuses 2 "unknown option --fast" "$game" --fast
refuses 2 "needs WxH" "$game" --size 12
refuses 1 "playtest" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --save "$work/save"
[ "$(wc -l <"$work/refusal.log")" = 1 ] || fail "a missing display is told in one line"

"$game" --save "$work/save" 2>"$work/game.log" &
running=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Halvenstro$'); }
eventually "a window opens" find_window

answers() { grep -c "no more-games page" "$work/game.log"; }
click_more_games() { # X Y BEFORE: clicks there until the title's More Games button has answered once more
    xdotool mousemove --window "$window" "$1" "$2" click 1
    [ "$(answers)" -gt "$3" ]
}
eventually "the title's button answers the mouse" click_more_games 95 610 0

# The window goes away and comes back; the game sleeps meanwhile and then goes on. Its play clock stores the
# user row every second while it runs, on the title too, so the save's time stands still only while it sleeps.
logged() { grep -q "$1" "$work/game.log"; }
saved_at() { stat -c %.Y "$work/save/halvenstroGame.db"; }
saved_since() { [ "$(saved_at)" != "$1" ]; }
xdotool windowunmap "$window"
eventually "a hidden window puts the game to sleep" logged "the game sleeps"
sleep 0.5 # the frame under way may still store
asleep=$(saved_at) since=$EPOCHREALTIME
# Meanwhile the refusals before a window opens, none of which touches the save.
refuses_in_a_box 1 "already using" "$game" --save "$work/save"
refuses_in_a_box 2 "no asset folder" "$game" --assets "$work/none"
refuses_in_a_box 1 "HOME is not set" env -u HOME -u XDG_DATA_HOME "$game"
touch "$work/file"
refuses_in_a_box 1 "cannot use the save folder" "$game" --save "$work/file"
sleep "$(awk -v since="$since" -v now="$EPOCHREALTIME" 'BEGIN { rest = since + 2.2 - now; print (rest > 0 ? rest : 0) }')"
saved_since "$asleep" && fail "the game goes on storing its play clock with its window away"
xdotool windowmap "$window"
eventually "a shown window wakes the game" saved_since "$asleep"

# The design stays the 1136x640 of the launch, letterboxed into the window as it is now: a point of it in
# window pixels. Only the true letterbox takes the button's centre, (95, 30), back onto the button: at
# 1000x700 a stretch or a missing border misses it, and at 1600x900 a mapping that kept the launch's size.
window_point() { # WIDTH HEIGHT X Y
    awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
        s = w / 1136 < h / 640 ? w / 1136 : h / 640
        printf "%d %d\n", (w - 1136 * s) / 2 + x * s + 0.5, (h - 640 * s) / 2 + (640 - y) * s + 0.5 }'
}
xdotool windowmove "$window" 0 0
for size in 1000x700 1600x900; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    eventually "More Games answers at $size" click_more_games $(window_point "${size%x*}" "${size#*x}" 95 30) "$(answers)"
done

# Return enters the prologue, whose choice of hero is the first thing stored.
press_return() {
    xdotool windowfocus "$window" key Return
    grep -q nowBattleSelectRole "$work/save/settings.xml"
}
eventually "Return starts the prologue" press_return

kill -TERM "$running"
wait "$running" || fail "the game ends with $?"
