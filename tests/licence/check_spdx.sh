#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file of the checkout names the game's licence in its first line
# (after a shebang line): C++ files with "//", CMake files, shell and scenario scripts with "#".
# The files are those git tracks or would track (new files not yet added count too).
#
# Usage: check_spdx.sh SOURCE_DIR
# Exit status: 0 passed, 1 a file lacks the line, 77 skipped (not a git checkout, or no git).
set -euo pipefail

readonly SKIP=77
readonly IDENTIFIER="SPDX-License-Identifier: GPL-3.0-or-later"
if (($# != 1)); then
    echo "usage: $0 SOURCE_DIR" >&2
    exit 2
fi
source=$1

if ! command -v git >/dev/null || ! git -C "$source" rev-parse --is-inside-work-tree \
    >/dev/null 2>&1; then
    echo "SKIPPED: $source is not a git checkout, so its source files are not known"
    exit $SKIP
fi

missing=()
checked=0
while IFS= read -r -d '' file; do
    path="$source/$file"
    [[ -f $path ]] || continue  # deleted in the work tree, not yet in the index
    case $file in
        *.cpp | *.h) expected="// $IDENTIFIER" ;;
        *) expected="# $IDENTIFIER" ;;
    esac
    first=$(head -n 2 "$path")
    line=${first%%$'\n'*}
    if [[ $line == '#!'* ]]; then
        line=${first#*$'\n'}
    fi
    checked=$((checked + 1))
    [[ $line == "$expected" ]] || missing+=("$file")
done < <(git -C "$source" ls-files -z --cached --others --exclude-standard -- \
    '*.cpp' '*.h' '*.cmake' '*CMakeLists.txt' '*.sh' '*.scn' .ci/run | sort -zu)

if ((${#missing[@]})); then
    echo "FAILED: ${#missing[@]} of $checked source files do not start with the licence line"
    echo "(\"// $IDENTIFIER\" in C++, \"# $IDENTIFIER\" elsewhere, after any shebang line):"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "PASSED: all $checked source files name GPL-3.0-or-later"
