#!/usr/bin/env bash
# Stopped by SIGTSTP from an interactive shell, the program gives the
# terminal back (normal screen, cursor shown, no mouse reports); `fg` brings
# back its screen as it was, mouse reports on and the cursor hidden, and
# keys work again. On xterm-256color, whose screen the driver writes in one
# go per update.
. "$(dirname "$0")/lib.sh"

e2e_demo
e2e_config "$E2E_DIR/demo/MAGEQUIP.DAT"
e2e_tmux kill-server 2>/dev/null || true
e2e_tmux new-session -d -s e2e -x 80 -y 25 -c "$E2E_DIR/demo" \
  env TERM=xterm-256color PS1='E2E$ ' bash --norc --noprofile -i
e2e_wait 'E2E$'
# The subshell notes its process id for e2e_pid and becomes the program.
e2e_type "(echo \$BASHPID >$(printf '%q' "$E2E_DIR/pid"); exec $(printf '%q' "$E2E_DIR/bin/varnok") 3)"
e2e_keys Enter
e2e_wait "Vellum Flight"
e2e_settle
before=$(e2e_tmux capture-pane -p -e -t e2e)
modes() { e2e_tmux display -p -t e2e '#{alternate_on} #{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag} #{cursor_flag}'; }
[ "$(modes)" = "1 111 0" ] || fail "running: modes $(modes)"

kill -TSTP "$(e2e_pid)"
e2e_wait "Stopped"
[ "$(modes)" = "0 000 1" ] || fail "stopped: modes $(modes), expected the terminal as the shell had it"

e2e_type fg
e2e_keys Enter
e2e_wait "Vellum Flight"
e2e_settle
[ "$(modes)" = "1 111 0" ] || fail "continued: modes $(modes)"
[ "$(e2e_tmux capture-pane -p -e -t e2e)" = "$before" ] || fail "the screen did not come back as it was"
e2e_keys Down
e2e_wait "Thornveil Scouts"
e2e_keys M-x
e2e_wait_gone "Vellum Flight"
e2e_wait 'E2E$'
[ "$(modes)" = "0 000 1" ] || fail "ended: modes $(modes)"
