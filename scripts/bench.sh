#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks into build-bench/ and runs
# them: every whole-school job against its floor, for schools of 300, 3,000
# and 30,000 students (generated on the first run and cached in
# build-bench/bench-data/). Arguments go to the benchmark program, e.g.
#   bash scripts/bench.sh --students 3000 --runs 9 --jobs wizard,import --markdown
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
exec build-bench/korvel/korvel_bench "$@"
