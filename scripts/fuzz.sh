#!/usr/bin/env bash
# Runs the fuzz targets (the section library loader, the units layer, then the readers of pictures,
# material files, table text files, jobs and members files) under libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time each, starting from copies of the stored seed
# corpora.
# Exits non-zero when the fuzzer finds a crash or a failed check; the input that caused it is
# left in build-fuzz/. FUZZ_SECONDS sets the time of the library loader (default 60);
# READER_FUZZ_SECONDS that of each of the other readers (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
reader_seconds="${READER_FUZZ_SECONDS:-20}"
build=build-fuzz

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVEX_FUZZ=ON -DORVEX_CORE_ONLY=ON -DORVEX_BENCH=OFF -DORVEX_WERROR=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target profile_lib_fuzz units_fuzz \
    bitmap_fuzz material_fuzz table_text_fuzz job_fuzz members_fuzz

# fuzz TARGET SECONDS: runs one target over a copy of its seed corpus
fuzz() {
    local corpus
    corpus=$(mktemp -d)
    cp "tests/fuzz/corpus/$1"/* "$corpus"/
    "$build/bin/$1_fuzz" -max_total_time="$2" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build"/ "$corpus" || { rm -rf "$corpus"; return 1; }
    rm -rf "$corpus"
}

fuzz profile_lib "$seconds"
fuzz units 20
for reader in bitmap material table_text job members; do
    fuzz "$reader" "$reader_seconds"
done
