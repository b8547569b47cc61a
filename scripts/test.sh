#!/bin/sh
# Builds everything and runs every test, checks the Debian package made from that build, then
# runs the tests again under sanitizers, each build in a folder of its own: AddressSanitizer
# with UndefinedBehaviorSanitizer over everything but the window, ThreadSanitizer over the
# core and server tests. Last, the program is built for Windows, window and installer
# included, and tested under Wine. Fails when any test fails. Says how long each step took,
# and the total.
set -eu
cd "$(dirname "$0")/.."

started=$(date +%s)
times=""
# Runs the command after $1, the step's name, and notes how long it took.
step() {
    name=$1
    shift
    echo "== $name"
    step_started=$(date +%s)
    "$@"
    took=$(($(date +%s) - step_started))
    times="$times$(printf '  %-44s %5d s' "$name" "$took")
"
    echo "== $name took $took s"
}
summary() {
    status=$?
    printf 'Step times:\n%s' "$times"
    echo "Total: $(($(date +%s) - started)) s$([ "$status" -eq 0 ] || echo ", failed")"
}
trap summary EXIT

# Configures folder $1 with the options after it (quick when nothing changed, and a changed
# option always counts), then builds targets $2 (all when empty).
build() {
    folder=$1
    targets=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    # shellcheck disable=SC2086
    cmake --build "$folder" ${targets:+--target $targets}
}

# Runs the tests of folder $1 that the ctest options after it select.
run_tests() {
    folder=$1
    shift
    (cd "$folder" && ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@")
}

# The browser drivers and tus-js-client for the tests in Node, at the versions package-lock.json names.
node_modules() {
    for module in playwright-core puppeteer-core selenium-webdriver tus-js-client; do
        [ -d "node_modules/$module" ] || { npm ci --no-audit --no-fund; return; }
    done
}

# Nothing may hang on the caller's locale: names with accents need a UTF-8 one everywhere.
export LC_ALL=C.UTF-8
# A sanitizer's finding fails the test that made it.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizers/leaks.supp:print_suppressions=0"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$(pwd)/tests/sanitizers/threads.supp"

step "Debian packages" ./scripts/deps.sh
step "Node modules" node_modules

step "Build" build build ""
step "Tests" run_tests build
step "Debian package check" ./scripts/check_package.sh build

# The fuzz targets run under AddressSanitizer in the plain build already. The sanitizer build
# leaves the window out: the libraries, the server and the program without a window, with the
# page's main tests in the three browsers against it, leave room in CI's time for Qt for
# Windows. Left out there as well: the slow-client attack, which measures response times; the
# page's private mode and languages, whose server side the server's tests cover; and the zips
# of 4 GiB, whose code the server's tests run on small zips.
step "Build with AddressSanitizer" build build-asan "" -DCMAKE_BUILD_TYPE=Debug -DTANDREL_SANITIZE=address -DTANDREL_FUZZ=OFF \
    -DTANDREL_WITH_QT=OFF
step "Tests with AddressSanitizer" run_tests build-asan \
    -E "^(attack\.slow_clients|browser\.(private|languages)_(chromium|firefox|webkit)|app\.zip_downloads)$"

step "Build with ThreadSanitizer" build build-tsan "core_tests server_tests" -DCMAKE_BUILD_TYPE=Debug \
    -DTANDREL_SANITIZE=thread -DTANDREL_FUZZ=OFF
step "Tests with ThreadSanitizer" run_tests build-tsan -L "^(core|server)$"

step "Windows build and tests under Wine" ./scripts/test-windows.sh
