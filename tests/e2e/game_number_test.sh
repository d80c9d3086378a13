#!/usr/bin/env bash
# Starting with a game number: 0, 05 and 3 open QUICKSAV.SAV, GAME5.SAV and
# GAME3.SAV in the editor (3 also on a 100x40 terminal); 10 shows the usage
# box; 4 without GAME4.SAV shows "Cannot open" with the full path; the
# play-by-mail GAME7.SAV is refused. Each time Alt+X ends with exit code 0.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"

run() { # cols rows argument expected-text [more expected texts...]
  local cols=$1 rows=$2 arg=$3
  shift 3
  e2e_start "$cols" "$rows" "$E2E_DIR/demo" "$arg"
  local text
  for text in "$@"; do e2e_wait_until "$text on the screen or in its box" on_screen "$text"; done
}
on_screen() { e2e_screen | grep -qF -- "$1" || e2e_box_shows "$1"; }
finish() { # closes a box if asked, then Alt+X
  if [ -n "${1:-}" ]; then
    e2e_keys Enter
    e2e_wait_gone "$1"
  fi
  e2e_keys M-x
  e2e_expect_exit 0
  e2e_tmux kill-server
}

for case in "0 QUICKSAV.SAV" "05 GAME5.SAV" "3 GAME3.SAV"; do
  set -- $case
  run 80 25 "$1" "$2"
  e2e_expect_not_on_screen " Error "
  finish
done

run 100 40 3 GAME3.SAV
finish

run 80 25 10 "Usage: VARNOK n"
finish "Usage: VARNOK n"

run 80 25 4 "Cannot open" "$E2E_DIR/demo/GAME4.SAV."
finish "Cannot open"

run 80 25 7 "Cannot edit PBM files"
finish "Cannot edit PBM files"
echo PASS
