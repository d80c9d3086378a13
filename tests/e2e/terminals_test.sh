#!/usr/bin/env bash
# Terminals: dumb (no cursor addressing) is refused with one line and status
# 1; on vt100, which has no colours, the selected menu item, the hot letters,
# the focused field, list entry and button each look unlike their
# neighbours (reverse, bold and underline, compared with capture-pane -e).
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"

E2E_TERM=dumb e2e_start 80 25 "$E2E_DIR/demo" 3
[ "$(e2e_wait_exit)" = 1 ] || fail "dumb: exit code $(e2e_wait_exit), expected 1"
e2e_wait "varnok: cannot drive terminal type dumb"
e2e_expect_restored

# looks ROW: one letter per cell of ROW for its video attributes: . plain,
# r reverse, b bold, u underline, R reverse bold, U reverse underline,
# B bold underline, X all three. Colours are not looked at.
looks() {
  e2e_tmux capture-pane -p -e -t e2e -E "$1" | python3 -c '
import re, sys
on = set()
codes = {1: "b", 4: "u", 7: "r"}
offs = {22: "b", 24: "u", 27: "r"}
row = ""
for line in sys.stdin.read().split("\n")[:'"$(($1 + 1))"']:
    row = ""
    for m in re.finditer(r"\x1b\[([0-9;]*)m|(.)", line):
        if m.group(2) is None:
            for p in (m.group(1) or "0").split(";"):
                p = int(p or 0)
                if p == 0: on.clear()
                elif p in codes: on.add(codes[p])
                elif p in offs: on.discard(offs[p])
            continue
        key = "".join(sorted(on))
        row += {"": ".", "r": "r", "b": "b", "u": "u", "br": "R", "ru": "U", "bu": "B", "bru": "X"}[key]
print(row)'
}
# look COL ROW: the letter of one cell.
look() { local r; r=$(looks "$2"); echo "${r:$1:1}"; }
differ() { # what col1 row1 col2 row2
  local a b
  a=$(look "$2" "$3")
  b=$(look "$4" "$5")
  [ "$a" != "$b" ] || fail "vt100: $1 looks like its neighbour ('$a')"
}
col_of() { # text row: the column where text starts on row
  local line
  line=$(e2e_row "$2")
  line=${line%%"$1"*}
  echo "${#line}"
}

E2E_TERM=vt100 e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_settle
# The name field has the focus, the list has not.
name_row=6 list_row=9
e2e_expect_on_screen "*.SAV"
differ "the focused field" "$(col_of '*.SAV' $name_row)" $name_row "$(col_of 'GAME1.SAV' $list_row)" $list_row
# Once its text is no longer selected the focused field is still bold and
# underlined; its selection was in reverse video.
[ "$(look "$(col_of '*.SAV' $name_row)" $name_row)" = R ] || fail "vt100: the field's selection is not reversed"
e2e_keys End
e2e_settle
[ "$(look "$(col_of '*.SAV' $name_row)" $name_row)" = B ] || fail "vt100: the focused field is not bold and underlined"
field_before=$(look "$(col_of '*.SAV' $name_row)" $name_row)
e2e_keys Tab
e2e_settle
[ "$(look "$(col_of '*.SAV' $name_row)" $name_row)" != "$field_before" ] || fail "vt100: the field keeps its focus look"
differ "the focused list entry" "$(col_of 'GAME1.SAV' $list_row)" $list_row "$(col_of 'GAME2.SAV' $((list_row + 1)))" $((list_row + 1))
# Tab on to Cancel: the focused button against Open, the default one (a
# letter after the hot one).
cancel=$(col_of ancel $list_row)
cancel_before=$(look "$cancel" $list_row)
e2e_keys Tab Tab
e2e_settle
[ "$(look "$cancel" $list_row)" != "$cancel_before" ] || fail "vt100: the focused button looks as before"
differ "the focused button" "$cancel" $list_row "$(col_of pen $name_row)" $name_row
e2e_keys Escape
e2e_wait_gone "Open Saved Game"

# The File menu: its first item is selected; the hot letters stand out.
e2e_keys M-f
e2e_wait "Change directory"
open_row=2 change_row=6
differ "the selected menu item" "$(col_of 'pen...' $open_row)" $open_row "$(col_of 'hange' $change_row)" $change_row
differ "a hot letter" "$(col_of 'Change' $change_row)" $change_row "$(col_of 'hange' $change_row)" $change_row
differ "the selected item's hot letter" "$(col_of 'Open' $open_row)" $open_row "$(col_of 'pen...' $open_row)" $open_row
e2e_keys Escape
e2e_keys M-x
# vt100 has no alternate screen: the last frame stays, the settings return.
[ "$(e2e_wait_exit)" = 0 ] || fail "vt100: exit code $(e2e_wait_exit), expected 0"
cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" || fail "vt100: terminal settings not restored"
