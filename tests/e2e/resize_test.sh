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
# e2e_wait_row N TEXT: waits until row N, trimmed, is TEXT.
e2e_wait_row() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ((SECONDS < deadline)); do
    [ "$(trimmed "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "row $1 is '$(trimmed "$1")', expected '$2'"
}
shades() { local s=""; for ((i = 0; i < $1; ++i)); do s+="░"; done; echo "$s"; }

# -- The desktop alone, larger and smaller.
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "File  Help"
for size in "100 40" "60 15" "80 25"; do
  read -r cols rows <<<"$size"
  e2e_resize "$cols" "$rows"
  # tmux keeps what fits of the old screen until the program draws anew.
  e2e_settle
  e2e_wait_row 0 " File  Help"
  e2e_expect_row 1 "$(shades "$cols")"
  e2e_expect_row $((rows - 2)) "$(shades "$cols")"
  e2e_expect_row $((rows - 1)) ""
done
e2e_keys M-x
e2e_expect_exit 0
e2e_tmux kill-server

# -- The editor follows the height; its roster keeps the last row but one.
e2e_start 80 25 "$E2E_DIR/demo" 1
e2e_wait "Campaign: Thornveil"
# The cell in column 31 of row N.
scroll_bar_at() { local line; line=$(e2e_row "$1"); echo "${line:31:1}"; }
for rows in 50 25 40; do
  e2e_resize 80 "$rows"
  e2e_settle
  [ "$(scroll_bar_at $((rows - 2)))" = "▼" ] || fail "the scroll bar does not end on row $((rows - 2))"
  [ "$(scroll_bar_at $((rows - 3)))" = "▒" ] || fail "the scroll bar has a gap above row $((rows - 2))"
  e2e_expect_row $((rows - 1)) ""
  e2e_expect_not_on_screen "╚"
  e2e_expect_on_screen "Campaign: Thornveil"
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
