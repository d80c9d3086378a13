#!/usr/bin/env bash
# Start-up without an argument at 80x25: the Open dialog, and once it is
# cancelled the menu bar over an empty desktop,
# the game commands greyed in File, Ctrl-S doing nothing, About opening and
# closing with Enter and Esc, and Alt+X leaving the terminal as it was.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"

# Row 0 holds only the menu titles; the bottom row stays empty.
bar=$(e2e_row 0)
[ "$(echo "$bar" | sed 's/ *$//')" = " File  Help" ] || fail "menu bar row is '$bar'"
e2e_expect_row 24 ""
e2e_expect_not_on_screen "Open Saved Game"

# Alt+F: File drops down; Save, Save as and Print game are greyed: the same
# colours as each other and not those of the enabled items.
e2e_keys M-f
e2e_wait "Browse unit types"
e2e_expect_on_screen "Ctrl-O"
e2e_expect_on_screen "Alt-X"
# The set of colour escapes on the row that shows an item; the item is named
# by text after its hot letter, which has a colour of its own.
colours_of() {
  e2e_tmux capture-pane -p -e -t e2e | grep -F "$1" | grep -o $'\e\[[0-9;]*m' | sort -u | tr -d '\n'
}
greyed=$(colours_of "ave...")
[ -n "$greyed" ] || fail "Save... not found"
for item in "e as..." "rint game"; do
  [ "$(colours_of "$item")" = "$greyed" ] || fail "$item is not greyed like Save"
done
for item in "hange directory" "rowse unit types"; do
  c=$(colours_of "$item")
  [ -n "$c" ] && [ "$c" != "$greyed" ] || fail "$item is greyed (or missing)"
done
e2e_keys Escape
e2e_wait_gone "Browse unit types"

# Ctrl-S with no game open does nothing.
before=$(e2e_screen)
e2e_keys C-s
e2e_settle
[ "$(e2e_screen)" = "$before" ] || fail "Ctrl-S changed the screen"

# Help > About, closed with Enter, then with Esc.
for close in Enter Escape; do
  e2e_keys M-h
  e2e_wait "About Varnok"
  e2e_keys Down Enter
  e2e_wait "Varnok v. $VARNOK_VERSION"
  # Second line of the box's text, centred in the 43 columns from 18.
  line=$(e2e_row 5)
  about="Varnok v. $VARNOK_VERSION"
  pad=$(((43 - ${#about}) / 2))
  [ "${line:18:43}" = "$(printf "%${pad}s%s%$((43 - pad - ${#about}))s" "" "$about" "")" ] ||
    fail "About line is '${line:18:43}'"
  e2e_keys "$close"
  e2e_wait_gone "Varnok v. $VARNOK_VERSION"
done

e2e_keys M-x
e2e_expect_exit 0
echo PASS
