#!/bin/sh
# Builds everything and runs every test, checks the Debian package made from that build, then
# runs the tests again under sanitizers, each build in a folder of its own: AddressSanitizer
# with UndefinedBehaviorSanitizer over the whole suite, ThreadSanitizer over the core and
# server tests. Last, the libraries below the window are built for Windows and tested under
# Wine. Fails when any test fails.
set -eu
cd "$(dirname "$0")/.."

# Builds targets $2 (all when empty) into folder $1, configured with the options after them,
# and says how long that took.
build() {
    folder=$1
    targets=$2
    shift 2
    started=$(date +%s)
    [ -f "$folder/CMakeCache.txt" ] || cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    # shellcheck disable=SC2086
    cmake --build "$folder" ${targets:+--target $targets}
    echo "Build of $folder took $(($(date +%s) - started)) s"
}

# Runs the tests of folder $1 that the ctest options after it select.
run_tests() {
    folder=$1
    shift
    echo "Tests in $folder:"
    (cd "$folder" && ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@")
}

./scripts/deps.sh
# The browser drivers and tus-js-client for the tests in Node, at the versions package-lock.json names.
for module in playwright-core puppeteer-core selenium-webdriver tus-js-client; do
    [ -d "node_modules/$module" ] || { npm ci --no-audit --no-fund; break; }
done

# A sanitizer's finding fails the test that made it.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizers/leaks.supp:print_suppressions=0"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

build build ""
run_tests build
./scripts/check_package.sh build

# The fuzz targets run under AddressSanitizer in the plain build already.
build build-asan "" -DCMAKE_BUILD_TYPE=Debug -DTANDREL_SANITIZE=address -DTANDREL_FUZZ=OFF
run_tests build-asan

build build-tsan "core_tests server_tests" -DCMAKE_BUILD_TYPE=Debug -DTANDREL_SANITIZE=thread -DTANDREL_FUZZ=OFF
run_tests build-tsan -L "^(core|server)$"

./scripts/test-windows.sh
