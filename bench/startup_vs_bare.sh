#!/bin/sh
# Start-up to the first window: the program against a bare Qt Widgets window
# of the same size (the whole available screen), run alternately on a virtual
# X display, RUNS times each after one warm-up run of each. Two times of each
# start: the window mapped by the X server and the window first painted by
# the program. Prints every run, and the median and mean of each with their
# ratios. Measure a Release build without sanitizers.
#   usage: sh bench/startup_vs_bare.sh [build folder, default build-rel] [runs, default 20]
#          [program, default <build folder>/bin/OVIX]
set -eu
BUILD=${1:-build-rel}
RUNS=${2:-20}
OVIX=$(realpath "${3:-$BUILD/bin/OVIX}")
BARE=$(realpath "$BUILD/bench/startup/bare_window")
TIMER=$(realpath "$BUILD/bench/startup/first_window")
for f in "$OVIX" "$BARE" "$TIMER"; do
  [ -x "$f" ] || { echo "missing $f (build the targets OVIX bare_window first_window)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }

OUT=$(mktemp)
trap 'rm -f "$OUT"' EXIT
# A display number of our own (other programs may run xvfb-run at the same
# time) and a black root window, which the paint test looks for.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
QT_QPA_PLATFORM=xcb xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24 -br" sh -c '
  "$1" "$2" >/dev/null 2>&1; "$1" "$3" >/dev/null 2>&1   # warm-up: file cache, font cache
  i=0
  while [ "$i" -lt "$4" ]; do
    o=$("$1" "$2" 2>/dev/null) || o="- -"; b=$("$1" "$3" 2>/dev/null) || b="- -"
    echo "$o $b"
    i=$((i + 1))
  done' sh "$TIMER" "$OVIX" "$BARE" "$RUNS" > "$OUT"

awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "-" || $3 == "-" { failed++; next }
  {
    n++; om[n] = $1; op[n] = $2; bm[n] = $3; bp[n] = $4
    som += $1; sop += $2; sbm += $3; sbp += $4
    printf "run %2d  OVIX mapped %7.2f painted %7.2f ms   bare mapped %7.2f painted %7.2f ms\n", n, $1, $2, $3, $4
  }
  END {
    if (n == 0) { print "no run completed"; exit 1 }
    printf "\n%d runs each (%d failed and left out), start to first window\n", n, failed
    printf "                 mapped: median   mean     painted: median   mean\n"
    printf "  OVIX               %8.2f %8.2f          %8.2f %8.2f ms\n", median(om, n), som / n, median(op, n), sop / n
    printf "  bare window        %8.2f %8.2f          %8.2f %8.2f ms\n", median(bm, n), sbm / n, median(bp, n), sbp / n
    printf "  OVIX / bare        %8.2f %8.2f          %8.2f %8.2f\n", median(om, n) / median(bm, n), som / sbm,
           median(op, n) / median(bp, n), sop / sbp
  }' "$OUT"
