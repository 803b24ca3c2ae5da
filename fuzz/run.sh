#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, starting from its committed seed
# corpus (fuzz/corpus/<target>); inputs it finds go to a scratch corpus in the
# build folder, so the committed seeds stay small. Any crash, leak or timeout
# fails the run; the input that caused it is kept under BUILD/fuzz-artifacts.
#
#   fuzz/run.sh SECONDS BUILD
set -euo pipefail
seconds=${1:-60}
build=${2:-build-fuzz}
here=$(cd "$(dirname "$0")" && pwd)
failed=()
for seeds in "$here"/corpus/*/; do
  name=$(basename "$seeds")
  target="$build/fuzz/$name"
  if [ ! -x "$target" ]; then
    echo "fuzz: $name is not built" >&2
    failed+=("$name")
    continue
  fi
  scratch="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name/"
  mkdir -p "$scratch" "$artifacts"
  echo "== $name ($seconds s)"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts" "$scratch" "$seeds" \
      >"$build/fuzz-$name.log" 2>&1; then
    tail -n 40 "$build/fuzz-$name.log" >&2
    failed+=("$name")
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/fuzz-$name.log" | tail -n 1
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ok"
