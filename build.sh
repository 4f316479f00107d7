#!/usr/bin/env bash
# Builds Qindar on Debian and runs it or its tests.
#   ./build.sh run    install what the build needs, build, and start the reader
#   ./build.sh test   install what the build needs, build, and run every test
#   ./build.sh deps   only install the Debian packages the build needs
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev
  libharfbuzz-dev libharfbuzz-bin libfreetype-dev
  libsdl2-dev libsndfile1-dev libpng-dev libjpeg-dev zlib1g-dev
  fonts-hosny-amiri
  python3
  espeak-ng
  xvfb xdotool imagemagick libglib2.0-dev
  cups printer-driver-cups-pdf poppler-utils
)
BUILD_DIR=${QINDAR_BUILD_DIR:-build}

deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  # npm may come with a Node.js of its own; Debian's packages only stand in
  # when there is none.
  command -v npm >/dev/null || missing+=(nodejs npm)
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# The open sources of the mushaf (npm packages pinned by the committed lock
# file), installed into the build folder when the lock file changes.
sources() {
  local dir="$BUILD_DIR/sources" lock=tools/mushafc/sources/package-lock.json
  if [ ! -d "$dir/node_modules" ] || ! cmp -s "$lock" "$dir/package-lock.json"; then
    mkdir -p "$dir"
    cp tools/mushafc/sources/package.json "$lock" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts --omit=optional)
  fi
}

build() {
  sources
  # Warnings are errors only where asked (continuous integration asks).
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINDAR_WERROR="${QINDAR_WERROR:-OFF}"
  cmake --build "$BUILD_DIR"
}

run() {
  # The reader opens on the data folder that the build compiled from the
  # open sources; it reads its data from the folder it starts in.
  local bin
  bin="$(cd "$BUILD_DIR/bin" && pwd)"
  cd "$BUILD_DIR/data" && exec "$bin/qindar" "$@"
}

runtests() {
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
  deps) deps ;;
  run) shift; deps; build; run "$@" ;;
  test) deps; build; runtests ;;
  *) echo "usage: $0 run|test|deps" >&2; exit 2 ;;
esac
