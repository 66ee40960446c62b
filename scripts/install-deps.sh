#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
#   install-deps.sh         what the build and the tests need
#   install-deps.sh bench   that, and the peers the benchmarks compare against (nano)
set -euo pipefail
packages=(
  g++ make cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy lld
  tmux faketime strace valgrind
  bc ncal zbar-tools
  libacl1-dev acl attr
  zlib1g-dev libpng-dev console-setup-linux hershey-fonts-data imagemagick
  libcairo2-dev poppler-utils qpdf glabels-data
  dpkg-dev man-db
)
if [ "${1:-}" = bench ]; then
  packages+=(nano)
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
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
