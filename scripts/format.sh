#!/usr/bin/env bash
# Formats every C++ file the repository tracks with .clang-format, in place:
#   scripts/format.sh            formats the tree (or the files given)
#   scripts/format.sh --check    lists the files that differ and fails if any do
# clang-format is pinned to version 14 (Debian 12's clang-format-14): another
# version breaks some lines differently, so CI and every developer use this one.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format: $formatter is missing (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 "$formatter" -i --style=file
  exit 0
fi

mapfile -t differ < <(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -I{} \
  sh -c '"$0" --style=file "$1" | cmp -s - "$1" || echo "$1"' "$formatter" {} | sort)
if [ ${#differ[@]} -gt 0 ]; then
  printf '%s\n' "${differ[@]}"
  echo "format: ${#differ[@]} of ${#files[@]} files differ from .clang-format (bash scripts/format.sh formats them)" >&2
  exit 1
fi
echo "format: ${#files[@]} files match .clang-format"
