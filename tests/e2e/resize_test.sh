#!/usr/bin/env bash
# A resize of the window redraws everything at the new size: the desktop
# alone, the editor (its roster and scroll bar reach the last row but one,
# its bottom frame stays off the screen), and a message box opened while the
# window was too small for it, which comes back into sight.
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"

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

# -- The desktop alone, larger and smaller.
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
for size in "100 40" "60 15" "80 25"; do
  read -r cols rows <<<"$size"
  e2e_resize "$cols" "$rows"
  e2e_wait_until "the desktop at $size" desktop_at "$cols" "$rows"
done
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# -- The editor follows the height.
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
for rows in 50 25 40; do
  e2e_resize 80 "$rows"
  e2e_wait_until "the editor at $rows rows" editor_at "$rows"
done
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# -- A message box opened on 8 rows has its title above the screen; the
# grown window shows it whole.
e2e_start 80 8 "$E2E_DIR/demo" x
e2e_wait "Usage: VARNOK n"
e2e_expect_not_on_screen " Error "
e2e_resize 80 25
e2e_wait " Error "
trimmed 0 | grep -qF "═ Error ═" || fail "the box's title is not on row 0: '$(trimmed 0)'"
e2e_expect_on_screen "Usage: VARNOK n"
e2e_expect_on_screen "OK"
e2e_keys Enter
e2e_wait_gone "Usage: VARNOK n"
e2e_keys M-x
e2e_expect_exit 0
echo PASS
