#!/usr/bin/env bash
# Installs what is missing, builds KORVEL with AddressSanitizer and
# UndefinedBehaviorSanitizer (the dev-asan preset, into build-asan/) and runs
# the offscreen tests on that build; any memory fault, leak or
# undefined behaviour fails the test it happens in. Arguments go to ctest:
#   bash scripts/sanitize.sh -R store
# Left out: the "desktop" tests, which want a window manager and run in
# scripts/test.sh. The reader's memory-cap test skips itself here: under
# AddressSanitizer the sanitizer, not the cap, bounds the reader's memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev-asan >/dev/null
cmake --build --preset dev-asan --parallel "$(nproc)"

export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --preset dev-asan --parallel "$(nproc)" --label-exclude desktop "$@"
