#!/usr/bin/env bash
# Builds and runs every test. BUILD_DIR picks the build folder; SANITIZE=1
# builds with the address and undefined-behaviour sanitizers, a real converted
# to an integer that cannot hold it included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
flags=()
if [ "${SANITIZE:-0}" = 1 ]; then
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTARVIX_BENCH=OFF
         "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow"
         "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined,float-cast-overflow")
  export ASAN_OPTIONS=detect_leaks=0
else
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
