#!/usr/bin/env bash
# Real keys under a real window manager (openbox).
# 1. The space bar held down as "I will lower your wager." opens over the
#    game window does not answer the box, however long it repeats; Return
#    pressed after it does. The box is transient for the game window, not
#    for a hidden leader window.
# 2. Every tap of the space bar pulls once, the shortest too (press and
#    release sent together, as on-screen keyboards, remote desktops and
#    xdotool send them). Tab, "a", Shift and Right start no pull.
# 3. After a keymap change that swaps the space bar and Tab, the key on the
#    space bar's old place (now Tab) starts no pull; the space bar, on its new
#    key, does.
# Usage: bash tests/x_keys_wm_test.sh <build dir> <source dir>
set -euo pipefail
build=${1:?usage: x_keys_wm_test.sh <build dir> <source dir>}
src=${2:?usage: x_keys_wm_test.sh <build dir> <source dir>}
probe="$build/bin/keys_probe"
[ -x "$probe" ] || { echo "FAIL: $probe not built"; exit 1; }
for tool in Xvfb xdotool xprop openbox xkbcomp; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool missing (tools/deps.sh installs it)"; exit 1; }
done

inner=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$inner" "$work"' EXIT
cat >"$inner" <<'INNER'
set -u
probe=$1 work=$2
source "$3"
log=""
fail() { echo "FAIL: $*"; echo "--- the game's report:"; cat "$log"; exit 1; }
# Waits until the report has $2 lines matching $1, at most $3 seconds.
wait_for() {
  local deadline=$((SECONDS + $3))
  until [ "$(count "$1")" -ge "$2" ]; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}
count() { grep -c -E -- "$1" "$log" || true; }
# Starts the game with bankroll $1 and wager button $2, its report in $log,
# and gives it the keyboard.
start_probe() {
  log="$work/report-$1-$2"
  "$probe" "$1" "$2" >"$log" 2>&1 &
  pid=$!
  wait_for '^ready$' 1 60 || fail "the game did not start"
  wait_for_game_window "$pid" || fail "no game window"
  focus_game_window "$game_window" || fail "no keyboard focus for the game"
}
quit_probe() {
  xdotool key --clearmodifiers ctrl+q
  wait_for_exit "$pid" 60 || { kill "$pid"; fail "the game did not quit"; }
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
deadline=$((SECONDS + 30))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  [ "$SECONDS" -ge "$deadline" ] && fail "openbox did not start"
  sleep 0.1
done
unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# 1. Bankroll 7 with the wager 10: a pull lowers the wager to 5. The space
# bar stays down while the box opens and for two seconds after, repeating.
start_probe 7 3
xdotool keydown space
wait_for '^box$' 1 30 || { xdotool keyup space; fail "the held space bar did not pull"; }
deadline=$((SECONDS + 20))
until box=$(xdotool getwindowfocus 2>/dev/null) && [ "$box" != "$game_window" ]; do
  [ "$SECONDS" -ge "$deadline" ] && { xdotool keyup space; fail "the box never had the keyboard"; }
  sleep 0.05
done
sleep 2
xdotool keyup space
sleep 0.5
[ "$(count '^box closed$')" -eq 0 ] || fail "the held space bar answered the box"
# The box belongs to the game window, so the window manager keeps it there.
owner=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
[ -n "$owner" ] && [ $((owner)) -eq $((game_window)) ] ||
  fail "the box is transient for '${owner:-nothing}', not the game window $game_window"
xdotool key Return
wait_for '^box closed$' 1 30 || fail "Return did not answer the box"
wait_for '^pull 7 5$' 1 30 || fail "the lowered pull did not start"
wait_for '^settled' 1 30 || fail "the lowered spin was not paid"
quit_probe

# 2. A bankroll that lasts, the wager 1: no box comes between the pulls.
start_probe 1000 1
pulls=0
for tap in 1 2 3; do
  xdotool key space
  pulls=$((pulls + 1))
  wait_for '^pull ' "$pulls" 30 || fail "tap $tap of the space bar did not pull"
  wait_for '^settled' "$pulls" 30 || fail "the spin of tap $tap was not paid"
done
for key in Tab a shift Right; do
  xdotool key "$key"
  sleep 0.5
done
sleep 1
[ "$(count '^pull ')" -eq "$pulls" ] || fail "a tap pulled twice, or a key other than the space bar pulled"

# 3. The space bar and Tab change places, as a second keyboard, a remote
# session or xmodmap may move them.
xkbcomp "$DISPLAY" "$work/keymap.xkb" 2>/dev/null || fail "could not read the keymap"
space_code=$(sed -n 's/^[[:space:]]*<SPCE>[[:space:]]*=[[:space:]]*\([0-9]*\);.*/\1/p' "$work/keymap.xkb")
tab_code=$(sed -n 's/^[[:space:]]*<TAB>[[:space:]]*=[[:space:]]*\([0-9]*\);.*/\1/p' "$work/keymap.xkb")
[ -n "$space_code" ] && [ -n "$tab_code" ] || fail "no space bar or Tab in the keymap"
sed -e "s/^\([[:space:]]*<SPCE>[[:space:]]*=[[:space:]]*\)$space_code;/\1$tab_code;/" \
  -e "s/^\([[:space:]]*<TAB>[[:space:]]*=[[:space:]]*\)$tab_code;/\1$space_code;/" \
  "$work/keymap.xkb" >"$work/swapped.xkb"
xkbcomp "$work/swapped.xkb" "$DISPLAY" 2>/dev/null || fail "could not load the changed keymap"
sleep 1
xdotool key --clearmodifiers Tab    # now on the space bar's old key code
sleep 0.5
xdotool keydown "$space_code"       # held on the old key code, raw
sleep 0.5
xdotool keyup "$space_code"
sleep 1
[ "$(count '^pull ')" -eq "$pulls" ] || fail "the key on the space bar's old place pulled"
xdotool key space                   # now on Tab's old key code
pulls=$((pulls + 1))
wait_for '^pull ' "$pulls" 30 || fail "the space bar on its new key did not pull"
wait_for '^settled' "$pulls" 30 || fail "the spin after the keymap change was not paid"
quit_probe
echo "PASS: only the space bar pulled, at every tap, wherever the keymap put it"; cat "$log"
INNER
source "$src/tools/x_window.sh"
run_in_new_x_server bash "$inner" "$probe" "$work" "$src/tools/x_window.sh"
