#!/usr/bin/env bash
# What the terminal shows, colours and cursor included, is exactly what the
# checked-in capture shows: `varnok 3` at 80x25 on xterm-256color, its
# first frame and the frame after one Down in the roster. Any change to how
# the driver writes the screen must leave what these captures show as it
# is. They are compared cell by cell as shown_cells.py reads them, since a
# terminal keeps a foreground for a blank that it never shows.
# Run with VARNOK_RECAPTURE=1 to write the captures anew.
. "$(dirname "$0")/lib.sh"

screens="$(dirname "$0")/screens"

# capture NAME: the pane with its colour escapes, then the cursor's place
# when it is shown, into $E2E_DIR/NAME (or over the checked-in file).
capture() {
  local out="$E2E_DIR/$1"
  [ -n "${VARNOK_RECAPTURE:-}" ] && out="$screens/$1"
  { e2e_tmux capture-pane -p -e -t e2e
    e2e_tmux display -p -t e2e '#{?cursor_flag,cursor at #{cursor_x} #{cursor_y},cursor hidden}'
  } >"$out"
  [ -n "${VARNOK_RECAPTURE:-}" ] && return 0
  local differ
  differ=$(python3 "$(dirname "$0")/shown_cells.py" "$screens/$1" "$out" 80) ||
    fail "$1 shows otherwise than the capture: $(head -20 <<<"$differ")"
}

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
E2E_TERM=xterm-256color e2e_start 80 25 "$E2E_DIR/demo" 3
e2e_wait "Vellum Flight"
e2e_settle
capture xterm-256color-first-frame.txt
e2e_keys Down
e2e_wait "Thornveil Scouts"
e2e_settle
capture xterm-256color-roster-step.txt
e2e_keys M-x
e2e_expect_exit 0
