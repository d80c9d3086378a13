#!/usr/bin/env bash
# The version the build was configured with is the one --version prints,
# the one both manual pages carry and the one the About box shows.
. "$(dirname "$0")/lib.sh"
: "${VARNOK_VERSION:?VARNOK_VERSION must name the build's version}"
: "${VARNOK_MAN_DIR:?VARNOK_MAN_DIR must name the built manual pages' directory}"

[ "$("$E2E_DIR/bin/varnok" --version)" = "varnok $VARNOK_VERSION" ] || fail "--version: $("$E2E_DIR/bin/varnok" --version)"
for page in varnok.1 varnok-keydump.1; do
  head -1 "$VARNOK_MAN_DIR/$page" | grep -q "^\.TH " || fail "$page does not start with its title line"
  head -1 "$VARNOK_MAN_DIR/$page" | grep -qF " \"varnok $VARNOK_VERSION\" \"User Commands\"" ||
    fail "$page: $(head -1 "$VARNOK_MAN_DIR/$page")"
  ! grep -qE '@[A-Z_]+@' "$VARNOK_MAN_DIR/$page" || fail "$page keeps a placeholder"
done
grep -qxF ".B varnok $VARNOK_VERSION" "$VARNOK_MAN_DIR/varnok.1" || fail "varnok.1 does not name the version under --version"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
e2e_start 80 25 "$E2E_DIR/demo"
e2e_wait "Open Saved Game"
e2e_keys Escape
e2e_wait_gone "Open Saved Game"
e2e_keys M-h Down Enter
e2e_wait "About the Program"
e2e_expect_on_screen "Varnok v. $VARNOK_VERSION "
e2e_keys Enter
e2e_wait_gone "About the Program"
e2e_keys M-x
e2e_expect_exit 0
echo PASS
