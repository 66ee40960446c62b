#!/usr/bin/env bash
# The layout preview on the real terminal: Alt-F7, the first layout, "j" for the graphics
# question; the picture appears in coloured blocks (tmux has no sixel or kitty graphics),
# F2 writes it as a PNG file, Esc brings back the very screen that was there, and the
# clock runs again.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# The screen without the clock (row 0) and the free-memory figure (row 24), which move.
steady_screen() { e2e_screen | sed -e '1s/[0-9][0-9]:[0-9][0-9]:[0-9][0-9]/CLOCK/' -e '$s/[0-9]*[KM]$/HEAP/'; }
clock_text() { e2e_row 0 | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }

e2e_start_on_desktop "$prog"

e2e_keys M-F7
e2e_wait_for "Bitte wählen Sie ein Etikett aus !"
e2e_wait_for "Disketten Etikett  3½ Zoll"
before=$(steady_screen)
e2e_keys Enter
e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
e2e_type "j"
e2e_wait_for " ESC Zurück   l Info"
e2e_poll "the picture in block characters" e2e_blocks_shown
e2e_screen_lacks "Etiketten Layouts" || e2e_fail "the list box shows through the picture"
e2e_screen_lacks "F10 Menue" || e2e_fail "the status line shows through the picture"
# The clock stands still while the picture is shown.
stopped=$(clock_text)
sleep 1.5
[ "$(clock_text)" = "$stopped" ] || e2e_fail "the clock was drawn during the preview"

e2e_keys F2
e2e_wait_for "Bild gespeichert: $E2E_DIR/zak-layout-1.png"
[ -s "$E2E_DIR/zak-layout-1.png" ] || e2e_fail "no picture file written"
head -c 8 "$E2E_DIR/zak-layout-1.png" | od -An -c | grep -q 'P   N   G' || e2e_fail "the file is no PNG"

# "l" shows the information box, its key closes it; Esc there does not end the preview.
e2e_type "l"
e2e_keys Escape
sleep 0.5
e2e_screen_lacks "Bitte wählen Sie ein Etikett aus !" || e2e_fail "Esc in the information box ended the preview"
e2e_blocks_shown || e2e_fail "the picture is gone after the information box"

e2e_keys Escape
e2e_wait_for "Bitte wählen Sie ein Etikett aus !"
after=$(steady_screen)
[ "$before" = "$after" ] || e2e_fail "the screen after the preview differs:
$(diff <(echo "$before") <(echo "$after"))"
first=$(clock_text)
e2e_poll "the clock to tick again" bash -c "[ \"\$(tmux -L $E2E_SOCKET capture-pane -p | head -1 | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]')\" != '$first' ]"

# Esc on the list, "n" to the question: back on the desktop.
e2e_keys Escape
e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
e2e_type "n"
e2e_wait_gone "Grafik"
e2e_quit
e2e_pass "preview shown in blocks, saved as PNG, and the desktop restored"
