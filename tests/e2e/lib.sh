# Shared helpers for the end-to-end tests: the real binary runs in a detached
# tmux session of a fixed size on a private tmux server; the test types keys
# into it, waits for texts on the screen and checks how the program ended.
#
# Each test gets a scratch directory $E2E_DIR with the program linked into
# $E2E_DIR/bin (so VARNOK.CFG beside the program is the test's own), its
# configuration directory $E2E_DIR/xdg and a demo installation made by mkdemo
# in $E2E_DIR/demo. Without tmux each test says so and counts as skipped.
set -euo pipefail

: "${VARNOK_BIN:?VARNOK_BIN must name the varnok binary}"
: "${VARNOK_TOOLS:?VARNOK_TOOLS must name the built tools directory}"

if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed, so the end-to-end tests cannot run"
  exit 77
fi

# In the temporary directory ($TMPDIR, else /tmp), whose path may be long:
# a test that looks for a path in a message box reads it across the box's
# rows (e2e_box_shows), wherever the box breaks or shortens the path.
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/ve.XXXXXX")
# tmux's sockets and the per-user configuration directory (where VARNOK.CFG
# goes when none is beside the program) stay inside the scratch directory.
export TMUX_TMPDIR="$E2E_DIR"
export XDG_CONFIG_HOME="$E2E_DIR/xdg"
E2E_SOCKET="t$RANDOM"
E2E_TIMEOUT=${E2E_TIMEOUT:-10}
mkdir -p "$E2E_DIR/bin"
ln -s "$VARNOK_BIN" "$E2E_DIR/bin/varnok"

# No status line, so the pane is the whole window: 80x25 means 25 rows.
# /bin/sh for any shell tmux starts: the user's login shell may refuse
# (nologin) and SHELL may be unset.
printf 'set -g status off\nset -g escape-time 10\nset -g default-shell /bin/sh\n' >"$E2E_DIR/tmux.conf"
# The socket by its path in the scratch directory: no directory of tmux's
# own in between, so a long TMPDIR still makes a path a socket can have.
e2e_tmux() { tmux -S "$E2E_DIR/$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 || true
  exit 1
}

# e2e_demo: writes the demo installation to $E2E_DIR/demo: MAGEQUIP.DAT,
# QUICKSAV.SAV, GAME1/2/3/5.SAV and the play-by-mail GAME7.SAV; no GAME4.SAV.
e2e_demo() {
  "$VARNOK_TOOLS/mkdemo" "$E2E_DIR/demo" >/dev/null
}

# e2e_demo_game1: the demo installation with VARNOK.CFG naming its table.
# Sets $game to its GAME1.SAV, kept as $E2E_DIR/original.sav for comparing,
# and $unit_table to where GAME1.SAV's unit table starts (a 30x22 map and
# 12 auxiliary records: 139 + 19 * 660 + 2 + 30 * 12; records of 77 bytes).
e2e_demo_game1() {
  e2e_demo
  e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
  game="$E2E_DIR/demo/GAME1.SAV"
  cp "$game" "$E2E_DIR/original.sav"
  unit_table=$((139 + 19 * 660 + 2 + 30 * 12))
}

# byte_at FILE OFFSET: the unsigned byte at OFFSET of FILE, in decimal.
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# e2e_config PATH: VARNOK.CFG beside the program, naming PATH.
e2e_config() {
  printf '%s\r\n' "$1" >"$E2E_DIR/bin/VARNOK.CFG"
}

# e2e_start COLS ROWS DIR [ARGS...]: starts a plain shell of COLS x ROWS in
# DIR, prints a marker, then runs the program with ARGS; its process id is
# in $E2E_DIR/pid. When the program ends, its exit code lands in
# $E2E_DIR/rc and the terminal settings before and after it in
# $E2E_DIR/stty.before and stty.after. The terminal type is $E2E_TERM,
# screen-256color by default.
e2e_start() {
  local cols=$1 rows=$2 dir=$3
  shift 3
  local args=""
  local a
  for a in "$@"; do args+=" $(printf '%q' "$a")"; done
  cat >"$E2E_DIR/run.sh" <<RUN
cd $(printf '%q' "$dir")
ulimit -c 0
echo E2E-BEFORE-START
stty -g >"$E2E_DIR/stty.before"
(echo \$BASHPID >"$E2E_DIR/pid"; exec "$E2E_DIR/bin/varnok"$args)
echo \$? >"$E2E_DIR/rc.tmp"
stty -g >"$E2E_DIR/stty.after"
mv "$E2E_DIR/rc.tmp" "$E2E_DIR/rc"
echo E2E-AFTER-END
exec sleep 600
RUN
  rm -f "$E2E_DIR/rc" "$E2E_DIR/pid"
  # A server of its own for every start: one just told to end by
  # kill-server may still accept this session and then exit under it.
  e2e_tmux kill-server 2>/dev/null || true
  E2E_SOCKET="t$RANDOM"
  # A command of several words is run as it stands, with no shell between.
  e2e_tmux new-session -d -s e2e -x "$cols" -y "$rows" \
    env TERM="${E2E_TERM:-screen-256color}" SHELL=/bin/sh bash --norc --noprofile "$E2E_DIR/run.sh"
}

# The screen as text, one line per row (trailing blanks kept off by tmux).
e2e_screen() { e2e_tmux capture-pane -p -t e2e; }

# e2e_row N: row N of the screen, padded with blanks to the full width.
e2e_row() {
  local width
  width=$(e2e_tmux display -p -t e2e '#{pane_width}')
  e2e_tmux capture-pane -p -t e2e -S "$1" -E "$1" | awk -v w="$width" '{ printf "%-" w "s\n", $0 }'
}

# e2e_keys KEY...: tmux key names (Enter, Escape, M-x, C-s, F10) or literal text.
e2e_keys() { e2e_tmux send-keys -t e2e "$@"; }
# e2e_type TEXT: TEXT typed literally.
e2e_type() { e2e_tmux send-keys -t e2e -l "$1"; }

# e2e_wait TEXT: waits until TEXT is on the screen.
e2e_wait() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    if e2e_screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}

# e2e_box_shows TEXT: the message box on the screen shows TEXT, read across
# its rows however it broke its lines or shortened a long path.
E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_box_shows() { e2e_screen | python3 "$E2E_LIB_DIR/box_text.py" "$1" 2>/dev/null; }
# e2e_wait_box TEXT / e2e_wait_box_gone TEXT: waits until the box shows
# TEXT, until no box shows it.
e2e_wait_box() { e2e_wait_until "a box showing: $1" e2e_box_shows "$1"; }
e2e_wait_box_gone() { e2e_wait_until "no box showing: $1" e2e_not_box_shows "$1"; }
# e2e_save GAME: Ctrl-S, then Enter (Yes) to "Save GAME?", and waits until
# the question is gone.
e2e_save() {
  e2e_keys C-s
  e2e_wait_box "Save $1?"
  e2e_keys Enter
  e2e_wait_box_gone "Save $1?"
}
e2e_not_box_shows() { ! e2e_box_shows "$1"; }
# e2e_tail TEXT: the last 12 characters of TEXT, what a short input line
# shows of a long path; e2e_tail TEXT N the last N.
e2e_tail() { local n=${2:-12}; if [ "${#1}" -le "$n" ]; then echo "$1"; else echo "${1: -$n}"; fi; }

# e2e_wait_gone TEXT: waits until TEXT has left the screen.
e2e_wait_gone() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    if ! e2e_screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for this to go: $1"
}

# e2e_wait_until WHAT COMMAND...: waits until COMMAND succeeds; WHAT names
# what was awaited when it never does.
e2e_wait_until() {
  local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  while ((SECONDS < deadline)); do
    "$@" && return 0
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# e2e_settle: waits until the screen has not changed for a moment, so that a
# key that should do nothing has had its chance to do something.
e2e_settle() {
  local last now
  last=$(e2e_screen)
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.15
    now=$(e2e_screen)
    [ "$now" = "$last" ] && return 0
    last=$now
  done
}

# e2e_expect_row N TEXT: row N is exactly TEXT (padded to the width).
e2e_expect_row() {
  local got want width
  width=$(e2e_tmux display -p -t e2e '#{pane_width}')
  got=$(e2e_row "$1")
  want=$(printf "%-${width}s" "$2")
  [ "$got" = "$want" ] || fail "row $1 is '$got', expected '$want'"
}

# e2e_expect_on_screen TEXT / e2e_expect_not_on_screen TEXT
e2e_expect_on_screen() { e2e_screen | grep -qF -- "$1" || fail "not on screen: $1"; }
e2e_expect_not_on_screen() { ! e2e_screen | grep -qF -- "$1" || fail "unexpectedly on screen: $1"; }

# e2e_wait_exit: waits for the program to end and prints its exit code.
e2e_wait_exit() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    if [ -f "$E2E_DIR/rc" ]; then cat "$E2E_DIR/rc"; return 0; fi
    sleep 0.05
  done
  fail "the program did not end"
}

# e2e_expect_exit CODE: the program ended with CODE and left the terminal as
# it found it (see e2e_expect_restored).
e2e_expect_exit() {
  local rc
  rc=$(e2e_wait_exit)
  [ "$rc" = "$1" ] || fail "exit code $rc, expected $1"
  e2e_expect_restored
}

# e2e_expect_restored: once the program has ended, the terminal is as it was:
# the same terminal settings (so not raw), the normal screen back with the
# marker printed before the start, the cursor shown, no mouse reports.
e2e_expect_restored() {
  e2e_wait_exit >/dev/null
  cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" || fail "terminal settings not restored"
  e2e_wait E2E-AFTER-END
  e2e_expect_on_screen E2E-BEFORE-START
  [ "$(e2e_tmux display -p -t e2e '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
  [ "$(e2e_tmux display -p -t e2e '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
  [ "$(e2e_tmux display -p -t e2e '#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}')" = 000 ] ||
    fail "mouse reports left on"
}

# e2e_pid: the process id of the running program, as run.sh wrote it just
# before it became the program.
e2e_pid() {
  e2e_wait_until "the program to run" e2e_running
  cat "$E2E_DIR/pid"
}
e2e_running() {
  [ -s "$E2E_DIR/pid" ] && [ ! -f "$E2E_DIR/rc" ] &&
    [ "$(cat "/proc/$(cat "$E2E_DIR/pid")/comm" 2>/dev/null)" = varnok ]
}

# e2e_resize COLS ROWS: the window, and with it the terminal, takes the size.
e2e_resize() {
  e2e_tmux resize-window -t e2e -x "$1" -y "$2"
}
