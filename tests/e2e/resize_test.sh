#!/usr/bin/env bash
# A resize of the window redraws everything at the new size: the desktop
# alone and the editor (its roster and scroll bar reach the last row but
# one, its bottom frame stays off the screen). Below 80x24 the screen shows
# only a notice of the size it needs; keys are dropped but Alt+X, which
# keeps a changed game as the rescue copy and ends the program; once large
# enough again the screen is back as it was, a message box opened meanwhile
# whole.
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

e2e_demo_game1

# too_small COLS ROWS: the notice for that size, read across the rows it
# wraps over, and nothing of the desktop.
too_small() {
  local screen
  screen=$(e2e_screen)
  [[ $(tr -d '\n' <<<"$screen" | tr -s ' ') == *"Varnok needs a terminal of at least 80x24; this one is $1x$2."* ]] &&
    [[ $screen != *░* ]]
}

# trimmed N: row N without its trailing blanks.
trimmed() { e2e_row "$1" | sed 's/ *$//'; }
shades() { local s=""; for ((i = 0; i < $1; ++i)); do s+="░"; done; echo "$s"; }
# The cell in column 31 of row N.
cell31() { local line; line=$(e2e_row "$1"); echo "${line:31:1}"; }

# desktop_at COLS ROWS: the menu bar on row 0, the desktop from row 1 to the
# last row but one, the last row empty. (tmux shows what fits of the old
# screen until the program draws anew.)
desktop_at() {
  [ "$(trimmed 0)" = " File  Help" ] && [ "$(trimmed 1)" = "$(shades "$1")" ] &&
    [ "$(trimmed $(($2 - 2)))" = "$(shades "$1")" ] && [ "$(trimmed $(($2 - 1)))" = "" ]
}

# editor_at ROWS: the roster's scroll bar ends with its arrow on the last row
# but one, the last row is empty, the bottom frame stays off the screen.
editor_at() {
  local screen
  screen=$(e2e_screen)
  [ "$(cell31 $(($1 - 2)))" = "▼" ] && [ "$(cell31 $(($1 - 3)))" = "▒" ] &&
    [ "$(trimmed $(($1 - 1)))" = "" ] && [[ $screen != *╚* && $screen == *"Campaign: Thornveil"* ]]
}

# -- The desktop alone, larger and smaller; too small in either direction.
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
for size in "100 40" "80 24" "60 15" "79 30" "100 23" "80 25"; do
  read -r cols rows <<<"$size"
  e2e_resize "$cols" "$rows"
  if ((cols < 80 || rows < 24)); then
    e2e_wait_until "the notice at $size" too_small "$cols" "$rows"
  else
    e2e_wait_until "the desktop at $size" desktop_at "$cols" "$rows"
  fi
done
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# -- The editor follows the height; too small, it keeps what was typed and
# comes back as it was; keys meanwhile do nothing.
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
for rows in 50 25 40 24; do
  e2e_resize 80 "$rows"
  e2e_wait_until "the editor at $rows rows" editor_at "$rows"
done
e2e_resize 80 25
e2e_wait_until "the editor at 25 rows" editor_at 25
# Morale is byte 51 of a unit's record.
e2e_keys M-l
e2e_type 42
e2e_settle
before=$(e2e_screen)
e2e_resize 60 20
e2e_wait_until "the notice at 60 20" too_small 60 20
e2e_keys M-t
e2e_type 7
e2e_keys Tab F1 C-b
e2e_settle
e2e_resize 80 25
e2e_wait_until "the editor at 25 rows" editor_at 25
e2e_settle
[ "$(e2e_screen)" = "$before" ] || fail "the editor did not come back as it was"

# -- Alt+X on the notice keeps the changed game as the rescue copy and ends
# the program; the game itself is not written.
e2e_resize 70 30
e2e_wait_until "the notice at 70 30" too_small 70 30
e2e_keys M-x
e2e_expect_exit 0
e2e_screen | tr -d '\n' | grep -qF "were written to $game.save" || fail "the rescue was not told"
e2e_tmux kill-server
cmp -s "$game" "$E2E_DIR/original.sav" || fail "the game itself was written"
[ "$(byte_at "$game.save" $((unit_table + 51)))" = 42 ] || fail "the rescue copy lacks the edit"

# -- A message box opened on a screen too small shows the notice; the grown
# window shows the box whole.
e2e_start 80 8 "$E2E_DIR/demo" x
e2e_wait_until "the notice at 80 8" too_small 80 8
e2e_keys Enter
e2e_resize 80 25
e2e_wait " Error "
e2e_expect_on_screen "Usage: VARNOK n"
e2e_expect_on_screen "OK"
e2e_keys Enter
e2e_wait_gone "Usage: VARNOK n"
e2e_keys M-x
e2e_expect_exit 0
echo PASS
