#!/usr/bin/env bash
# Installs the Debian packages a step needs, only those that are missing.
#   install-deps.sh          what the build and the programs need (make run)
#   install-deps.sh test     that, and the tools the tests run (make test)
#   install-deps.sh bench    that, the peers the benchmarks compare against and time (make bench)
#   install-deps.sh deb      the build's, and what makes the Debian package (make deb)
#   install-deps.sh --list [STEP]   prints the packages of STEP, one a line, and installs nothing
# Another apt or dpkg at work holds the lock: this waits for it up to two minutes.
set -euo pipefail

# Compiler, build tools, the libraries the programs link and the data they read at run time.
build_packages=(
  g++ make cmake pkg-config lld
  libacl1-dev zlib1g-dev libpng-dev libcairo2-dev libutf8proc-dev
  console-setup-linux hershey-fonts-data glabels-data
)
deb_packages=(dpkg-dev)
test_packages=(
  libgtest-dev libgmock-dev googletest
  clang libclang-rt-14-dev clang-format clang-tidy
  tmux screen faketime strace valgrind
  bc ncal zbar-tools acl attr imagemagick poppler-utils qpdf
  cups printer-driver-cups-pdf
  dpkg-dev man-db lintian
)
bench_packages=(nano mc libbenchmark-dev time)

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
step=${1:-run}
packages=("${build_packages[@]}")
case $step in
  run) ;;
  deb) packages+=("${deb_packages[@]}") ;;
  test) packages+=("${test_packages[@]}") ;;
  bench) packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
  *)
    echo "usage: $0 [--list] [run|test|bench|deb]" >&2
    exit 2
    ;;
esac
if $list; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# apt waits this long for the dpkg lock; for the package lists' lock it does not wait.
wait_lock=(-o DPkg::Lock::Timeout=120)
apt_update() {
  local waited=0 log
  log=$(mktemp)
  until $sudo apt-get "${wait_lock[@]}" update 2>"$log"; do
    # Only a held lock is worth waiting for; any other failure is final.
    if [ $waited -ge 120 ] || ! grep -q 'Could not get lock' "$log"; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    sleep 5
    waited=$((waited + 5))
  done
  rm -f "$log"
}
if ! $sudo apt-get "${wait_lock[@]}" install -y --no-install-recommends "${missing[@]}"; then
  apt_update
  $sudo apt-get "${wait_lock[@]}" install -y --no-install-recommends "${missing[@]}"
fi
