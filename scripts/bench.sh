#!/usr/bin/env bash
# Builds the game and its benchmarks (Release, in build-bench/) and prints one table of the speed
# and memory goals: measure | value | goal | pass. The table, its notes and plots (frame times of
# each stage, the screen changes' worst frames; PNG, with gnuplot) go to build-bench/results/,
# which is not tracked; bench/results.md is rewritten only when asked:
#   scripts/bench.sh [--update-results]
# Takes a few minutes; the machine should be otherwise quiet for figures worth comparing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/steps.sh
update_results=0
case ${1:-} in
  "") ;;
  --update-results) update_results=1 ;;
  *) echo "usage: scripts/bench.sh [--update-results]" >&2; exit 2 ;;
esac
build=${WORKSHOP_BENCH_BUILD:-$root/build-bench}
results=$build/results
cold_runs=11

step "packages for the benchmarks" bash scripts/install-deps.sh bench
step "configure $build (Release)" quietly cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DWORKSHOP_WERROR=ON -DWORKSHOP_TESTS=OFF
step "build the bot and the benchmarks and generate the data" ninja -C "$build" workshop-bot \
  stage_bench curve_bench sdl_renderer_scene data
rm -rf "$results"
mkdir -p "$results/plots"
bot=$build/bin/workshop-bot
data=$build/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rows=() changes=()
fps_row=("headless menu frames per second" "not measured" "> 20,000" "no")
row() { rows+=("| $1 | $2 | $3 | $4 |"); }
# pass_if VALUE OP LIMIT: "yes" or "no", compared as decimals.
pass_if() { awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN { ok = (op == "<") ? v < l : v > l; print ok ? "yes" : "no" }'; }

# --- Peak resident memory over a full tour in a 1920×1080 window (sdl backend, virtual display).
# The tour renders with the software GL on every processor and takes minutes, so it runs last,
# after the timed figures. Besides the peak, the process's own accounting is sampled twice a
# second: pages of its own (pictures, textures in the software GL's memory, buffers), pages of
# mapped files (mostly the software GL's compiler library) and shared memory (the virtual
# display's window image).
cat >"$work/tour.sh" <<'TOUR'
#!/usr/bin/env bash
out=$1
shift
/usr/bin/time -f "%M" -o "$out.time" "$@" >"$out.json" 2>"$out.err" &
sleep 0.2
pid=$(pgrep -P $! -n || true)
anon=0 file=0 shmem=0
while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
  while read -r key value _; do
    case $key in
      RssAnon:) ((value > anon)) && anon=$value ;;
      RssFile:) ((value > file)) && file=$value ;;
      RssShmem:) ((value > shmem)) && shmem=$value ;;
    esac
  done <"/proc/$pid/status" 2>/dev/null
  sleep 0.5
done
wait
echo "$anon $file $shmem" >"$out.parts"
TOUR
tour_plan() {
  if "$bot" --help | grep -q -- "--tour"; then
    echo "--tour $work/tour"
  else
    echo "--autoplay solid:4"
  fi
}
tour_start() {
  xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/tour.sh" "$work/tour" \
    "$bot" --data "$data" --backend sdl --window 1920x1080 --quiet --frames 200000 $(tour_plan) ||
    true
}
tour_row() {
  local peak_kb parts anon file shmem
  peak_kb=$(tail -1 "$work/tour.time" 2>/dev/null || true)
  if ! [[ $peak_kb =~ ^[0-9]+$ ]]; then
    row "peak resident memory, 1920×1080 sdl" "not measured" "< 100 MB" "no"
    sed 's/^/  tour: /' "$work/tour.err" >&2 || true
    return
  fi
  grep -q '"screen"' "$work/tour.json" || echo "warning: the tour printed no closing line" >&2
  read -r anon file shmem <"$work/tour.parts" || true
  parts="own $((${anon:-0} / 1024)) MB, mapped files $((${file:-0} / 1024)) MB, shared $((${shmem:-0} / 1024)) MB (largest samples)"
  row "peak resident memory, 1920×1080 sdl ($(tour_plan | cut -d' ' -f1 | sed 's/^--//'))" \
    "$((peak_kb / 1024)) MB; $parts" "< 100 MB" "$(pass_if "$peak_kb" "<" 102400)"
}
# --- Frame cost per stage, screen changes and the menu's rate, from the stage bench.
echo "== stage bench (autoplay rounds)..." >&2
started=$EPOCHREALTIME
"$build/bin/stage_bench" --frames-out "$results/frames" >"$work/stage.tsv" 2>"$work/stage.err"
echo "   stage bench: $(seconds_since "$started") s" >&2
if [ -s "$work/stage.err" ]; then
  echo "the stage bench logged:" >&2
  sort "$work/stage.err" | uniq -c | sort -rn | head -5 >&2
fi
while IFS=$'\t' read -r kind a b c d e f g; do
  case $kind in
    plan)
      note="$a: $b rounds, $c frames"
      [ "$d" != 0 ] && note="$note, $d rounds cut off unfinished"
      [ "$f" != 0 ] && note="$note, $f errors logged"
      plans="${plans:+$plans; }$note"
      ;;
    stage)
      frames=$b p50=$c p99=$d
      name=${a#rm_}
      [ "$a" = rm_menu ] && name="menu (autoplay and 3,000 frames left alone)"
      if [ "$frames" -eq 0 ]; then
        row "frame CPU p50 / p99, $name" "not reached" "p99 < 2 ms" "no"
        continue
      fi
      value=$(awk -v a="$p50" -v b="$p99" 'BEGIN { printf "%.3f / %.3f ms", a / 1000, b / 1000 }')
      if [ "$frames" -lt 3000 ]; then value="$value ($frames frames)"; fi
      row "frame CPU p50 / p99, $name" "$value" "p99 < 2 ms" "$(pass_if "$p99" "<" 2000)"
      ;;
    change)
      # One line per kind of change, the slowest first (by processor time).
      changes_total=$((${changes_total:-0} + c))
      changes+=("| ${a#rm_} → ${b#rm_} | $c | $d / $e ms | $f / $g ms |")
      if [ -z "${change_worst_cpu:-}" ]; then change_worst_cpu=$g change_what="${a#rm_} → ${b#rm_}"; fi
      if [ -z "${change_worst:-}" ] || awk -v a="$e" -v b="$change_worst" 'BEGIN { exit !(a > b) }'; then
        change_worst=$e
      fi
      ;;
    menu_fps)
      if [ "$d" != rm_menu ]; then
        fps_row=("headless menu frames per second" "menu not reached ($d)" "> 20,000" "no")
      else
        fps_row=("headless menu frames per second" "$a (batches $b–$c)" "> 20,000"
          "$(pass_if "$a" ">" 20000)")
      fi
      ;;
  esac
done <"$work/stage.tsv"
: "${plans:=none}"
if [ -n "${change_worst:-}" ]; then
  row "worst frame around a screen change (over $changes_total changes)" \
    "$change_worst ms wall; $change_worst_cpu ms processor ($change_what)" "< 16.7 ms" \
    "$(pass_if "$change_worst" "<" 16.7)"
else
  row "worst frame around a screen change" "no change seen" "< 16.7 ms" "no"
fi
row "${fps_row[@]}"

# --- Cold start: process start to the first menu frame, headless; median of the runs. A first
# launch (empty storage) passes the language choice on the way; a later launch goes straight on.
cold_start() {  # LABEL STORAGE_ARGS...
  local label=$1 times=() sorted median
  shift
  "$bot" --data "$data" --until rm_menu --frames 5000 --quiet "$@" >/dev/null  # warm the file cache
  for _ in $(seq "$cold_runs"); do
    local t0=$EPOCHREALTIME
    "$bot" --data "$data" --until rm_menu --frames 5000 --quiet "$@" >"$work/cold.json"
    local t1=$EPOCHREALTIME
    if ! grep -q '"screen":"rm_menu"' "$work/cold.json"; then
      row "cold start to the first menu frame, $label" "menu not reached" "< 150 ms" "no"
      return
    fi
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
  done
  sorted=$(printf '%s\n' "${times[@]}" | sort -g)
  median=$(echo "$sorted" | sed -n "$(((cold_runs + 1) / 2))p")
  row "cold start to the first menu frame, $label (median of $cold_runs)" \
    "$median ms ($(echo "$sorted" | head -1)–$(echo "$sorted" | tail -1))" "< 150 ms" \
    "$(pass_if "$median" "<" 150)"
}
echo "== cold start ($cold_runs runs each)..." >&2
cold_start "first launch"
mkdir -p "$work/storage"
cold_start "later launch" --storage "$work/storage"

# --- The same tour headless, for comparison: the game's own memory without the software GL.
if [[ $(tour_plan) == --tour* ]]; then
  echo "== headless tour..." >&2
  mkdir -p "$work/tour-headless"
  /usr/bin/time -f "%M" -o "$work/headless.time" "$bot" --data "$data" --quiet --frames 200000 \
    --tour "$work/tour-headless" >/dev/null 2>&1 || true
  headless_kb=$(tail -1 "$work/headless.time" 2>/dev/null || true)
  if [[ $headless_kb =~ ^[0-9]+$ ]]; then
    row "peak resident memory, the same tour headless" "$((headless_kb / 1024)) MB" \
      "(comparison)" "–"
  fi
fi

# --- The scissors' curve: building and one lap, per contour (median of repetitions).
echo "== curve benchmark..." >&2
"$build/bin/curve_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 >"$work/curve.csv" 2>/dev/null
while IFS=$'\t' read -r name us label; do
  case $name in
    BM_CurveBuild/largest:0) what="curve build per contour, all pieces" ;;
    BM_CurveBuild/largest:1) what="curve build, the piece with most points" ;;
    BM_CurveLap/largest:0) what="curve lap at 0.4-unit steps per contour, all pieces" ;;
    BM_CurveLap/largest:1) what="curve lap, the piece with most points" ;;
    *) continue ;;
  esac
  row "$what ($label)" "$us µs" "(no goal)" "–"
done < <(awk -F, '
  NR == 1 { for (i = 1; i <= NF; i++) { h = $i; gsub(/"/, "", h); col[h] = i }; next }
  $1 ~ /_median"$/ {
    n = $1; gsub(/"/, "", n); sub(/_median$/, "", n)
    l = $col["label"]; gsub(/"/, "", l)
    printf "%s\t%.2f\t%s\n", n, $col["cpu_time"] / $col["contours"], l
  }
' "$work/curve.csv")

# --- The bench scene in a 1280×720 window against the same work drawn with SDL_Renderer, runs
# alternated (ours, SDL's, ...), medians compared; and the pixels each frame asked to fill.
echo "== bench scene against SDL_Renderer (sdl backend under xvfb-run)..." >&2
ours=() theirs=()
for i in 1 2 3; do
  ours+=("$(xvfb-run -a -s "-screen 0 1920x1080x24" "$bot" --data "$data" --backend sdl \
    --window 1280x720 --bench-scene --frames 1500 --frame-times --quiet 2>/dev/null | tail -1)")
  theirs+=("$(xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/sdl_renderer_scene" \
    --data "$data" --window 1280x720 --frames 1500 2>/dev/null | tail -1)")
done
median_of() { sort -g | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : 0) }'; }
json_field() { sed -n "s/.*\"$1\":\([0-9.e+-]*\).*/\1/p"; }
ours_fps=$(printf '%s\n' "${ours[@]}" | json_field bench_fps | median_of)
theirs_fps=$(printf '%s\n' "${theirs[@]}" | json_field bench_fps | median_of)
if [ "$(pass_if "$theirs_fps" ">" 0)" = yes ]; then
  ratio=$(awk -v a="$ours_fps" -v b="$theirs_fps" 'BEGIN { printf "%.2f", a / b }')
  row "bench scene 1280×720 sdl, ours against SDL_Renderer (median of 3 alternated)" \
    "$(printf '%.0f' "$ours_fps") against $(printf '%.0f' "$theirs_fps") fps: ${ratio}×" \
    "≥ 1.25× quiet" "$(pass_if "$ratio" ">" 1.249)"
fi
blended=$(printf '%s\n' "${ours[@]}" | json_field fill_blended_p50 | median_of)
opaque=$(printf '%s\n' "${ours[@]}" | json_field fill_opaque_p50 | median_of)
fill_ratio=$(printf '%s\n' "${ours[@]}" | json_field fill_ratio_p50 | median_of)
row "bench scene pixels asked to fill per frame, blended / opaque (p50)" \
  "$(printf '%.2f' "$(awk -v v="$blended" 'BEGIN { print v / 1e6 }')") M / $(printf '%.2f' \
    "$(awk -v v="$opaque" 'BEGIN { print v / 1e6 }')") M (${fill_ratio}× the window)" \
  "blended ≤ 2.37 M" "$(pass_if "$blended" "<" 2370000)"

echo "== memory tour (sdl backend under xvfb-run, a few minutes)..." >&2
tour_start
tour_row
# --- The floor under that figure: the same window and software GL with nothing to show (an empty
# data folder), two seconds of frames.
mkdir -p "$work/no-data"
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/tour.sh" "$work/floor" \
  "$bot" --data "$work/no-data" --backend sdl --window 1920x1080 --quiet --frames 120 || true
floor_kb=$(tail -1 "$work/floor.time" 2>/dev/null || true)
if [[ $floor_kb =~ ^[0-9]+$ ]]; then
  read -r anon file shmem <"$work/floor.parts" || true
  row "peak resident memory, an empty 1920×1080 sdl window (no data, 120 frames)" \
    "$((floor_kb / 1024)) MB; own $((${anon:-0} / 1024)) MB, mapped files $((${file:-0} / 1024)) MB, shared $((${shmem:-0} / 1024)) MB" \
    "(comparison)" "–"
fi

table="| measure | value | goal | pass |
|---|---|---|---|
$(printf '%s\n' "${rows[@]}")"
echo "$table"
{
  echo "# Benchmark results"
  echo
  echo "Made by \`bash scripts/bench.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors ($(uname -m)), Release build."
  echo
  echo "$table"
  echo
  echo "- Frame CPU is the thread's processor time for one frame on the headless platform, as the bot's autoplay plays ($plans). The frame that changes the screen and the new screen's first frame count under the screen change row instead. A figure with a frame count played fewer than 3,000 frames in the time allowed."
  echo "- The screen change row is wall time, over the frame before each change, the change frames (through the transition screen), the three frames in which the new screen's pictures arrive from the two decoding threads and the two after those. While pictures decode the frames are paced to 60 a second, as a display paces them, so the threads have the rest of each sixtieth of a second; every other frame runs back to back. Every kind of change, the slowest first (median and longest of each change's worst frame). What is left in a change's frames is mostly making the new screen's objects, reading the picture files and turning the decoded pictures into textures:"
  echo
  echo "| change | times | wall: median / longest | processor: median / longest |"
  echo "|---|---|---|---|"
  printf '%s\n' "${changes[@]}"
  echo
  echo "- Cold start is wall time from starting the headless bot to the end of its first menu frame drawn with its pictures (they decode in the background and arrive on the third frame); a first launch starts from empty storage and passes the language choice, a later launch keeps the storage of the one before. A first launch writes its storage files (settings, analytics, consent, the update map) with 14 flushes to disk, a later one with 4; on this machine those flushes are most of the difference between a first launch's wall time and its processor time (about 125 ms, measured by hand)."
  echo "- Peak memory is the largest resident size of the bot's process. \"own\" is memory of the process's own (pictures, the software GL's textures and buffers), \"mapped files\" the libraries' pages in use (mostly the software GL's compiler library), \"shared\" the virtual display's window image; each is its largest sample, so they need not add up to the peak."
  echo "- Where the sdl figure goes, measured by hand at 1920×1080: about 75 MB are library pages, nearly all the software GL's own (its compiler library alone about 56 MB); the shared window image is 8 MB. Of the process's own memory, the software GL keeps some 36 MB of its own working memory (it grows with the number of processors, one drawing thread each), a full-window buffer is 8 MB each (the window layer, the frame surface and, during a screen change, the old screen's picture), and every picture is held once, as the software GL's texture: decoded pixels go the moment their texture is made, all threads share one allocator heap, and its free pages go back to the system once a screen's pictures are in (each thread's arena kept its own freed buffers, about 13 MB for the two decoding threads). The same tour headless, without any GL, peaks at the comparison row's figure; an empty window with the same software GL and nothing to draw peaks at the other comparison row's figure, so under this driver a window that shows nothing is already over the goal. With a hardware GL driver the compiler library is not loaded and textures live in the driver's memory."
  echo "- Curve figures are processor time per contour (median of 5 repetitions), built as the scissors build theirs: points times 4, 8 samples per segment. \"cutting lines\" are the stuffed toys' real pieces; \"ellipses\" stand in with the same point counts when the contour data is missing."
} >"$results/results.md"

# Plots: each stage's frame times as a histogram, and every screen change's worst frame.
if command -v gnuplot >/dev/null; then
  for frames in "$results"/frames/frames_*.txt; do
    [ -s "$frames" ] || continue
    stage=$(basename "$frames" .txt)
    stage=${stage#frames_}
    gnuplot -e "
      set terminal pngcairo size 800,450 font 'Noto Sans,10';
      set output '$results/plots/frames_$stage.png';
      set title 'Frame processor time, ${stage//_/\\_} ($(wc -l <"$frames") frames)';
      set xlabel 'ms'; set ylabel 'frames'; set logscale y; set yrange [0.8:*];
      set style fill solid 0.6; set boxwidth 0.02; set key off;
      set arrow from 2, graph 0 to 2, graph 1 nohead dt 2 lc rgb 'red';
      bin(x) = 0.02 * floor(x / 0.02) + 0.01;
      plot '$frames' using (bin(\$1 / 1000)):(1.0) smooth freq with boxes lc rgb '#5CABDE'"
  done
  if [ -s "$results/frames/changes.tsv" ]; then
    sort -t$'\t' -k3,3g "$results/frames/changes.tsv" | awk -F'\t' '{ print NR, $3, $4 }' \
      >"$work/changes.dat"
    gnuplot -e "
      set terminal pngcairo size 900,450 font 'Noto Sans,10';
      set output '$results/plots/screen_changes.png';
      set title 'Worst frame of each screen change ($(wc -l <"$work/changes.dat") changes), shortest to longest';
      set xlabel 'change'; set ylabel 'ms';
      set arrow from graph 0, first 16.7 to graph 1, first 16.7 nohead dt 2 lc rgb 'red';
      plot '$work/changes.dat' using 1:2 with impulses lw 2 lc rgb '#E76054' title 'wall',
           '' using 1:3 with points pt 7 ps 0.4 lc rgb '#5A3B2E' title 'processor'"
  fi
  echo "plots: $(ls "$results"/plots | wc -l) in $results/plots" >&2
else
  echo "no gnuplot: no plots (scripts/install-deps.sh bench installs it)" >&2
fi
echo "results: $results/results.md" >&2
if [ "$update_results" -eq 1 ]; then
  cp "$results/results.md" bench/results.md
  echo "bench/results.md updated" >&2
fi
