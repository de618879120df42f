#!/usr/bin/env bash
# Installs what is needed and checks that every C++ source and header under src/, tests/, bench/,
# fuzz/ and tools/ is formatted as the repository's .clang-format says. Lists the files that are
# not and fails; `clang-format -i FILE` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) |
  LC_ALL=C sort)
# One clang-format per file, so that each file that fails is named once.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format --dry-run --Werror "$1" >/dev/null 2>&1 ||
    echo "$1"' sh | LC_ALL=C sort)

if ((${#unformatted[@]})); then
  echo "Not formatted as .clang-format says (${#unformatted[@]} of ${#files[@]} files):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
