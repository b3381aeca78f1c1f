#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the window tests
# offscreen, then those labelled "desktop" on a private X display with the
# openbox window manager (placement, stacking, mapping), one at a time; those
# labelled "desktop-1024x768" on a second display of the smallest screen size, with
# the desktop tests of what a small screen must still show. Last, the guide's
# pictures are made afresh on the sample school (scripts/pictures.sh), which
# fails when a window the guide shows does not open.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)" --label-exclude desktop "$@"
bash scripts/desktop-session.sh ctest --test-dir build --output-on-failure --label-regex '^desktop$' "$@"
KORVEL_SCREEN=1024x768x24 bash scripts/desktop-session.sh \
  ctest --test-dir build --output-on-failure --label-regex '^desktop-1024x768$' "$@"
KORVEL_SCREEN=1024x768x24 bash scripts/desktop-session.sh ctest --test-dir build --output-on-failure \
  --label-regex '^desktop$' --tests-regex 'CanBeReachedOnTheScreen' "$@"
bash scripts/pictures.sh build/resimler
