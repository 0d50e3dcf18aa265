#!/usr/bin/env bash
# Times the real program's first picture against a bare SDL window's, and its CPU use when put away.
# Usage: xvfb-run -a -s "-screen 0 1280x720x24" tools/scripts/measure-window.sh [ROUNDS]
set -euo pipefail
game=$(dirname "$0")/../../build/halvenstro
rounds=${1:-21}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
read -ra sdl <<<"$(pkg-config --cflags --libs sdl2)"

g++ -O2 -x c++ - -o "$work/bare" "${sdl[@]}" <<'END'
#include <SDL.h>
int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1136, 640, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
END

# Preloaded, this ends either program the moment its first picture is on the screen.
g++ -O2 -shared -fPIC -x c++ - -o "$work/stop.so" <<'END'
#include <dlfcn.h>
#include <unistd.h>
extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    _exit(0);
}
END

milliseconds() {
    local start=${EPOCHREALTIME/[.,]/}
    LD_PRELOAD=$work/stop.so "$@"
    echo $(((${EPOCHREALTIME/[.,]/} - start) / 1000))
}
median() { sort -n "$1" | sed -n "$((rounds / 2 + 1))p"; }

# Without a client of its own the X server would reset between the rounds.
xdotool sleep 3600 &
for _ in $(seq "$rounds"); do
    milliseconds "$work/bare" >>"$work/bare.ms"
    milliseconds "$game" --save "$work/save" >>"$work/game.ms"
done

"$game" --save "$work/save" &
running=$!
cpu_percent() {
    local seconds=5 before
    ticks() { awk '{ print $14 + $15 }' "/proc/$running/stat"; }
    before=$(ticks)
    sleep $seconds
    awk "BEGIN { print ($(ticks) - $before) * 100 / $(getconf CLK_TCK) / $seconds }"
}
window=$(xdotool search --sync --onlyvisible --name '^Halvenstro$')
sleep 5
shown=$(cpu_percent)
xdotool windowunmap --sync "$window"
sleep 1
echo "bare_ms=$(median "$work/bare.ms") game_ms=$(median "$work/game.ms") shown_cpu=$shown hidden_cpu=$(cpu_percent)"
