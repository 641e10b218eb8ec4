#!/usr/bin/env bash
# Fails when clang-format (with the .clang-format nearest to each file, as
# clang-format -i takes it) would change a file of product code, and names each
# such file. Tests, benchmarks and fuzzers are not product code.
#   scripts/check-format.sh            every product file of the checkout
#   scripts/check-format.sh FILE...    these files
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

files=()
if [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.c' '*.cc' '*.cpp' ':!:tests/' ':!:bench/' ':!:fuzz/')
else
  mapfile -t files < <(find . -name 'build*' -prune -o \( -path ./tests -o -path ./bench -o -path ./fuzz -o -path ./.git \) -prune \
    -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort)
fi

# One line per file that would change: clang-format names it in its
# "code should be clang-formatted" warnings.
mapfile -t changed < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$(nproc)" -n 40 clang-format --style=file --dry-run --Werror 2>&1 |
  sed -n 's/^\([^: ][^:]*\):[0-9][0-9]*:[0-9][0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
for f in "${changed[@]}"; do
  echo "check-format: $f would change (clang-format -i $f)"
done
if [ ${#changed[@]} -gt 0 ]; then
  echo "check-format: ${#changed[@]} of ${#files[@]} files would change"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
