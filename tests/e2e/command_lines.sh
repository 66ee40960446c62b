#!/usr/bin/env bash
# The three programs' command lines as a table: arguments, what comes on standard output
# or standard error, and the exit status; started without a terminal, zak and mur say so
# in German. Every --help fits 80 columns and its options are in the manual page, and zak's
# help and manual page name each variable the README lists for zak.
# usage: command_lines.sh BUILD_DIR README
export LC_ALL=C.UTF-8
build=$(readlink -f -- "${1:?usage: $0 BUILD_DIR README}")
readme=${2:?usage: $0 BUILD_DIR README}
command -v setsid >/dev/null || { echo "SKIP: setsid is not installed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zak-cli.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# program ; arguments ; stream ; exact text, or *text* for a part of it ; exit status
# The stream not named must stay empty. Every run has no controlling terminal (setsid) and
# standard input from /dev/null, so a program that wants a terminal says it has none.
table=$(cat <<'EOF'
zak      ; --version        ; out ; zak 7.0                                         ; 0
zak      ; --help           ; out ; *Aufruf: zak [--help | --version]*              ; 0
zak      ; --help           ; out ; *Umgebungsvariablen:*                           ; 0
zak      ; etiketten.zak    ; err ; *zak: unerwartetes Argument 'etiketten.zak'*    ; 2
zak      ; --drucker        ; err ; *zak: unbekannte Option '--drucker'*            ; 2
zak      ; -h               ; err ; *Aufruf: zak [--help | --version]*              ; 2
zak      ; --help --version ; err ; *zak: unerwartetes Argument '--version'*        ; 2
zak      ;                  ; err ; zak: kein Terminal, in dem zak laufen kann      ; 1
mur      ; --version        ; out ; mur 2.0                                         ; 0
mur      ; --help           ; out ; *Aufruf: mur [DATEI...]*                        ; 0
mur      ; --bunt           ; err ; *mur: unbekannte Option --bunt*                 ; 2
mur      ; brief.txt        ; err ; mur: kein Terminal, in dem mur laufen kann      ; 1
escp2pdf ; --version        ; out ; escp2pdf 7.0                                    ; 0
escp2pdf ; --help           ; out ; *Usage: escp2pdf [OPTION]... [FILE]*            ; 0
escp2pdf ; -h               ; out ; *--version*                                     ; 0
escp2pdf ; --bunt           ; err ; *escp2pdf: unknown option '--bunt'*             ; 2
escp2pdf ; --dpi 0 job.prn  ; err ; *--dpi wants a whole number from 1 to 1200*     ; 2
escp2pdf ; -o x.pdf fehlt   ; err ; *escp2pdf: cannot read 'fehlt'*                 ; 1
EOF
)

trim() {
    local s=$1
    s=${s#"${s%%[![:space:]]*}"}
    printf '%s' "${s%"${s##*[![:space:]]}"}"
}

while IFS=';' read -r prog args stream expect status; do
    prog=$(trim "$prog"); args=$(trim "$args"); stream=$(trim "$stream")
    expect=$(trim "$expect"); status=$(trim "$status")
    [ -x "$build/$prog" ] || { fail "$build/$prog is not built"; continue; }
    # shellcheck disable=SC2086 # the arguments are words
    (cd "$work" && setsid -w "$build/$prog" $args </dev/null >"$work/out" 2>"$work/err")
    got=$?
    label="$prog $args"
    [ "$got" = "$status" ] || fail "'$label' ended with $got, not $status ($(head -c 300 "$work/err"))"
    text=$(cat "$work/$stream")
    other=out
    [ "$stream" = out ] && other=err
    case $expect in
        \**\*)
            part=${expect:1:${#expect}-2}
            [[ $text == *"$part"* ]] || fail "'$label' wrote no '$part' on std$stream: $text"
            ;;
        *) [ "$text" = "$expect" ] || fail "'$label' wrote '$text' on std$stream, not '$expect'" ;;
    esac
    [ ! -s "$work/$other" ] || fail "'$label' also wrote on std$other: $(head -c 300 "$work/$other")"
done <<<"$table"

# 80 columns, counted in characters.
for prog in zak mur escp2pdf; do
    widest=$("$build/$prog" --help | wc -L)
    [ "$widest" -le 80 ] || fail "$prog --help has a line of $widest columns"
done

# Each option a --help names, its manual page names too (roff writes "--" as "\-\-").
src=$(dirname "$(readlink -f -- "$readme")")
for prog in zak mur escp2pdf; do
    for option in $("$build/$prog" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        roff=$(sed 's/-/\\-/g' <<<"$option")
        grep -qF -e "$roff" -e "$option" "$src/data/man/$prog.1" ||
            fail "$prog --help names $option, data/man/$prog.1 does not"
    done
done

# The variables of the README's environment table that zak reads.
help=$("$build/zak" --help)
variables=$(awk '/^## Environment/ {on = 1; next} /^## / {on = 0} on && /^\| `/' "$readme" |
    awk -F'|' '$3 ~ /zak|both/ {print $2}' | grep -o '`[A-Z][A-Z0-9_]*`' | tr -d '`')
[ -n "$variables" ] || fail "no variables found in the README's \"## Environment\" table"
for v in $variables; do
    grep -qE "(^|[^A-Z0-9_])$v([^A-Z0-9_]|\$)" <<<"$help" ||
        fail "README.md lists $v for zak, zak --help (apps/zak/main.cpp) does not name it"
    grep -qE "(^|[^A-Z0-9_])$v([^A-Z0-9_]|\$)" "$src/data/man/zak.1" ||
        fail "README.md lists $v for zak, data/man/zak.1 does not name it"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(grep -c . <<<"$table") command lines of zak, mur and escp2pdf; every --help within 80 columns and in its manual page; zak --help and man zak name $(wc -w <<<"$variables") variables"
