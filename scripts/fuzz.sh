#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (in
# build-fuzz/) and runs every target for the given time, side by side.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 600 s, every target)
#   scripts/fuzz.sh 25                         (CI's smoke run, .ci/run)
#
# Corpora grow in build-fuzz/fuzz-corpus/<target>/, seeded by
# korvel_fuzz_seeds; crashes, leaks, out-of-memory and slow inputs land in
# build-fuzz/fuzz-findings/ (make each a regression fixture of tests/sheets).
# Needs clang and its libFuzzer runtime (clang, libclang-rt-14-dev), which
# scripts/install-deps.sh installs.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(xls xlsx ods text template)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKORVEL_FUZZ=ON -DKORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target korvel_fuzz_targets

corpus="$build/fuzz-corpus"
findings="$build/fuzz-findings"
mkdir -p "$corpus" "$findings"
"$build/tests/fuzz/korvel_fuzz_seeds" "$corpus"

# FreeXL itself overflows stack buffers inside iconv and allocates without
# end on some damaged workbooks; in korvel the reader process contains both.
# So the .xls target runs in fork mode, keeps each such input in the
# findings and goes on; afterwards each one is run again and fails the run
# when its fault lies in a frame of ours rather than in FreeXL's.
declare -A extra=([xls]="-fork=1 -ignore_ooms=1 -ignore_crashes=1")
export ASAN_OPTIONS="suppressions=$root/tests/fuzz/freexl.supp"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/freexl-leaks.supp"
export QT_QPA_PLATFORM=offscreen

pids=()
for target in "${targets[@]}"; do
  # shellcheck disable=SC2086
  "$build/tests/fuzz/fuzz_$target" "$corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" ${extra[$target]:-} >"$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

for target in "${targets[@]}"; do
  # A plain run ends on its statistics, a fork-mode run on its last "#N:" line.
  runs=$( (grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$target.log" \
    || grep -o '^#[0-9]*:' "$build/fuzz-$target.log") | tail -1 | grep -o '[0-9]*' || echo "?")
  echo "$target: $runs executions (log: $build/fuzz-$target.log)"
done
[ $status -eq 0 ] || echo "A target stopped on a finding: see $findings/" >&2

# The first frame of a crash's stack that is neither the sanitizer's nor the C
# library's (iconv included) is where the fault lies. Where the C library has
# its debug symbols, its frames name its own sources (iconv/, iconvdata/, csu/)
# rather than libc.so.
faulting_frame() {
  grep -E '^ *#[0-9]+ 0x' | grep -vE ' in _*(interceptor_|asan_|sanitizer|ubsan|lsan)' \
    | grep -vE '/(libc\.so|libm\.so|ld-linux[^/]*\.so|gconv/)[^ ]*|/libc/|libc_start' \
    | grep -vE ' (iconv|iconvdata|csu|nptl|sysdeps)/' | head -1
}
for finding in "$findings"/xls-crash-*; do
  [ -e "$finding" ] || continue
  report=$("$build/tests/fuzz/fuzz_xls" -timeout=10 -rss_limit_mb=1024 "$finding" 2>&1 || true)
  frame=$(printf '%s\n' "$report" | faulting_frame || true)
  if [ -z "$frame" ] || [[ "$frame" == *libfreexl.so* ]]; then
    echo "xls: $(basename "$finding"): ${frame:-no fault when run again alone}"
  else
    echo "xls: $(basename "$finding") faults in our code:" >&2
    printf '%s\n' "$report" >&2
    status=1
  fi
done
exit $status
