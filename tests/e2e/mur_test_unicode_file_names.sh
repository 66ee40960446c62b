#!/usr/bin/env bash
# File names CP437 cannot spell, on the real terminal: `mur 日本.txt` opens that very file
# (its text shown, its name in the title, F2 writing it and no other); the file dialog lists
# Preis€.txt as itself and opens it; a name with a byte that is no UTF-8 shows the
# replacement glyph and still opens; a name typed with € in the dialog opens that file; the
# question about a changed text names the file with its €.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

E2E_BEFORE_START="printf 'Nihongo text\r\n' >日本.txt; printf 'Preis 5 Euro\r\n' >Preis€.txt; \
printf 'kaputt\r\n' >\$'bad\377.txt'; printf 'getippt\r\n' >€uro.txt"
e2e_start_mur "$prog" 日本.txt
e2e_wait_for "Nihongo text"
e2e_screen_has " C:\\日本.txt " || e2e_fail "the title should be the file's own name"

e2e_type "x"
e2e_poll "the typed letter" e2e_screen_has "xNihongo text"
e2e_poll "the modified mark (☼) before saving" e2e_screen_has "═☼════ 1:2 "
e2e_keys F2
e2e_poll "the modified mark gone after saving" e2e_screen_has "╚══════ 1:2 "
e2e_assert_saved -tx1 "$E2E_DIR/日本.txt" 'xNihongo text\r\n'
count=$(find "$E2E_DIR" -maxdepth 1 -type f ! -name '.*' ! -name '*.BAK' ! -name printer.out | wc -l)
[ "$count" = 4 ] || e2e_fail "saving should write the file it opened and no other: $count files"

# The file dialog: the names as they are, files sorted without regard to case.
e2e_keys F3
e2e_wait_for "Preis€.txt"
e2e_screen_has "bad�.txt" || e2e_fail "a byte that is no UTF-8 should show as the replacement glyph"
e2e_screen_has "日本.txt" || e2e_fail "the list should show 日本.txt"
# Tab reaches the list; its second file is Preis€.txt, and Enter opens it.
e2e_keys Tab Down
e2e_poll "Preis€.txt in the name line and the information pane" e2e_screen_has " Preis€.txt   "
e2e_keys Enter
e2e_wait_for "Preis 5 Euro"
e2e_screen_has " C:\\Preis€.txt " || e2e_fail "the window should be titled with the listed name"
e2e_type "!"
e2e_poll "the typed mark" e2e_screen_has "!Preis 5 Euro"

# The name with a bad byte opens too.
e2e_keys F3
e2e_wait_for "bad�.txt"
e2e_keys Tab Enter
e2e_wait_for "kaputt"
e2e_screen_has " C:\\bad�.txt " || e2e_fail "the title should show the bad byte as the replacement glyph"

# A typed name with € in it.
e2e_keys F3
e2e_wait_for "Preis€.txt"
e2e_type "€uro.txt"
e2e_keys Enter
e2e_wait_for "getippt"

# The question about the changed text names the file as it is.
e2e_keys M-x
e2e_wait_for "Preis€.txt wurde"
e2e_keys Tab Enter
e2e_assert_exit 0
e2e_pass "file names of any bytes: command line, listing, opening, typing, titles"
