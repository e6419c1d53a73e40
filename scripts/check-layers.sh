#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, lowest first; folders on
# one line share a layer. Tests, benchmarks and fuzz targets sit above every layer and may include any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
layers=(
  "platform"
  "core"
  "services"
  "model"
  "game meta"
  "presentation"
  "ui"
  "assembly"
  "app"
)
ranks=""
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do ranks+="$folder=$i "; done
done

git grep -n -E '^#include "[a-z]+/' -- $(printf '%s/ ' ${layers[*]}) | awk -v ranks="$ranks" '
  BEGIN { n = split(ranks, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); rank[kv[1]] = kv[2] } }
  {
    split($0, parts, ":"); file = parts[1]; from = substr(file, 1, index(file, "/") - 1)
    match($0, /#include "[a-z]+\//); to = substr($0, RSTART + 10, RLENGTH - 11)
    if ((to in rank) && rank[to] + 0 > rank[from] + 0) {
      print file ":" parts[2] ": " from " may not include " to " (" substr($0, index($0, "#include ") + 9) ")"
      bad = 1
    }
  }
  END {
    if (bad) exit 1
    print "layers: every include points down"
  }'
