#!/usr/bin/env bash
# Printing the game report of a game opened by number: Ctrl-P, a file name
# typed over "PRN" and Enter write the report to that file; Enter on "PRN"
# feeds it to a stand-in lp first on PATH, whose own output never reaches
# the screen; a failing lp (with its status and the first line of its error
# output) and the open game's own file as the destination are told with
# "Error writing to ..." and the game stays open and unchanged, so leaving
# asks nothing; so are the terminal and a link, and another saved game is
# replaced only after a question.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
game="$E2E_DIR/demo/GAME2.SAV"
cp "$game" "$E2E_DIR/original.sav"

mkdir "$E2E_DIR/spool"
spooler() {
  printf '#!/bin/sh\n%s\n' "$1" >"$E2E_DIR/spool/lp"
  chmod +x "$E2E_DIR/spool/lp"
}
spooler "echo 'request id is lp-7 (1 file(s))'; echo 'lp: a warning' >&2; exec /bin/cat >'$E2E_DIR/printed'"
export PATH="$E2E_DIR/spool:$PATH"

# The report of GAME2.SAV: every line ended by CR LF, a form feed at the end.
report_lines=(
  "$game"
  "Scenario: Salt Marsh"
  ""
  "Turn 3 of 18"
  ""
  "PLAYER 1                Kill Item  Exp  Mor Wnd Dead Col Row     Type"
  "Aske's Wardens             0  MSw    0   60   0   0   3   4  Brasshelm Wardens"
  "The Quill Guard            1  ---   50   63   1   0   4   5  Thornveil Scouts"
  "Oakhollow Fyrd             2  ---  100   66   2   0   5   6  Mistmare Outriders"
  "Dunmere Skitters           3  MAr  150   69   3   0   6   7  Stormcrow Bombers"
  "Red Fletch                 0  ---  200   72   4   0   7   8  Brightwater Lancers Old"
  "Tusk of Corran             1  ---  250   75   0   0   8   9  Quillan Shieldwall"
  "Mistmare Band              2  MSl  300   78   1   0   9   4  Ashbow Fletchers"
  "Cinder Wing                3  ---  350   81   2   0  10   5  Saltwind Harriers"
  ""
  "PLAYER 2                Kill Item  Exp  Mor Wnd Dead Col Row     Type"
  "Gloam Host                 0  ---    0   90   0   0  20   2  Marsh Wickets"
  "Rust Legion                0  ---    0   90   0   0  21   3  Mistmare Outriders"
  "Sorrow Pikes               0  ---    0   90   0   0  22   4  Quarry Ram"
  "Blight Archers             0  ---    0   90   0   0  23   5  Brasshelm Wardens"
  "Wither Kites               0  ---    0   90   0   0  25   2  Pitchfire Gliders"
)
{
  printf '%s\r\n' "${report_lines[@]}"
  printf '\f'
} >"$E2E_DIR/expected"

# ask_output: Ctrl-P and the question with "PRN" in it.
ask_output() {
  e2e_keys C-p
  e2e_wait "Output to"
  e2e_expect_on_screen "Device or text file"
  e2e_expect_on_screen "PRN"
}

e2e_start 80 25 "$E2E_DIR/demo" 2
e2e_wait "Scenario: Salt Marsh"

# -- To a file in the current directory.
ask_output
e2e_type report.txt
e2e_keys Enter
e2e_wait_gone "Output to"
e2e_settle
cmp -s "$E2E_DIR/demo/report.txt" "$E2E_DIR/expected" || fail "report.txt is not the report"

# -- To the printer: the spooler gets the bytes, its chatter stays off screen.
ask_output
e2e_keys Enter
e2e_wait_gone "Output to"
e2e_settle
e2e_expect_not_on_screen "request id"
e2e_expect_not_on_screen "a warning"
e2e_expect_on_screen "Scenario: Salt Marsh"
cmp -s "$E2E_DIR/printed" "$E2E_DIR/expected" || fail "the spooler did not get the report"

# -- A spooler that fails.
spooler "/bin/cat >/dev/null; echo 'lp: no printer' >&2; exit 1"
ask_output
e2e_keys Enter
e2e_wait "Error writing to PRN."
e2e_expect_on_screen "lp exited with status 1: lp: no"
e2e_expect_on_screen "printer"
e2e_keys Enter
e2e_wait_gone "Error writing to PRN."
e2e_expect_on_screen "Scenario: Salt Marsh"

# -- The open game's own file is refused and stays as it was.
ask_output
e2e_type GAME2.SAV
e2e_keys Enter
e2e_wait "Error writing to GAME2.SAV."
e2e_keys Enter
e2e_wait_gone "Error writing to GAME2.SAV."
cmp -s "$game" "$E2E_DIR/original.sav" || fail "the game's file changed"

# -- The terminal itself, and a link planted beside the games, are refused.
ln -s "$E2E_DIR/notes.txt" "$E2E_DIR/demo/NOTES.TXT"
for dest in /dev/tty NOTES.TXT; do
  ask_output
  e2e_type "$dest"
  e2e_keys Enter
  e2e_wait "Error writing to $dest."
  e2e_keys Enter
  e2e_wait_gone "Error writing to $dest."
done
[ ! -e "$E2E_DIR/notes.txt" ] || fail "the link's target was written"

# -- Another saved game: asked first, and Cancel (Enter) keeps it.
cp "$E2E_DIR/demo/GAME1.SAV" "$E2E_DIR/game1.sav"
ask_output
e2e_type GAME1.SAV
e2e_keys Enter
e2e_wait "the report?"
e2e_box_shows "$E2E_DIR/demo/GAME1.SAV" || fail "the question does not name $E2E_DIR/demo/GAME1.SAV"
e2e_keys Enter
e2e_wait_gone "the report?"
e2e_settle
cmp -s "$E2E_DIR/demo/GAME1.SAV" "$E2E_DIR/game1.sav" || fail "GAME1.SAV changed"

# Printing changed nothing: leaving asks no question.
e2e_keys M-x
e2e_expect_exit 0
cmp -s "$game" "$E2E_DIR/original.sav" || fail "the game's file changed"
echo PASS
