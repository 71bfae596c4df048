#!/usr/bin/env bash
# Runs the README's two commands, as the README gives them, on a fresh Debian
# of the named release: a minbase chroot made by mmdebstrap, holding a clean
# clone of one commit of the project, as root. First the play command, whose
# game it watches on an Xvfb of its own and closes, then the test command in
# the same chroot, so that it finds what the play command built.
#
# Usage (as root): bash tools/fresh_debian.sh [options] <release>
#   <release>              bookworm, trixie, ... (what mmdebstrap takes)
#   --ref REF              the commit or branch to clone (default: HEAD of the
#                          checkout this script is in; uncommitted changes are
#                          not part of the run)
#   --tests-only           run the test command alone, without the play command
#   --no-xdg-runtime-dir   leave XDG_RUNTIME_DIR unset (default: /run/user/0,
#                          mode 0700, as in a desktop session)
#   --keep                 keep the chroot afterwards (unmounted all the same)
#   --cpus LIST            run the commands on these CPUs only (taskset -c LIST)
#   --env NAME=VALUE       one more variable for both commands (repeatable)
#   --play-seconds N       how long the game's window must stay up (default 5)
#   --play-timeout MIN     the longest the play command may take to show its
#                          window (default 60)
#   --test-timeout MIN     the longest the test command may take (default 180)
#   --tail N               lines of each log to print (default 30)
#
# Chroots go under /var/tmp/jolvane-chroots, the logs of each run (mmdebstrap,
# play, test, Xvfb, the summary) under /var/tmp/jolvane-chroots/logs/<run>/.
# Exit status 0 when every command run passed, 1 when one failed, 2 on a wrong
# call. Needs mmdebstrap, git, and for the play command Xvfb and xdotool.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
base=/var/tmp/jolvane-chroots
ref=HEAD
tests_only=0
xdg=1
keep=0
cpus=""
extra_env=()
play_seconds=5
play_timeout_min=60
test_timeout_min=180
tail_lines=30
release=""

usage() {
  sed -n '/^# Usage/,/^[^#]/p' "$0" | sed -n 's/^# \{0,1\}//p' >&2
  exit 2
}

while [ $# -gt 0 ]; do
  case "$1" in
    --ref) ref=${2:?--ref needs a commit or branch}; shift 2 ;;
    --tests-only) tests_only=1; shift ;;
    --no-xdg-runtime-dir) xdg=0; shift ;;
    --keep) keep=1; shift ;;
    --cpus) cpus=${2:?--cpus needs a CPU list}; shift 2 ;;
    --env)
      [[ "${2:-}" == [A-Za-z_]*=* ]] || usage
      extra_env+=("$2"); shift 2 ;;
    --play-seconds) play_seconds=${2:?}; shift 2 ;;
    --play-timeout) play_timeout_min=${2:?}; shift 2 ;;
    --test-timeout) test_timeout_min=${2:?}; shift 2 ;;
    --tail) tail_lines=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    -*) echo "unknown option $1" >&2; usage ;;
    *) [ -z "$release" ] || usage; release=$1; shift ;;
  esac
done
[ -n "$release" ] || usage
for n in "$play_seconds" "$play_timeout_min" "$test_timeout_min" "$tail_lines"; do
  [[ "$n" =~ ^[0-9]+$ ]] || usage
done
[ "$(id -u)" -eq 0 ] || { echo "fresh_debian.sh makes chroots and mounts: run it as root" >&2; exit 2; }
needed=(mmdebstrap git chroot setsid)
[ "$tests_only" -eq 1 ] || needed+=(Xvfb xdotool)
[ -z "$cpus" ] || needed+=(taskset)
for tool in "${needed[@]}"; do
  command -v "$tool" >/dev/null || { echo "fresh_debian.sh needs $tool" >&2; exit 2; }
done

commit=$(git -C "$src" rev-parse --verify --quiet "$ref^{commit}") ||
  { echo "no commit $ref in $src" >&2; exit 2; }
# Clone a branch as a user would; a bare commit is checked out detached.
branch=""
if [ "$ref" = HEAD ]; then
  branch=$(git -C "$src" symbolic-ref --quiet --short HEAD || true)
  [ -z "$(git -C "$src" status --porcelain --untracked-files=no)" ] ||
    echo "note: the checkout has uncommitted changes; they are not part of the run" >&2
elif git -C "$src" show-ref --verify --quiet "refs/heads/$ref"; then
  branch=$ref
fi
repo=$(cd "$src" && cd "$(git rev-parse --git-common-dir)" && pwd)

run="$release-$(date +%Y%m%d-%H%M%S)"
if [ "$xdg" -eq 1 ]; then run+=-xdg; else run+=-noxdg; fi
[ "$tests_only" -eq 0 ] || run+=-tests
root="$base/$run"
logs="$base/logs/$run"
# Another run's, started in the same second: never ours to clean up.
[ ! -e "$root" ] && [ ! -e "$logs" ] || { echo "$root is there already: try again" >&2; exit 2; }
mkdir -p "$base" "$logs"
summary="$logs/summary.txt"
: >"$summary"
say() { echo "$*" | tee -a "$summary"; }

# --- Cleaning up, whatever happens ---------------------------------------

mmdebstrap_pid=""
xvfb_pid=""
xdir=""
job_pid=""

# Processes whose root is the chroot: every one of them was started here.
chroot_pids() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}

# Mount points at or under the chroot, deepest (latest) first.
chroot_mounts() {
  awk -v r="$root" '$5 == r || index($5, r "/") == 1 {print $5}' /proc/self/mountinfo | tac
}

stop_processes() {
  local pids i
  [ -z "$job_pid" ] || kill -TERM -- "-$job_pid" 2>/dev/null || true
  for i in 1 2 3 4 5 6 7 8 9 10; do
    pids=$(chroot_pids)
    [ -n "$pids" ] || return 0
    # shellcheck disable=SC2086
    if [ "$i" -lt 6 ]; then kill -TERM $pids 2>/dev/null || true; else kill -KILL $pids 2>/dev/null || true; fi
    sleep 1
  done
}

unmount_all() {
  local pass m
  for pass in 1 2 3; do
    for m in $(chroot_mounts); do
      umount "$m" 2>/dev/null || { [ "$pass" -lt 3 ] || umount -l "$m" 2>/dev/null; } || true
    done
    [ -n "$(chroot_mounts)" ] || return 0
    sleep 1
  done
  [ -z "$(chroot_mounts)" ]
}

cleanup() {
  local status=$?
  set +e
  trap - EXIT INT TERM
  if [ -n "$mmdebstrap_pid" ] && kill -0 "$mmdebstrap_pid" 2>/dev/null; then
    # mmdebstrap undoes its own mounts when it ends.
    kill -TERM "$mmdebstrap_pid" 2>/dev/null
    for _ in $(seq 60); do kill -0 "$mmdebstrap_pid" 2>/dev/null || break; sleep 1; done
  fi
  stop_processes
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  [ -z "$xdir" ] || rm -rf "$xdir"
  if [ -d "$root" ]; then
    if ! unmount_all; then
      echo "still mounted under $root, so it stays: $(chroot_mounts | tr '\n' ' ')" >&2
    elif [ "$keep" -eq 1 ]; then
      echo "kept: $root (chroot $root /bin/bash)"
    else
      rm -rf --one-file-system -- "$root"
    fi
  fi
  echo "logs: $logs"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- The fresh system and the clone --------------------------------------

duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

say "== $release: $(git -C "$src" log -1 --format='%h %s' "$commit")${branch:+ (branch $branch)}"
say "   XDG_RUNTIME_DIR: $([ "$xdg" -eq 1 ] && echo /run/user/0 || echo unset)"
t0=$SECONDS
nice mmdebstrap --variant=minbase --include=git,ca-certificates "$release" "$root" \
  >"$logs/mmdebstrap.log" 2>&1 &
mmdebstrap_pid=$!
if ! wait "$mmdebstrap_pid"; then
  mmdebstrap_pid=""
  say "mmdebstrap failed; the end of $logs/mmdebstrap.log:"
  tail -n "$tail_lines" "$logs/mmdebstrap.log" | tee -a "$summary"
  exit 1
fi
mmdebstrap_pid=""
say "   chroot made in $(duration $((SECONDS - t0))): $root"

git clone --quiet --no-local ${branch:+--branch "$branch"} "$repo" "$root/root/jolvane"
[ -n "$branch" ] || git -C "$root/root/jolvane" checkout --quiet --detach "$commit"
[ "$(git -C "$root/root/jolvane" rev-parse HEAD)" = "$commit" ] ||
  { say "the clone is not at $commit"; exit 1; }

# The README's command under the heading that starts with $1: the first
# indented line after it.
readme_command() {
  awk -v h="$1" 'index($0, h) == 1 {found = 1; next}
                 found && /^## / {exit}
                 found && /^    [^ ]/ {sub(/^    /, ""); print; exit}' "$root/root/jolvane/README.md"
}
play_command=$(readme_command "## Build and play")
test_command=$(readme_command "## Build and run every test")
if [ -z "$play_command" ] || [ -z "$test_command" ]; then
  say "README.md has no play or test command under its headings"
  exit 1
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys" 2>/dev/null || mount --bind /sys "$root/sys"
mount --bind /dev "$root/dev"
# Mounts made below it must not reach the host's /dev.
mount --make-rslave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
if [ "$xdg" -eq 1 ]; then
  install -d -m 0755 "$root/run/user"
  install -d -m 0700 "$root/run/user/0"
fi

# A root shell's environment on the fresh machine, and nothing of ours.
chroot_env=(HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=xterm-256color
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
[ "$xdg" -eq 0 ] || chroot_env+=(XDG_RUNTIME_DIR=/run/user/0)
chroot_env+=("${extra_env[@]}")
pinned=()
[ -z "$cpus" ] || pinned=(taskset -c "$cpus")

# Starts README command $1 in the clone, with more variables $3..., its output
# in the file $2; its process (the leader of a session of its own) in job_pid.
start_in_chroot() {
  local command=$1 log=$2
  shift 2
  echo "\$ $command" >"$log"
  setsid nice -n 10 "${pinned[@]}" chroot "$root" /usr/bin/env -i "${chroot_env[@]}" "$@" \
    /bin/bash -c "cd /root/jolvane && $command" </dev/null >>"$log" 2>&1 &
  job_pid=$!
}

# Ends the running command and everything it started, then reaps it.
end_job() {
  kill -TERM -- "-$job_pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$job_pid" 2>/dev/null || break; sleep 1; done
  kill -KILL -- "-$job_pid" 2>/dev/null || true
  wait "$job_pid" 2>/dev/null || true
  job_pid=""
}

report() {  # name, result, seconds, log, detail
  say "$1: $2 in $(duration "$3")${5:+ ($5)}"
  grep -E '^[0-9]+% tests passed' "$4" | sed 's/^/   ctest: /' | tee -a "$summary" || true
  say "--- the last $tail_lines lines of $4"
  tail -n "$tail_lines" "$4" | tee -a "$summary"
  say "---"
}

failed=0

# --- The play command, watched on an X server of its own -------------------

if [ "$tests_only" -eq 0 ]; then
  xdir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xdir/display" 2>"$logs/xvfb.log" &
  xvfb_pid=$!
  deadline=$((SECONDS + 60))
  until grep -q '^[0-9][0-9]*$' "$xdir/display" 2>/dev/null; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      say "Xvfb did not start: see $logs/xvfb.log"
      exit 1
    fi
    sleep 0.2
  done
  display=":$(head -n1 "$xdir/display")"
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  mount -o remount,bind,ro "$root/tmp/.X11-unix"

  log="$logs/play.log"
  t0=$SECONDS
  start_in_chroot "$play_command" "$log" DISPLAY="$display"
  deadline=$((SECONDS + play_timeout_min * 60))
  window=""
  result=failed
  detail=""
  while :; do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Jolvane$' 2>/dev/null | head -n1 || true)
    [ -z "$window" ] || break
    if ! kill -0 "$job_pid" 2>/dev/null; then
      status=0
      wait "$job_pid" || status=$?
      job_pid=""
      detail="it ended with status $status before the game showed its window"
      break
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      detail="no game window within $play_timeout_min min"
      end_job
      break
    fi
    sleep 2
  done
  if [ -n "$window" ]; then
    shown=$((SECONDS - t0))
    sleep "$play_seconds"
    if ! kill -0 "$job_pid" 2>/dev/null; then
      detail="window up after $(duration "$shown"), but the game ended within $play_seconds s"
    elif [ -z "$(DISPLAY=$display xdotool search --onlyvisible --name '^Jolvane$' 2>/dev/null)" ]; then
      detail="window up after $(duration "$shown"), gone within $play_seconds s"
    else
      result=passed
      detail="window up after $(duration "$shown"), still up $play_seconds s later"
    fi
    # Closed as the player would, with Quit's shortcut; ended if it stays.
    DISPLAY=$display timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null || true
    DISPLAY=$display timeout 10 xdotool key --clearmodifiers ctrl+q 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$job_pid" 2>/dev/null || break; sleep 1; done
    if kill -0 "$job_pid" 2>/dev/null; then
      end_job
      detail="$detail; did not quit on Ctrl+Q, ended"
    else
      status=0
      wait "$job_pid" || status=$?
      job_pid=""
      detail="$detail; quit on Ctrl+Q with status $status"
    fi
  fi
  [ "$result" = passed ] || failed=1
  report play "$result" $((SECONDS - t0)) "$log" "$detail"

  umount "$root/tmp/.X11-unix"
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
fi

# --- The test command -----------------------------------------------------

log="$logs/test.log"
t0=$SECONDS
start_in_chroot "$test_command" "$log"
deadline=$((SECONDS + test_timeout_min * 60))
status=""
while kill -0 "$job_pid" 2>/dev/null; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    end_job
    status=timeout
    break
  fi
  sleep 5
done
if [ -z "$status" ]; then
  status=0
  wait "$job_pid" || status=$?
  job_pid=""
fi
if [ "$status" = 0 ]; then
  report test passed $((SECONDS - t0)) "$log"
elif [ "$status" = timeout ]; then
  failed=1
  report test failed $((SECONDS - t0)) "$log" "not done within $test_timeout_min min"
else
  failed=1
  report test failed $((SECONDS - t0)) "$log" "exit status $status"
fi

exit "$failed"
