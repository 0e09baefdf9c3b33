#!/usr/bin/env bash
# Installs the Debian packages that are missing, and does nothing when none is.
#   scripts/setup.sh        what it takes to build, test and play
#   scripts/setup.sh --ci   that, and the tools for checking formatting and the real window
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libgles-dev libopenal-dev libfreetype-dev libbox2d-dev
  libfmt-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri fonts-play fonts-wqy-microhei
)
case "${1:-}" in
  "") ;;
  --ci) packages+=(clang-format xvfb xdotool x11-utils openbox) ;;
  *) echo "usage: $0 [--ci]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian; install your system's versions of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null || true)
  [[ " $status" == *" installed "* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing ${missing[*]}"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
# One unreachable source need not stop us: the install says so if it matters.
"${apt[@]}" update || true
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
