#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed reader from
# a folder that holds no data, as a user starts it from the menu: it must
# find the installed data and show the first pages.
#   installed_reader_under_xvfb.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
build=$1
shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/qindar share/qindar/Pages.qdf share/applications/qindar.desktop share/icons/hicolor/scalable/apps/qindar.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
"$here/first_page_under_xvfb.sh" "$prefix/bin/qindar" "$elsewhere" $shot
