#!/usr/bin/env bash
# Installs what is missing, builds KORVEL into build/ (the folder that run.sh
# and test.sh build, so a tested tree is packaged without compiling again) and
# makes korvel_<version>_amd64.deb in the repository folder:
#   sudo apt install ./korvel_*.deb
# The build is optimised with debug information; the package holds the
# stripped executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
rm -f build/packages/korvel_*.deb
cpack --config build/CPackConfig.cmake -B build/packages >/dev/null
deb=$(ls build/packages/korvel_*_amd64.deb)
cp "$deb" .
lintian "$(basename "$deb")"
echo "$(basename "$deb"): $(du -h --apparent-size "$(basename "$deb")" | cut -f1)"
