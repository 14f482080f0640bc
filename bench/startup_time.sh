#!/bin/sh
# Time from starting pb32.exe to its main window on the screen, with the
# shipped history, a fresh registry and a fresh settings folder each run (so
# every run is a first start, which stops at the disclaimer over the shown
# windows). Target: under 1 s.
#
#   bench/startup_time.sh [build/bin] [runs]
#
# Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -eu

bin=${1:-build/bin}
runs=${2:-5}
exe="$bin/pb32.exe"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 2; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

total=0
worst=0
i=1
while [ "$i" -le "$runs" ]; do
  tmp=$(mktemp -d)
  start=$(now_ms)
  PB32_REGISTRY="$tmp/registry.sqlite" XDG_CONFIG_HOME="$tmp/config" PB32_REPORT_SHOWN=1 \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$exe" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  # Wait for the line, at most 20 s.
  waited=0
  while ! grep -q '^shown ' "$tmp/out" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 2000 ]; then
      echo "run $i: the main window never showed" >&2
      cat "$tmp/err" >&2
      kill "$pid" 2>/dev/null || true
      rm -rf "$tmp"
      exit 1
    fi
    sleep 0.01
    waited=$((waited + 1))
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  shown=$(sed -n 's/^shown //p' "$tmp/out")
  ms=$((shown - start))
  echo "run $i: $ms ms"
  total=$((total + ms))
  [ "$ms" -gt "$worst" ] && worst=$ms
  rm -rf "$tmp"
  i=$((i + 1))
done
echo "mean $((total / runs)) ms, worst $worst ms (target: under 1000 ms)"
