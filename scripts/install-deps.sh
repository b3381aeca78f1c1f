#!/usr/bin/env bash
# Installs every Debian package KORVEL needs to build, run and test.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libgl-dev
  libfreexl-dev libzip-dev libzxing-dev libpoppler-qt6-dev libqpdf-dev libcups2-dev
  libreoffice-writer-nogui libreoffice-calc-nogui
  fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito fonts-urw-base35
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils
  openbox x11-utils
  qt6-translations-l10n
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin
  cups printer-driver-cups-pdf
  postgresql libpq-dev libqt6sql6-psql dbus-daemon gnome-keyring
  clang-format-14 clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
