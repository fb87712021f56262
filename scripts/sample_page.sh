#!/bin/sh
# Makes docs/form540_page1.png, page 1 of the PDF that `ca94 print --pdf` writes for the sample
# return docs/sample_return.json, from the program built in BUILD (default: build).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cmake --install "$build" --prefix "$home" >/dev/null
CA94_HOME="$home" "$home/ca94" import docs/sample_return.json "$home/SAMPLE" >/dev/null
CA94_HOME="$home" "$home/ca94" print --pdf "$home/SAMPLE.CA4" >/dev/null
pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$(find "$home" -name SAMPLE.PDF | head -n 1)" docs/form540_page1
echo "docs/form540_page1.png"
