#!/usr/bin/env bash
# The help tells a Linux user how to print without a dot-matrix printer: from the overview
# (F1 on the desktop) a reference leads to "Drucken ohne Nadeldrucker" with the pdf: and
# escp2pdf forms, and from there to the printer topic that names ZAK_DEBUG_LOG.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Pages down the help until TEXT shows, at most five pages.
page_down_to() {
    local i
    for i in 1 2 3 4 5; do
        e2e_screen_has "$1" && return 0
        e2e_keys PageDown
        sleep 0.3
    done
    e2e_wait_for "$1"
}

e2e_start "$prog"
e2e_dismiss_startup_box

e2e_keys F1
e2e_wait_for "ZAK V7.0 - Etiketten und Formulare"
# The overview's last two references: Drucken ohne Nadeldrucker, then Umgebungsvariablen.
# (tmux calls Shift-Tab BTab.)
e2e_keys BTab BTab Enter
e2e_wait_for " Drucken ohne Nadeldrucker"
e2e_wait_for "ZAK_PRINTER=pdf:\$HOME/etiketten zak"
page_down_to "|escp2pdf -o \$HOME/etikett.pdf"
page_down_to "CUPS"
# Its second reference: the printer topic.
e2e_keys Tab Enter
e2e_wait_for " Wenn der Drucker nicht druckt"
page_down_to "ZAK_DEBUG_LOG=\$HOME/zak.log zak"
e2e_keys Escape
e2e_wait_gone "═ Hilfe ═"
e2e_keys M-x
[ "$(e2e_wait_exit)" = 0 ] || e2e_fail "zak did not end with exit code 0"
e2e_pass "the overview leads to printing without a dot-matrix printer and on to ZAK_DEBUG_LOG"
