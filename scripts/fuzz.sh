#!/usr/bin/env bash
# Coverage-guided fuzzing with libFuzzer. Builds the fuzz targets (tests/fuzz) with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz, runs each for a bounded time on a
# scratch copy of its seeds and known reproducers, prints how many inputs each ran, and fails
# when any target found a crash, a hang, a leak or a broken check. The input that did it is left
# under build-fuzz/fuzz-findings/<target>/; copied to tests/fuzz/regressions/<target>/, it runs
# as a test of the normal builds from then on.
#   scripts/fuzz.sh [seconds-per-target]     (default 75; up to nproc targets run at once)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-75}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [seconds-per-target]" >&2
    exit 2
fi

# target, longest input in bytes, dictionary
targets=(
    "state_block   16384 state.dict"
    "user_preset   16384 xml.dict"
    "midi_file      4096 midi.dict"
    "processor_ops  2048 -"
)

"$repo/scripts/install-deps.sh" --fuzz

dir="$repo/build-fuzz"
names=()
for entry in "${targets[@]}"; do
    read -r name _ <<<"$entry"
    names+=("glimmra_fuzz_$name")
done
configure_and_build "$dir" -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 -DGLIMMRA_FUZZ=ON -- "${names[@]}"

fuzz_dir="$repo/tests/fuzz"
work="$dir/fuzz-work"
findings="$dir/fuzz-findings"
rm -rf "$work" "$findings"
mkdir -p "$work" "$findings"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ -x /usr/lib/llvm-19/bin/llvm-symbolizer ]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-19/bin/llvm-symbolizer
fi

run_target() {
    local name="$1" max_len="$2" dict="$3"
    local corpus="$work/$name/corpus"
    mkdir -p "$corpus" "$findings/$name"
    cp "$fuzz_dir/corpus/$name/"* "$corpus/"
    if [ -d "$fuzz_dir/regressions/$name" ]; then
        cp "$fuzz_dir/regressions/$name/"* "$corpus/" 2>/dev/null || true
    fi

    local options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=25 -rss_limit_mb=2560
                   -print_final_stats=1 -artifact_prefix="$findings/$name/")
    if [ "$dict" != "-" ]; then options+=(-dict="$fuzz_dir/$dict"); fi

    # Inputs the fuzzer adds go to the scratch corpus; the committed one stays as it is.
    local status=0
    (cd "$work/$name" && "$dir/tests/fuzz/glimmra_fuzz_$name" "${options[@]}" "$corpus" >"$work/$name.log" 2>&1) || status=$?
    echo "$status" >"$work/$name.status"
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each"
for entry in "${targets[@]}"; do
    read -r name max_len dict <<<"$entry"
    # No more targets at once than there are cores.
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run_target "$name" "$max_len" "$dict" &
done
wait

failed=0
results=()
for entry in "${targets[@]}"; do
    read -r name _ <<<"$entry"
    if [ "$(cat "$work/$name.status" 2>/dev/null)" = "0" ]; then results+=("ok"); else results+=("FAILED"); failed=1; fi
done

printf '\n%-15s %12s %10s  %s\n' "target" "executions" "corpus" "result"
for i in "${!targets[@]}"; do
    read -r name _ <<<"${targets[$i]}"
    log="$work/$name.log"
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    units="$(find "$work/$name/corpus" -type f | wc -l)"
    printf '%-15s %12s %10s  %s\n' "$name" "${executions:-?}" "$units" "${results[$i]}"
done

if ((failed)); then
    for i in "${!targets[@]}"; do
        read -r name _ <<<"${targets[$i]}"
        [ "${results[$i]}" = "ok" ] && continue
        echo
        echo "=== $name: last lines of $work/$name.log"
        tail -n 60 "$work/$name.log"
        for reproducer in "$findings/$name"/*; do
            [ -e "$reproducer" ] && echo "reproducer: $reproducer"
        done
    done
    echo
    echo "Fuzzing found a fault. Rerun an input with: build-fuzz/tests/fuzz/glimmra_fuzz_<target> <reproducer>;"
    echo "copy it to tests/fuzz/regressions/<target>/ so that it stays a test."
    exit 1
fi
