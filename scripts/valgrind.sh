#!/usr/bin/env bash
# Runs every behaviour test (each ctest test without the e2e label, with its
# own environment) under memcheck on the normal build.
# Fails on any memory error or definitely lost block; each test's report is
# kept in build/valgrind/NAME.log. The tests run side by side.
# Usage: scripts/valgrind.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" valgrind jq

preset=default
[ -n "${CI:-}" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null

logs=build/valgrind
rm -rf "$logs"
mkdir -p "$logs"
memcheck=(valgrind --tool=memcheck --error-exitcode=1 --errors-for-leak-kinds=definite --leak-check=full
          --suppressions="$PWD/tests/valgrind.supp" --num-callers=30)

# run_test JSON: one test as ctest lists it, run in its working directory
# with its environment; the report goes to its log.
run_test() {
    local name dir command=() environment=()
    name=$(jq -r .name <<<"$1")
    dir=$(jq -r '.properties[]? | select(.name == "WORKING_DIRECTORY") | .value' <<<"$1")
    mapfile -t command < <(jq -r '.command[]' <<<"$1")
    mapfile -t environment < <(jq -r '.properties[]? | select(.name == "ENVIRONMENT") | .value[]' <<<"$1")
    if (cd "${dir:-.}" && env "${environment[@]}" "${memcheck[@]}" "${command[@]}") >"$logs/$name.log" 2>&1; then
        echo "pass  $name"
    else
        echo "FAIL  $name (see $logs/$name.log)"
        return 1
    fi
}

# A few random games are enough here: each of the eight random play entries
# plays this many, where the normal run plays a thousand in all.
export TAMBLEWICK_RANDOM_GAMES=3

start=$SECONDS
mapfile -t tests < <(ctest --test-dir build --show-only=json-v1 -LE e2e | jq -c '.tests[]')
[ ${#tests[@]} -gt 0 ] || { echo "no behaviour tests found" >&2; exit 1; }
pids=()
for test in "${tests[@]}"; do
    run_test "$test" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
echo "memcheck took $((SECONDS - start)) s"
echo "memcheck: $((${#tests[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
