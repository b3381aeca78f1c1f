#!/usr/bin/env bash
# Makes the pictures that "Kullanım Kılavuzu" and the README show: KORVEL on
# the sample school in a private desktop (Xvfb + openbox), every window the
# guide shows opened and photographed, every list printed to PDF and its first
# sheet turned into a picture. Fails when a window does not open, a print is
# not made, or the guide or the README shows a picture that was not made.
#   scripts/pictures.sh [folder]    (default: docs/guide/resimler, the guide's own)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/guide/resimler}
build=${KORVEL_BUILD_DIR:-build}
[ -x "$build/tests/korvel_guide_pictures" ] || bash scripts/build.sh "$build"
mkdir -p "$out"
bash scripts/desktop-session.sh "$build/tests/korvel_guide_pictures" "$out"

status=0
for shown in $(grep -oh 'resimler/[A-Za-z0-9._-]*\.png' docs/guide/*.html README.md | sort -u); do
  if [ ! -f "$out/${shown#resimler/}" ]; then
    echo "pictures: $shown is shown but the program did not make it" >&2
    status=1
  fi
done
# The pictures kept in the repository are the ones the program makes.
if [ "$(cd "$out" && pwd)" != "$(cd docs/guide/resimler && pwd)" ]; then
  for made in "$out"/*.png; do
    [ -f "docs/guide/resimler/$(basename "$made")" ] \
      || { echo "pictures: $(basename "$made") is made but not in docs/guide/resimler (run scripts/pictures.sh)" >&2; status=1; }
  done
fi
exit $status
