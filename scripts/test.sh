#!/usr/bin/env bash
# Builds everything in Release and runs every test.
#   --sanitizers   instead builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
#                  (in build-sanitize) and runs them there.
#   --thread       instead builds the tests that run the instrument on several threads at once
#                  with ThreadSanitizer (in build-tsan) and runs them there.
set -euo pipefail
selection=()
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/install-deps.sh"

if [ "${1:-}" = "--sanitizers" ]; then
    dir="$repo/build-sanitize"
    configure_and_build "$dir" -DGLIMMRA_SANITIZE=ON -DGLIMMRA_PLUGIN_FORMATS=OFF -DGLIMMRA_BUILD_BENCHMARKS=OFF
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = "--thread" ]; then
    dir="$repo/build-tsan"
    configure_and_build "$dir" -DGLIMMRA_SANITIZE_THREAD=ON -DGLIMMRA_PLUGIN_FORMATS=OFF -DGLIMMRA_BUILD_BENCHMARKS=OFF \
        -- glimmra_host_check glimmra_thread_tests
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    selection=(-R '^(HostCheck|ProcessorLifetime)\.')
else
    dir="$repo/build"
    configure_and_build "$dir"
fi

# Editor tests need a display; a virtual one serves on headless machines.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    runner=(xvfb-run -a)
fi

"${runner[@]}" ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${selection[@]}"
