# Real-terminal test harness: runs a program in a private tmux server at 80x25,
# sends keys, reads the screen back. Source it, then call e2e_start PROGRAM.
#
# The program runs from a small rc file of an interactive bash, so that after it ends
# the shell prints "EXIT:<code>" and its prompt, exactly as a user would see it.

export LC_ALL=C.UTF-8

E2E_COLS=80
E2E_ROWS=25
E2E_DATE=${E2E_DATE:-'2026-12-22 10:00:00'}
# Waits poll, so a generous limit costs a passing test nothing and spares a loaded machine.
E2E_TIMEOUT=${E2E_TIMEOUT:-30}
E2E_PROMPT='e2e$ '
E2E_BEFORE_MARK='e2e: printed before start'
E2E_SOCKET=""
E2E_DIR=""

# libfaketime is preloaded directly rather than through the faketime wrapper: the wrapper
# forks and turns a child's death by signal into exit code 1, hiding the real status.
e2e_faketime_lib() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 \
        /usr/local/lib/faketime/libfaketime.so.1; do
        [ -e "$lib" ] && { echo "$lib"; return 0; }
    done
    return 1
}

# Skip (CTest code 77) when the tools the harness needs are missing.
e2e_require_tools() {
    if ! command -v tmux >/dev/null 2>&1; then
        echo "SKIP: tmux is not installed"
        exit 77
    fi
    if ! e2e_faketime_lib >/dev/null; then
        echo "SKIP: libfaketime is not installed"
        exit 77
    fi
}

e2e_tmux() {
    tmux -L "$E2E_SOCKET" -f /dev/null "$@"
}

e2e_cleanup() {
    if [ -n "$E2E_SOCKET" ]; then
        e2e_tmux kill-server >/dev/null 2>&1
    fi
    if [ -n "$E2E_DIR" ] && [ -d "$E2E_DIR" ]; then
        rm -rf "$E2E_DIR"
    fi
}

# e2e_start PROGRAM [ARGS...]
# Fresh temp dir as HOME and working directory, printer port into a file there,
# fixed date, TERM=xterm-256color, 80x25; TMUX set as in any tmux pane, unless E2E_HIDE_TMUX
# is set (the pane's environment then tells nothing of tmux, as over ssh from a tmux pane).
# Returns once the session exists.
e2e_start() {
    # absolute: the program runs in the temp dir
    local prog
    prog=$(readlink -f -- "$1")
    shift
    if [ ! -x "$prog" ]; then
        echo "FAIL: program not found or not executable: $prog" >&2
        exit 1
    fi
    e2e_require_tools
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
    E2E_SOCKET="e2e-$$-$RANDOM"
    E2E_PRINTER="$E2E_DIR/printer.out"
    E2E_PIDFILE="$E2E_DIR/.e2e-shell.pid"
    E2E_STARTFILE="$E2E_DIR/.e2e-start.ns"
    trap e2e_cleanup EXIT

    local args="" a
    for a in "$@"; do args+=" $(printf '%q' "$a")"; done
    # The rc file is the pane's whole script; the marker line shows later whether
    # the program gave the normal screen back.
    cat >"$E2E_DIR/.e2e-rc" <<EOF
PS1='$E2E_PROMPT'
echo \$\$ >$(printf '%q' "$E2E_PIDFILE")
printf '%s\n' '$E2E_BEFORE_MARK'
stty -g >$(printf '%q' "$E2E_DIR/.e2e-tty-before")
date +%s%N >$(printf '%q' "$E2E_STARTFILE")
${E2E_BEFORE_START:-}
LD_PRELOAD=$(printf '%q' "$(e2e_faketime_lib)") FAKETIME=$(printf '%q' "@$E2E_DATE") $(printf '%q' "$prog")$args
e2e_code=\$?
stty -g >$(printf '%q' "$E2E_DIR/.e2e-tty-after")
printf 'EXIT:%s\n' "\$e2e_code"
EOF
    local tmux_var="TMUX=$E2E_SOCKET,0,0"
    [ -n "${E2E_HIDE_TMUX:-}" ] && tmux_var=""
    e2e_tmux new-session -d -x "$E2E_COLS" -y "$E2E_ROWS" -c "$E2E_DIR" \
        env -i HOME="$E2E_DIR" PATH="$PATH" TERM=xterm-256color LANG=C.UTF-8 $tmux_var \
        ZAK_PRINTER="$E2E_PRINTER" ${E2E_EXTRA_ENV:-} \
        bash --noprofile --rcfile "$E2E_DIR/.e2e-rc" -i
    e2e_tmux set-option -g remain-on-exit on >/dev/null
    local size
    size=$(e2e_tmux display-message -p '#{window_width}x#{window_height}')
    [ "$size" = "${E2E_COLS}x${E2E_ROWS}" ] || e2e_fail "the pane is $size, not ${E2E_COLS}x${E2E_ROWS}"
}

# zak opens with its modal information box; tests of what lies behind it close it first.
e2e_dismiss_startup_box() {
    e2e_wait_for "Copyright (C) 1993"
    e2e_keys Enter
    e2e_wait_gone "Copyright (C) 1993"
}

# e2e_start_on_desktop PROGRAM [ARGS...]: zak started and its start-up box closed, the
# desktop waiting for the test.
e2e_start_on_desktop() {
    e2e_start "$@"
    e2e_wait_for "F10 Menue"
    e2e_dismiss_startup_box
}

# e2e_start_mur PROGRAM [ARGS...]: mur started and its start-up box closed with Enter.
e2e_start_mur() {
    e2e_start "$@"
    e2e_wait_for "MUR Version 2.0"
    e2e_keys Enter
}

# The whole screen as text, one line per row.
e2e_screen() {
    e2e_tmux capture-pane -p
}

# Row N (0-based) as text.
e2e_row() {
    e2e_tmux capture-pane -p -S "$1" -E "$1"
}

# e2e_row_has N TEXT: row N (0-based) holds TEXT.
e2e_row_has() {
    e2e_row "$1" | grep -qF -- "$2"
}

# To stderr, so that a failure inside $(...) is still seen; callers add "|| exit 1".
e2e_fail() {
    {
        echo "FAIL: $*"
        echo "---- screen (80x25) ----"
        e2e_screen | nl -ba -v0 -w2 -s'|'
        echo "------------------------"
    } >&2
    exit 1
}

e2e_pass() {
    echo "PASS: $*"
    exit 0
}

# e2e_poll DESCRIPTION COMMAND...: run COMMAND every 50 ms until it succeeds,
# fail after E2E_TIMEOUT seconds.
e2e_poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while ! "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for $what"
        fi
        sleep 0.05
    done
}

e2e_screen_has() {
    e2e_screen | grep -qF -- "$1"
}

e2e_screen_lacks() {
    ! e2e_screen_has "$1"
}

e2e_wait_for() {
    e2e_poll "\"$1\" on the screen" e2e_screen_has "$1"
}

e2e_wait_gone() {
    e2e_poll "\"$1\" to leave the screen" e2e_screen_lacks "$1"
}

# Literal text, and named keys (F10, M-x, Escape, Enter, Right ...).
e2e_type() {
    e2e_tmux send-keys -l -- "$1"
}

e2e_keys() {
    e2e_tmux send-keys -- "$@"
}

e2e_pane_flag() {
    e2e_tmux display-message -p "#{$1}"
}

# The pane's screen modes in one line: alternate screen, cursor, scroll region, autowrap,
# origin and insert mode, cursor keys and keypad, mouse reporting.
e2e_screen_modes() {
    e2e_tmux display-message -p 'alt=#{alternate_on} cursor=#{cursor_flag} region=#{scroll_region_upper}-#{scroll_region_lower} wrap=#{wrap_flag} origin=#{origin_flag} insert=#{insert_flag} keys=#{keypad_cursor_flag}#{keypad_flag} mouse=#{mouse_standard_flag}#{mouse_button_flag}#{mouse_all_flag}#{mouse_sgr_flag}'
}
# A fresh pane's modes, which the program must leave behind.
E2E_DEFAULT_MODES="alt=0 cursor=1 region=0-$((E2E_ROWS - 1)) wrap=1 origin=0 insert=0 keys=00 mouse=0000"

# Waits for the program to end and echoes its exit code.
e2e_wait_exit() {
    e2e_poll "the program to end (EXIT: line)" e2e_screen_has_exit
    e2e_screen | sed -n 's/^.*EXIT:\([0-9]*\)$/\1/p' | tail -n1
}

# e2e_quit: Alt-X, and the program ends with exit code 0.
e2e_quit() {
    e2e_keys M-x
    e2e_assert_exit 0
}

# e2e_assert_exit CODE: the program ends with that exit code.
e2e_assert_exit() {
    local code
    code=$(e2e_wait_exit) || exit 1
    [ "$code" = "$1" ] || e2e_fail "exit code $code"
}

e2e_screen_has_exit() {
    e2e_screen | grep -q 'EXIT:[0-9]*$'
}

# Pid of the program itself: the deepest process below the pane's shell.
e2e_program_pid() {
    local pid child
    pid=$(cat "$E2E_PIDFILE")
    while child=$(pgrep -P "$pid" | head -n1) && [ -n "$child" ]; do
        pid=$child
    done
    [ "$pid" != "$(cat "$E2E_PIDFILE")" ] && echo "$pid"
}

# e2e_assert_in_order TEXT ITEM...: every ITEM occurs in TEXT, each after the one before.
e2e_assert_in_order() {
    local text=$1 rest=$1 item
    shift
    for item in "$@"; do
        case $rest in
            *"$item"*) rest=${rest#*"$item"} ;;
            *) e2e_fail "\"$item\" missing or out of order in: $text" ;;
        esac
    done
}

# After the program ended: the terminal modes as before the start, normal screen back,
# cursor shown, earlier text visible, the shell prompt waiting.
e2e_assert_terminal_restored() {
    cmp -s "$E2E_DIR/.e2e-tty-before" "$E2E_DIR/.e2e-tty-after" ||
        e2e_fail "terminal modes not restored: before $(cat "$E2E_DIR/.e2e-tty-before"), after $(cat "$E2E_DIR/.e2e-tty-after" 2>/dev/null)"
    [ "$(e2e_pane_flag alternate_on)" = 0 ] || e2e_fail "the alternate screen is still on"
    [ "$(e2e_pane_flag cursor_flag)" = 1 ] || e2e_fail "the cursor is still hidden"
    e2e_screen_has "$E2E_BEFORE_MARK" || e2e_fail "text printed before the start is gone"
    e2e_poll "the shell prompt" e2e_prompt_is_last
}

e2e_prompt_is_last() {
    [ "$(e2e_screen | grep -v '^ *$' | tail -n1 | sed 's/ *$//')" = "${E2E_PROMPT% }" ]
}

# ---- a window filling the desktop -------------------------------------------
# Its frame on rows 1 and 23, its text from row 2, column 1 to 78.
# e2e_window_text N: text line N (0-based) of the window, trailing blanks cut.
e2e_window_text() {
    local line
    line=$(e2e_row $((2 + $1)))
    line=${line:1:78}
    echo "${line%"${line##*[! ]}"}"
}
e2e_window_text_is() { [ "$(e2e_window_text "$1")" = "$2" ]; }
e2e_window_text_starts() { [[ $(e2e_window_text "$1") == "$2"* ]]; }

# e2e_click COL ROW: a left-button press and release there (1-based, SGR mouse report).
e2e_click() { e2e_type $'\e[<0;'"$1;$2"'M'$'\e[<0;'"$1;$2"'m'; }

# ---- colours ---------------------------------------------------------------
# e2e_row_attrs N: the text-mode attribute byte (background*16 + foreground,
# VGA colour numbers) of every cell of row N, as two hex digits, space separated.
# Accepts the colour forms a program may send: 16-colour SGR, 256-colour indexes
# (the nearest VGA colour) and 24-bit values of the VGA palette (exact only).

# SGR colour numbers 0-15 count black, red, green, yellow, blue ...; VGA numbers count
# black, blue, green, cyan, red ...
E2E_ANSI_TO_VGA=(0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15)
E2E_VGA_RGB=(000000 0000aa 00aa00 00aaaa aa0000 aa00aa aa5500 aaaaaa
             555555 5555ff 55ff55 55ffff ff5555 ff55ff ffff55 ffffff)

e2e_rgb_colour() {
    local hex i
    hex=$(printf '%02x%02x%02x' "$1" "$2" "$3")
    for i in "${!E2E_VGA_RGB[@]}"; do
        if [ "${E2E_VGA_RGB[$i]}" = "$hex" ]; then
            echo "$i"
            return
        fi
    done
    echo "rgb$hex"
}

# A 256-colour index above 15 (colour cube or gray ramp) as the nearest VGA colour: a
# program in 256-colour mode can only approximate the VGA values.
e2e_index_colour() {
    local n=$1 r g b
    if [ "$n" -ge 232 ]; then
        r=$((8 + 10 * (n - 232))) g=$r b=$r
    else
        local levels=(0 95 135 175 215 255) c=$((n - 16))
        r=${levels[c / 36]} g=${levels[c / 6 % 6]} b=${levels[c % 6]}
    fi
    local i best=0 bestd=-1 hex d
    for i in "${!E2E_VGA_RGB[@]}"; do
        hex=${E2E_VGA_RGB[$i]}
        d=$(((r - 16#${hex:0:2}) ** 2 + (g - 16#${hex:2:2}) ** 2 + (b - 16#${hex:4:2}) ** 2))
        if [ $bestd -lt 0 ] || [ $d -lt $bestd ]; then best=$i bestd=$d; fi
    done
    echo "$best"
}

# Applies one SGR parameter list to the globals fg, bg, bold, reverse.
e2e_apply_sgr() {
    local -a p
    IFS=';:' read -r -a p <<<"${1:-0}"
    [ ${#p[@]} -eq 0 ] && p=(0)
    local i=0 n
    while [ $i -lt ${#p[@]} ]; do
        n=$((10#${p[$i]:-0}))
        case $n in
            0) fg=def bg=def bold=0 reverse=0 ;;
            1) bold=1 ;;
            22) bold=0 ;;
            7) reverse=1 ;;
            27) reverse=0 ;;
            3[0-7]) fg=${E2E_ANSI_TO_VGA[n - 30]} ;;
            39) fg=def ;;
            4[0-7]) bg=${E2E_ANSI_TO_VGA[n - 40]} ;;
            49) bg=def ;;
            9[0-7]) fg=${E2E_ANSI_TO_VGA[n - 90 + 8]} ;;
            10[0-7]) bg=${E2E_ANSI_TO_VGA[n - 100 + 8]} ;;
            38 | 48)
                local c
                if [ "${p[$((i + 1))]}" = 5 ]; then
                    c=${p[$((i + 2))]}
                    if [ "$c" -ge 16 ]; then c=$(e2e_index_colour "$c"); else c=${E2E_ANSI_TO_VGA[c]}; fi
                    i=$((i + 2))
                elif [ "${p[$((i + 1))]}" = 2 ]; then
                    c=$(e2e_rgb_colour "${p[$((i + 2))]}" "${p[$((i + 3))]}" "${p[$((i + 4))]}")
                    i=$((i + 4))
                fi
                if [ $n = 38 ]; then fg=$c; else bg=$c; fi
                ;;
        esac
        i=$((i + 1))
    done
}

e2e_cell_attr() {
    local f=$fg b=$bg t
    [ "$reverse" = 1 ] && { t=$f; f=$b; b=$t; }
    # A 16-colour terminal shows bright foregrounds as bold.
    if [ "$bold" = 1 ] && [[ $f =~ ^[0-7]$ ]]; then f=$((f + 8)); fi
    # Default colours are not VGA colours; keep them visible in a failure message.
    if [[ $f =~ ^[0-9]+$ ]] && [[ $b =~ ^[0-9]+$ ]]; then
        printf '%x%x' "$b" "$f"
    else
        printf '%s/%s' "$b" "$f"
    fi
}

e2e_row_attrs() {
    local line rest out=() fg=def bg=def bold=0 reverse=0
    line=$(e2e_tmux capture-pane -p -e -N -S "$1" -E "$1")
    rest=$line
    local esc=$'\e'
    while [ -n "$rest" ]; do
        if [[ $rest =~ ^$esc\[([0-9\;:]*)m ]]; then
            e2e_apply_sgr "${BASH_REMATCH[1]}"
            rest=${rest:${#BASH_REMATCH[0]}}
        elif [[ $rest =~ ^$esc ]]; then
            # Any other escape (none expected from capture-pane): skip ESC and go on.
            rest=${rest:1}
        else
            out+=("$(e2e_cell_attr)")
            rest=${rest:1}
        fi
    done
    echo "${out[*]}"
}

# e2e_row_has_attr ROW HEX: some cell of the row has that attribute.
e2e_row_has_attr() {
    [[ " $(e2e_row_attrs "$1") " == *" $2 "* ]]
}

# e2e_assert_attr ROW COL HEX WHAT: the cell's attribute must be HEX (e.g. 70).
e2e_assert_attr() {
    local -a attrs
    read -r -a attrs <<<"$(e2e_row_attrs "$1")"
    local got=${attrs[$2]:-none}
    [ "$got" = "$3" ] || e2e_fail "$4: cell ($2,$1) has attribute $got, expected $3 (row attrs: ${attrs[*]})"
}

# e2e_assert_saved OD_OPTION FILE FORMAT: FILE holds exactly the bytes printf FORMAT makes;
# a failure shows both as od OD_OPTION (-tx1 or -c) prints them.
e2e_assert_saved() {
    local expected actual
    # shellcheck disable=SC2059 # the format is the expected text
    expected=$(printf "$3" | od -An "$1")
    actual=$(od -An "$1" "$2")
    [ "$actual" = "$expected" ] || e2e_fail "saved bytes: $actual, expected: $expected"
}

# e2e_label_file TEXT1 ... TEXT5: a label file holding the start-up values (CP437, CR LF,
# 101 lines), with the 3½-inch disk label's texts on lines 11 to 15.
e2e_label_file() {
    local line
    for line in $(seq 1 101); do
        case $line in
            11 | 12 | 13 | 14 | 15) printf '%s' "${@:line-10:1}" ;;
            20 | 28 | 34 | 55 | 62 | 69 | 96 | 98 | 99) printf '1' ;;
            10 | 16 | 17 | 18 | 24 | 25 | 26 | 32 | 39 | 46 | 53 | 60 | 66 | 76 | 85 | 91 | 97) printf '0' ;;
            100) printf '1234' ;;
            101) printf 'ZAK' ;;
        esac
        printf '\r\n'
    done
}

# The layout preview draws its picture in block characters under tmux.
e2e_blocks_shown() { e2e_screen | grep -q '[▀▄▌▐▖▗▘▝▚▞▙▛▜▟]'; }

# e2e_open_layout_preview: Alt-F7, the first layout, "j" to the graphics question, and the
# picture drawn in blocks.
e2e_open_layout_preview() {
    e2e_keys M-F7
    e2e_wait_for "Disketten Etikett  3½ Zoll"
    e2e_keys Enter
    e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
    e2e_type "j"
    e2e_poll "the picture in block characters" e2e_blocks_shown
}

# e2e_leave_layout_preview: Esc on the picture, Esc on the list, "n" to the question: back
# on the desktop.
e2e_leave_layout_preview() {
    e2e_keys Escape
    e2e_wait_for "Bitte wählen Sie ein Etikett aus !"
    e2e_keys Escape
    e2e_wait_for "Ist eine EGA oder VGA Grafikkarte vorhanden ?"
    e2e_type "n"
    e2e_wait_gone "Grafik"
}
