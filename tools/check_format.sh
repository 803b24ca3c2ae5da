#!/usr/bin/env bash
# Checks that the C++ sources follow the root .clang-format.
#
#   tools/check_format.sh          every tracked .h and .cpp file
#   tools/check_format.sh REV      only those changed since REV (e.g. main~5)
#
# Prints each file that clang-format would change and exits with 1 when there
# is any. To mend: clang-format -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
command -v "$CLANG_FORMAT" >/dev/null || { echo "format: $CLANG_FORMAT is not installed"; exit 1; }
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.h' '*.cpp')
else
  mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no files to check"
  exit 0
fi
# In batches, several at a time; each difference is reported as "<file>:<line>:<col>: error".
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 50 -P "$(nproc)" "$CLANG_FORMAT" --dry-run -Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "format: ${#bad[@]} of ${#files[@]} file(s) differ from .clang-format (clang-format -i them)"
  exit 1
fi
echo "format: ok (${#files[@]} files)"
