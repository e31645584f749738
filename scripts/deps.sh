#!/bin/sh
# Installs the Debian packages that building, running and testing the game need (only the
# missing ones). Runs apt-get as root, or through sudo.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config git
  libphysfs-dev zlib1g-dev libsdl2-dev libepoxy-dev libgl-dev libstb-dev libjpeg-dev libvorbis-dev
  libfreetype-dev libenet-dev libsqlite3-dev nettle-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-tlwg-loma-ttf
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri valgrind zip xfonts-base libx11-dev xdotool x11-utils
  clang libclang-rt-14-dev apitrace python3"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "Missing packages:$missing (run as root or install sudo)" >&2
  exit 1
fi
echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
