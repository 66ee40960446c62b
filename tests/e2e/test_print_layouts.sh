#!/usr/bin/env bash
# Every print command of the menu on the real terminal: the kind's dialog opened by its key
# or menu item, its first field typed, OK, "J" at the readiness question; the printer file
# then holds the printer check's reset and exactly that kind's layout. Label kinds come back
# to their dialog (Esc, then "N" ends them); forms end after one pass.
source "$(dirname "$0")/lib.sh"
prog=${1:?usage: $0 PROGRAM}

# Expected printer bytes are written as a table, one printed line per row:
#   COMMANDS|TEXT|   the commands' bytes, the text (UTF-8 here, CP437 on paper), CR LF
#   !COMMANDS        commands only, no line end
#   @FUNCTION ARGS   the bytes a function below prints (bit-image graphics)
# and "{name}" inside TEXT sends that command between the characters.
# Command names stand for the bytes of the built-in (Epson) command table.
declare -A CODE=(
    [reset]='\e@' [uni]='\eU\x01' [bidi]='\eU\x00' [slowOn]='\es\x01' [slowOff]='\es\x00'
    [boldOn]='\eE' [boldOff]='\eF' [lqOn]='\ex\x01' [lqOff]='\ex\x00'
    [wideOn]='\eW\x01' [wideOff]='\eW\x00' [condOn]='\x0f' [condOff]='\x12'
    [supOn]='\eS\x00' [subOn]='\eS\x01' [supOff]='\eT' [italOn]='\e4' [italOff]='\e5'
    [dblOn]='\eG' [dblOff]='\eH' [ulOn]='\e-\x01' [ulOff]='\e-\x00'
    [paperEndOn]='\e9' [paperEndOff]='\e8' [ff]='\x0c'
    # the bar-code label's own line spacing: 8/72 inch with ESC I, then 1/8 inch
    [barcodeSpacing]='\eA\x08\eI' [barcodeEnd]='\e0'
)
send_codes() {
    local name
    for name in $1; do
        [ -n "${CODE[$name]+x}" ] || { echo "unknown command $name" >&2; exit 1; }
        printf "${CODE[$name]}"
    done
}
render() {
    local row cmds text
    while IFS= read -r row; do
        if [[ $row == '!'* ]]; then
            send_codes "${row#!}"
            continue
        fi
        if [[ $row == '@'* ]]; then
            ${row#@}
            continue
        fi
        cmds=${row%%|*}
        text=${row#*|}
        text=${text%|}
        send_codes "$cmds"
        # "{name}" inside the text sends a command between the characters
        while [[ $text =~ ^([^{]*)\{([A-Za-z]+)\}(.*)$ ]]; do
            printf '%s' "${BASH_REMATCH[1]}" | iconv -f UTF-8 -t CP437
            send_codes "${BASH_REMATCH[2]}"
            text=${BASH_REMATCH[3]}
        done
        printf '%s' "$text" | iconv -f UTF-8 -t CP437
        printf '\r\n'
    done
}

# Code 39 as the bar-code label draws it: the table's pattern of each character, nine
# elements from bit 8 down, each after a narrow gap; wide elements twice as many columns.
CODE39='*148 1961289209733524049530461127037829291000052A265B073C328D025E280F088G013H268I076J028K259L067M322N019O274P082Q007R262S070T022U385V193W448X145Y400Z208$168/162-133.388+138%042'
code39_columns() { # TEXT MODULE_WIDTH: the column bytes as printf escapes
    local text=$1 width=$2 i c g pattern b n k out=''
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        pattern=''
        for ((g = 0; g < ${#CODE39}; g += 4)); do
            [ "${CODE39:g:1}" = "$c" ] && { pattern=$((10#${CODE39:g+1:3})); break; }
        done
        for ((b = 9; b >= 0; b--)); do
            n=$(((pattern >> b & 1) ? 2 * width : width))
            for ((k = 0; k < n; k++)); do
                if ((b % 2)); then out+='\x00'; else out+='\xff'; fi
            done
        done
    done
    printf '%s' "$out"
}
code39_rows() { # TEXT MODULE_WIDTH ROWS: ESC L, the count low byte first, the columns, CR LF
    local columns count r
    columns=$(code39_columns "$1" "$2")
    count=$((${#columns} / 4))
    for ((r = 0; r < $3; r++)); do
        printf '\eL'
        printf "\\x$(printf %02x $((count % 256)))\\x$(printf %02x $((count / 256)))"
        printf "$columns"
        printf '\r\n'
        send_codes "boldOff dblOff"
    done
}

# check_kind NAME TITLE QUESTION REPEATS -- TOKENS... <<TABLE
# Tokens in order: "?TEXT" waits for TEXT on the screen, "=TEXT" types it, "J" waits for the
# readiness question and answers it yes (after the last token when no "J" is given), anything
# else is a key for tmux. TITLE is the dialog's title; REPEATS "yes" for label kinds, whose
# dialog comes back.
check_kind() {
    local name=$1 title=$2 question=$3 repeats=$4
    shift 5
    { printf '\e@'; render; } >"$E2E_DIR/expected.$name"
    : >"$E2E_PRINTER"
    local token answered=no
    for token in "$@" J; do
        case $token in
            J)
                [ $answered = yes ] && continue
                e2e_wait_for "$question"
                e2e_type "j"
                e2e_wait_gone "$question"
                answered=yes
                ;;
            '?'*) e2e_wait_for "${token#?}" ;;
            =*) e2e_type "${token#=}" ;;
            *) e2e_keys "$token" ;;
        esac
    done
    [ "$repeats" = yes ] && e2e_wait_for "$title"
    cmp "$E2E_DIR/expected.$name" "$E2E_PRINTER" ||
        e2e_fail "$name: printed bytes differ: $(cmp -l "$E2E_DIR/expected.$name" "$E2E_PRINTER" 2>&1 | head -5 | tr '\n' ' ')"
    if [ "$repeats" = yes ]; then
        e2e_keys Escape
        e2e_wait_for "$question"
        e2e_type "n"
        e2e_wait_gone "$question"
    fi
    e2e_wait_gone "$title"
    echo "ok: $name"
}

LABEL_QUESTION="Ist der Drucker bereit ein Etikett zu drucken ?"

e2e_start_on_desktop "$prog"

# The invoice at the start-up rate of 15 %: 115 DM gross are 100 net and 15 VAT.
check_kind invoice "Rechnungs - Formular" "Ist der Drucker bereit eine Rechnung zu drucken ?" no -- \
    C-F1 "?Rechnungs - Formular" =Meier Tab Tab Tab Tab Tab Tab =Papier Tab =115 Enter <<'TABLE'
reset uni boldOn lqOn|                                              ┌───────────────────────────────┐|
|                                              │            Absender           │|
|                                              ├───────────────────────────────┤|
|                                              │                      Meier    │|
|                                              │                               │|
|                                              │                               │|
|                                              └───────────────────────────────┘|
||
wideOn|                           Rechnung|
wideOff|    ┌─                                  ─┐|
lqOff boldOff supOn condOn|             Herrn / Frau / Firma |
||
lqOn boldOn supOff condOff|        |
||
|        |
||
|        |
||
|    └─                                  ─┘|
||
||
||
||
||
|      ┌─────┬────────────────────────────────────────────────┬────────────────┐|
|      │ Pos │ Artikelbezeichnung                             │  Betrag in  DM │|
|      ├─────┼────────────────────────────────────────────────┼────────────────┤|
|      │     │                                                │                │|
|      │  1  │                                        Papier  │      115.00 DM │|
|      │     │                                                │                │|
|      │  2  │                                                │        0.00 DM │|
|      │     │                                                │                │|
|      │  3  │                                                │        0.00 DM │|
|      │     │                                                │                │|
|      │  4  │                                                │        0.00 DM │|
|      │     │                                                │                │|
|      ├─────┴────────────────────────────────────────────────┼────────────────┤|
|      │                                             Netto    │      100.00 DM │|
|      ├──────────────────────────────────────────────────────┼────────────────┤|
|      │                                        15 % MwSt.    │       15.00 DM │|
|      ├──────────────────────────────────────────────────────┼────────────────┤|
|      │     zu zahlender Endbetrag in DM incl. 15 % MwSt.    │      115.00 DM │|
|      └──────────────────────────────────────────────────────┴────────────────┘|
||
||
|      ┌───────────────────────────────────────────────────────────────────────┐|
|      │ Die Ware bleibt bis zur vollständigen Bezahlung unser Eigentum .      │|
|      ├───────────────────────────────────────────────────────────────────────┤|
|      │                                                                       │|
|      │  ......................                           .................   │|
|      │  Stempel / Unterschrift                            Ort                │|
|      │                                                                       │|
|      │                                                   .................   │|
|      │                                                    Datum              │|
|      └───────────────────────────────────────────────────────────────────────┘|
||
|                                                                            |
|      ...............................       ...............    ................|
lqOff supOn|        Bankverbindung                        Kontonummer        Bankleitzahl |
!boldOff supOff bidi ff
TABLE

# Letter label, Normal: nine lines whatever is empty.
check_kind letter_label "Brief - Etikett" "$LABEL_QUESTION" yes -- \
    S-F7 "?Brief - Etikett" =Herrn Enter <<'TABLE'
condOff|Herrn|
||
||
ulOn||
||
ulOff||
||
||
||
!condOn
TABLE

# Letter label with the sender's line, Normal: its commands inside the copy.
check_kind letter_label_sender "Brief - Etikett" "$LABEL_QUESTION" yes -- \
    M-b "?Absenderschildchen" =m "?Brief - Etikett" =Meier Enter <<'TABLE'
condOn ulOn|Meier  |
ulOff||
|       |
condOff|    |
|    |
||
|    |
condOn|       |
condOff||
TABLE

# Envelope without sender, Normal: twelve lines down to the address, four after it.
check_kind envelope "Briefumschlag DIN A5/A6" "$LABEL_QUESTION" yes -- \
    M-b "?Absenderschildchen" =d "?Briefumschlag" =Herrn Enter <<'TABLE'
||
||
||
||
||
||
||
||
||
||
||
||
condOn|                                             Herrn|
condOff|                          |
|                          |
||
|                          |
condOn|                                             |
||
||
||
||
!condOff
TABLE

# Envelope with sender, Normal: two lines to the sender's block, eight to the address.
check_kind envelope_sender "Briefumschlag DIN A5/A6" "$LABEL_QUESTION" yes -- \
    M-b "?Absenderschildchen" =r "?Briefumschlag" =Meier Enter <<'TABLE'
||
||
condOn|Meier|
||
||
||
||
||
||
||
||
||
||
condOn|                                             |
condOff|                          |
|                          |
||
|                          |
condOn|                                             |
!condOff
||
||
||
||
TABLE

# Sender tag, Standard: five small lines; the printer stays condensed.
check_kind sender_tag "Absenderschildchen" "$LABEL_QUESTION" yes -- \
    M-b "?Absenderschildchen" =a "?Anrede" =Herrn Enter <<'TABLE'
condOn supOn|Herrn|
supOff||
||
ulOn||
ulOff||
TABLE

# Exercise-book label, NLQ, with its one-line gap.
check_kind school_label "Schulheft - Etiketten" "$LABEL_QUESTION" yes -- \
    S-F8 "?Schulheft - Etiketten" =Anna Enter <<'TABLE'
condOff lqOn slowOn uni|┌───────────────────────────────────────┐|
|│ ╔═══════════════════════════════════╗ │|
|│ ║ NAMEN :                    Anna   ║ │|
|│ ║ ───────────────────────────────── ║ │|
|│ ║ FACH  :                           ║ │|
|│ ║ SCHULE:                           ║ │|
|│ ║ ───────────────────────────────── ║ │|
|│ ║ KLASSE:                           ║ │|
|│ ╚═══════════════════════════════════╝ │|
|└───────────────────────────────────────┘|
||
!slowOff bidi lqOff condOn
TABLE

# 5¼-inch disk label, NLQ, with its two-line gap.
check_kind disk_label_525 "Disketten Etikett 5.25" "$LABEL_QUESTION" yes -- \
    S-F2 "?Disketten Etikett 5.25" =A1 Enter <<'TABLE'
condOff lqOn slowOn uni|╓───────┬──────────┬───────╖|
|║5¼" HD │22.12.2026│     A1║|
|╟───────┴──────────┴───────╢|
|║                          ║|
|║                          ║|
|╟──────────────────────────╢|
|║                          ║|
|╙──────────────────────────╜|
||
||
!slowOff bidi lqOff condOn
TABLE

# Music-cassette inlay 1, NLQ.
check_kind cassette_inlay_1 "Musikkassettenhülle 1" "$LABEL_QUESTION" yes -- \
    S-F3 "?Musikkassettenhülle 1" =A1 Enter <<'TABLE'
condOff lqOn slowOn uni|┌──────────────────────────────────┐|
|│ Interp:                          │|
|│ Titel :                          │|
|├─────┬──────────────────────┬─────┤|
|│Seite│    Freies  Feld      │Seite│|
|│     │    ausschneiden      │     │ |
|├─────┴──────────────────────┴─────┤|
|│ Zuord :                          │|
|│ Nummer:                       A1 │|
|└──────────────────────────────────┘|
||
!slowOff bidi lqOff condOn
TABLE

# Music-cassette inlay 2, NLQ: front, spine and back flap.
check_kind cassette_inlay_2 "Musikkassettenhülle 2" "$LABEL_QUESTION" yes -- \
    S-F4 "?Musikkassettenhülle 2" =A1 Enter <<'TABLE'
condOff lqOn slowOn uni|┌───────────────────────────────────────┐|
|│ ╔═══════════════════════════════════╗ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ╠═══════════════════════════════════╣ │|
|│ ║                            A1     ║ │|
|│ ║                                   ║ │|
|│ ╠═══════════════════════════════════╣ │|
|│ ║                                   ║ │|
|│ ║                                   ║ │|
|│ ╚═══════════════════════════════════╝ │|
|└───────────────────────────────────────┘|
||
!slowOff bidi lqOff condOn
TABLE

# Long VHS label, NLQ: the running time before the age rating.
check_kind long_vhs_label "Langes VHS - Video Etikett" "$LABEL_QUESTION" yes -- \
    S-F5 "?Langes VHS - Video Etikett" =Krimi Enter <<'TABLE'
condOff lqOn slowOn uni|╓────────────────────────────────────────────────────────╖|
|║                         Krimi                          ║|
|║                                                        ║|
|╙────────────────────────────────────────────────────────╜|
||
||
!slowOff bidi lqOff condOn
TABLE

# VHS label, NLQ, with the date.
check_kind vhs_label "VHS - Video Etikett" "$LABEL_QUESTION" yes -- \
    S-F6 "?VHS - Video Etikett" =Krimi Enter <<'TABLE'
condOff lqOn slowOn uni|╒═══════════════════╤══════════╕|
|│{wideOn}   VHS   {wideOff} │  ZAK 7.0 │|
|│{wideOn}  VIDEO  {wideOff} │    VHS   │|
|├───────────────────┴──────────┤|
|│                        Krimi │|
|│                              │|
|├──────────────────────────────┤|
|│                              │|
|│                              │|
|├──────────────────────────────┤|
|│        Datum: 22.12.2026     │|
|╘══════════════════════════════╛|
||
!slowOff bidi lqOff condOn
TABLE

# File-folder spine label, NLQ: the block letters, the user's lines, a form feed.
check_kind folder_label "Ordner - Etiketten" "$LABEL_QUESTION" yes -- \
    S-F9 "?Ordner - Etiketten" =Rechnungen Enter <<'TABLE'
condOff lqOn slowOn uni|╔═════════════════════╗|
|║ ▒▒▒▒▒▄  ▒▒▒▄  ▒▄ ▒▄ ║|
|║  ▀▀▒▒█ ▒▄▀▀▒▄ ▒█▒▒█ ║|
|║   ▒▒█▀ ▒▒▒▒▒█ ▒▒▒█▀ ║|
|║  ▒▒█▀  ▒█▀▀▒█ ▒█▒▒▄ ║|
|║ ▒▒▒▒▒▄ ▒█  ▒█ ▒█ ▒█ ║|
|║  ▀▀▀▀▀  ▀   ▀  ▀  ▀ ║|
|╠═════════════════════╣|
|║{wideOn}  ORDNER  {wideOff} ║|
|╠═════════════════════╣|
|║{wideOn}22.12.2026{wideOff} ║|
|╠═════════════════════╣|
|║                     ║|
|║          Rechnungen ║|
|║                     ║|
|║                     ║|
|║                     ║|
|╟─────────────────────╢|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|╟─────────────────────╢|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|╟─────────────────────╢|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|╟─────────────────────╢|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|║                     ║|
|╠═════════════════════╣|
|║                     ║|
|║    Erstellt mit     ║|
|║   ZAK Version 7.0   ║|
|╚═════════════════════╝|
!slowOff bidi ff lqOff condOn
TABLE

# Disk-contents sheet, NLQ, of drive A: after its box; A: is not mapped here, so it
# reads as an empty drive whose size and free space are unknown.
check_kind disk_contents "Disketteninhalt" "Ist der Drucker bereit den Disketteninhalt zu drucken ?" yes -- \
    M-F2 "?Disketteninhalt" =D1 Enter J "?Laufwerk A:" "?Diskette ins Laufwerk  A:\\>  einlegen !!!" Enter <<'TABLE'
reset lqOn uni|┌────────────────────────────────────┐|
|│ Disketten Nummer:           D1     │|
|│ Disketten Art   :                  │|
|│ Disketten Größe :       -1 Bytes   │|
|│ Freier Speicher :       -1 Bytes   │|
|├────────────────────────────────────┤|
|│ Programm - Name            Größe   │|
|├────────────────────────────────────┤|
|└────────────────────────────────────┘|
!bidi
||
||
||
||
||
!lqOff
TABLE

# Transfer slip for the second bank of the list: layout 2, the date first.
check_kind transfer_slip "Überweisung" "Ist der Drucker bereit eine Überweisung zu drucken ?" no -- \
    C-F3 "?Kreditinstitut:" Down Enter "?Überweisung" =Stadtwerke Enter <<'TABLE'
reset paperEndOff lqOn boldOn dblOn|                                          |
||
||
|   Stadtwerke|
||
|                                                    |
||
|   |
||
|                                                    |
||
|   |
||
||
||
|   |
||
|                                              |
||
||
||
||
||
||
||
!lqOff boldOff dblOff paperEndOn
TABLE

# Disk sleeve, Fett: front panel with the disk's data and hints, back flap upside down; the
# turned block letters ZAK begin in the 19th of the flap's 54 columns.
check_kind disk_sleeve "Diskettenhülle" "Ist der Drucker bereit eine Diskettenhülle zu drucken ?" yes -- \
    M-F1 "?Diskettenhülle" =D1 Enter <<'TABLE'
reset uni boldOn dblOn|      Disketten - Hülle ausschneiden und zusammen kleben !!! |
||
|    ┌────────────────────────────────────────────────────────┐|
|    │                                                        │|
|    │                                                        │|
|    │      █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█      │|
|    │      █ Disketten Nummer :           D1          █      │|
|    │      █ ──────────────────────────────────────── █      │|
|    │      █ Disketten Art    :                       █      │|
|    │      █ ──────────────────────────────────────── █      │|
|    │      █ Software Bez.:                           █      │|
|    │      █ ──────────────────────────────────────── █      │|
|    │      █ Bemerkungen  :                           █      │|
|    │      █                                          █      │|
|    │      █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█      │|
|    │      █  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄  Disketten Handhabung █      │|
|    │      █  █░░░░░░░░░░░█████  ──────────────────── █      │|
|    │      █  █░░░░░░░░░░░████▀  1. nicht Über 50° C. █      │|
|    │      █  █████████████████                       █      │|
|    │      █  ███████▀▀▀███████  2. nicht mit Magnet  █      │|
|    │      █  ███████   ███████     berühren.         █      │|
|    │      █  ███████▄▄▄███████                       █      │|
|    │      █  █████████████████  3. nicht knicken.    █      │|
|    │      █  ████████ ████████                       █      │|
|    │      █  ████████ ████████  4. nicht die Magnet- █      │|
|    │      █  ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀     scheibe berühren. █      │|
|    │      █▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█      │|
|    │                                                        │|
|    │                                                        │|
|    │                                                        │|
|┌───┼────────────────────────────────────────────────────────┼───┐|
|│   │█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█│   │|
|│   │█                  ▄  ▄  ▄   ▄  ▄▄▄▄▄                  █│   │|
|│   │█                  █▒ █▒ █▒  █▒ ▀▒▒▒▒▒                 █│   │|
|│   │█                  ▀▒▒█▒ █▒▄▄█▒  ▄█▒▒                  █│   │|
|│   │█                  ▄█▒▒▒ █▒▒▒▒▒ ▄█▒▒                   █│   │|
|│   │█                  █▒▒█▒ ▀▒▄▄▀▒ █▒▒▄▄                  █│   │|
|│   │█                  ▀▒ ▀▒  ▀▒▒▒  ▀▒▒▒▒▒                 █│   │|
|│   │█                                                      █│   │|
|│   │█                                                      █│   │|
|│   │█                                                      █│   │|
|│ K │█                                                      █│ K │|
|│ L │█                                                      █│ L │|
|│ E │█                   ┌───┐ ┌─── ┬ ┌───┬─                █│ E │|
|│ B │█                       │ └──┐ │ │   │                 █│ B │|
|│ E │█                   └───┘ ───┘ ┴ └───┴─                █│ E │|
|│   │█                                                      █│   │|
|│ K │█                                                      █│ K │|
|│ A │█                                                      █│ A │|
|│ N │█    ─┐ ┬  ───┐    ┬   ┌───┐     ┬ ┬   ┬ ┌───┐  ┌───┐  █│ N │|
|│ T │█   ┌─┴─┤   ──┤    │   │   │ ┌───┤ │ │ │ │   │      │  █│ T │|
|│ E │█   └───┘  ───┘  └─┴─┘ ┴   ┴ └───┘ └─┴─┘ └───┘  └───┘  █│ E │|
|│   │█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█│   │|
|└───┴────────────────────────────────────────────────────────┴───┘|
!boldOff dblOff ff bidi
TABLE

# Bar-code label at its start-up values (" 89 x 23 mm", article 1234 "ZAK"): two rows of
# 156 columns, six characters of 26 columns with the start and stop asterisks.
check_kind barcode_label "Barcode 39" "$LABEL_QUESTION" yes -- \
    M-F8 "?Barcode 39" Enter <<'TABLE'
reset lqOn|ZAK|
lqOff boldOn dblOn barcodeSpacing||
@code39_rows *1234* 2 2
barcodeEnd||
|*1234*|
||
||
||
TABLE

#KINDS#

e2e_quit
e2e_pass "every print command printed its layout"
