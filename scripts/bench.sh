#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks into build-bench/ and runs
# them: every whole-school job against its floor, for schools of 300, 3,000
# and 30,000 students (generated on the first run and cached in
# build-bench/bench-data/). The program runs inside a private X desktop
# (scripts/desktop-session.sh), where the display-* jobs show the real windows
# on Xvfb + openbox; the rest stay offscreen. Arguments go to the benchmark program, e.g.
#   bash scripts/bench.sh --students 3000 --runs 9 --jobs wizard,import --markdown
#   bash scripts/bench.sh --engine postgresql --students 3000 --jobs wizard,import
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_BENCH=ON -DKORVEL_TESTS=OFF >/dev/null
cmake --build build-bench --target korvel_bench --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=/tmp/korvel-bench-runtime-$(id -u)
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
# --engine postgresql: every scratch database on a throw-away PostgreSQL
# cluster (the tests' own), started here and removed at the end.
if [ "${1:-}" = "--engine" ] && [ "${2:-}" = "postgresql" ]; then
  shift 2
  state=$(mktemp -t korvel-bench-postgres.XXXXXX)
  trap 'bash tests/postgres/test-server.sh stop "$state"' EXIT
  bash tests/postgres/test-server.sh start "$state"
  export KORVEL_BENCH_POSTGRES=$state
  bash scripts/desktop-session.sh build-bench/korvel/korvel_bench "$@"
  exit
fi
exec bash scripts/desktop-session.sh build-bench/korvel/korvel_bench "$@"
