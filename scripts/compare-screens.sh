#!/usr/bin/env bash
# Compares two folders of window pictures (build/tools/brisvola_window_screens) pixel by pixel:
# prints each picture that differs with the number of pixels that differ (or that it is missing
# from one side) and fails when any does. Needs ImageMagick's compare (scripts/install-deps.sh).
#   bash scripts/compare-screens.sh /tmp/before /tmp/after
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 BEFORE AFTER" >&2
  exit 2
fi
before=$1 after=$2
differ=0 same=0
while IFS= read -r name; do
  if [[ ! -f "$before/$name" ]]; then
    echo "$name: only in $after"
    differ=$((differ + 1))
  elif [[ ! -f "$after/$name" ]]; then
    echo "$name: only in $before"
    differ=$((differ + 1))
  else
    # AE: the count of pixels that differ; compare exits 1 when they differ, 2 on trouble.
    pixels=$(compare -metric AE "$before/$name" "$after/$name" null: 2>&1 || true)
    if [[ "$pixels" == "0" ]]; then
      same=$((same + 1))
    else
      echo "$name: $pixels pixels differ"
      differ=$((differ + 1))
    fi
  fi
done < <( (cd "$before" && ls -1 -- *.png; cd "$after" && ls -1 -- *.png) 2>/dev/null | sort -u)
echo "$same pictures the same, $differ different"
((differ == 0))
