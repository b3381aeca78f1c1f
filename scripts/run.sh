#!/usr/bin/env bash
# Installs what is missing, builds, and starts KORVEL on its database file in
# the program folder (build/korvel/korveldb.mdb, created on first start).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
exec build/korvel/korvel "$@"
