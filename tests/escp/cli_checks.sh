# Checks of a command-line program, for scripts that source this: a scratch folder $dir,
# failures counted by fail, expect STATUS COMMAND... running the command with its standard
# output and error into $dir/out and $dir/err, stderr_has TEXT looking among its messages.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {
    local want=$1
    shift
    "$@" >"$dir/out" 2>"$dir/err"
    local got=$?
    [ "$got" = "$want" ] || fail "'$*' ended with $got, not $want: $(cat "$dir/err")"
}
stderr_has() { grep -q -- "$1" "$dir/err" || fail "no '$1' among the messages: $(cat "$dir/err")"; }
