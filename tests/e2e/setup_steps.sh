#!/usr/bin/env bash
# The README's two commands stay the whole set-up: `make run` asks install-deps.sh for the
# build's packages only, `make test` for the tests' tools first, and the build's list holds
# none of the tests' tools.
# usage: setup_steps.sh SOURCE_DIR
src=${1:?usage: $0 SOURCE_DIR}
command -v make >/dev/null || { echo "SKIP: make is not installed"; exit 77; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# What each make target would run, in order, with a build folder that is not there.
plan() { make -n -C "$src" --no-print-directory "$1" BUILD=/nonexistent/zak-plan 2>/dev/null; }
deps_calls() { plan "$1" | grep -o 'scripts/install-deps\.sh[^;&|]*' | sed 's/ *$//'; }

# target | install-deps.sh calls, in order
while IFS='|' read -r target expected; do
    target=$(echo $target)
    got=$(deps_calls "$target" | paste -sd, -)
    [ "$got" = "$(echo $expected)" ] || fail "make $target asks install-deps.sh for '$got', not '$(echo $expected)'"
done <<'EOF'
run   | scripts/install-deps.sh
test  | scripts/install-deps.sh test,scripts/install-deps.sh
bench | scripts/install-deps.sh bench,scripts/install-deps.sh
deb   | scripts/install-deps.sh deb,scripts/install-deps.sh
mur   | scripts/install-deps.sh
EOF
# The tests' tools arrive before the build that needs them to have tests.
plan test | grep -n 'install-deps.sh test' | head -1 | grep -q '^1:' || fail "make test builds before it installs the tests' tools"

list() { "$src/scripts/install-deps.sh" --list "$@"; }
build=$(list)
testing=$(list test)
for p in g++ cmake make pkg-config console-setup-linux hershey-fonts-data; do
    grep -qxF "$p" <<<"$build" || fail "the build's packages lack $p"
done
for p in libgtest-dev googletest tmux faketime valgrind clang-tidy poppler-utils lintian man-db nano; do
    if grep -qxF "$p" <<<"$build"; then fail "make run would install the test tool $p"; fi
done
for p in $build libgtest-dev googletest tmux faketime lintian dpkg-dev; do
    grep -qxF "$p" <<<"$testing" || fail "make test would not install $p"
done
list bench | grep -qxF nano || fail "make bench would not install nano"
if grep -qxF nano <<<"$testing"; then fail "make test would install the benchmarks' peer nano"; fi
"$src/scripts/install-deps.sh" --list nonsense >/dev/null 2>&1 && fail "an unknown step should be refused"

# The README's set-up is these two commands.
getting_started=$(awk '/^## Getting started/ {on = 1; next} /^## / {on = 0} on' "$src/README.md")
for cmd in '`make run`' '`make test`'; do
    grep -qF "| $cmd |" <<<"$getting_started" || fail "the README's Getting started has no $cmd"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: make run installs $(wc -l <<<"$build") packages for the build, make test $(wc -l <<<"$testing") with the tests' tools"
