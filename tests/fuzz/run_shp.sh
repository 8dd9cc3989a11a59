#!/bin/sh
# Fuzzes the picture readers (SHP, PAL, PCX) with libFuzzer and AddressSanitizer, by hand:
#   tests/fuzz/run_shp.sh [SECONDS] [more libFuzzer options]
# Needs clang (apt-get install -y clang). Builds into build/fuzz-shp, starts from a few
# generated pictures in its corpus folder and stops after SECONDS (default 300); a crash leaves
# its input in build/fuzz-shp/crash-*.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz-shp"
seconds=${1:-300}
[ $# -gt 0 ] && shift
mkdir -p "$out/corpus"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" -I"$root/tests" \
  "$root/tests/fuzz/shp_fuzz.cpp" \
  "$root/src/gamedata/shp.cpp" "$root/src/gamedata/palette.cpp" "$root/src/gamedata/pcx.cpp" \
  -o "$out/shp_fuzz"

clang++ -std=c++20 -O1 -I"$root/src" -I"$root/tests" \
  "$root/tests/fuzz/shp_seeds.cpp" -o "$out/shp_seeds"
"$out/shp_seeds" "$out/corpus"

cd "$out"
exec ./shp_fuzz -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=1024 "$@" corpus
