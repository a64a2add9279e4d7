#!/usr/bin/env bash
# Fails when a file of app/ includes a header of a layer above its own.
# From the ground up:
#   base, platform (the interfaces)     use nothing above themselves
#   platform/qt                         base, platform
#   model                               base, platform
#   technical capital fuel om decom     + model, each other
#   files                               + the calculation folders
#   calc                                + files
#   legacy                              + calc
#   screens (<folder>/ui, shell, main)  anything
# Below the screens nothing includes Qt or the Prompter (platform/qt
# implements it): they report through the message sink.
set -u
app="${1:-$(dirname "$0")/../app}"
cd "$app" || exit 2

rank_of() {  # the layer of a path relative to app/
    case "$1" in
        base/*) echo 0 ;;
        platform/qt/*) echo 1 ;;
        platform/*) echo 0 ;;
        model/*) echo 2 ;;
        */ui/*|shell/*|main.cpp) echo 7 ;;
        technical/*|capital/*|fuel/*|om/*|decom/*) echo 3 ;;
        files/*) echo 4 ;;
        calc/*) echo 5 ;;
        legacy/*) echo 6 ;;
        *) echo 99 ;;
    esac
}

faults=0
while IFS= read -r file; do
    src="${file#./}"
    own=$(rank_of "$src")
    while IFS= read -r line; do
        inc=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
        [[ "$inc" == */* ]] || continue
        [[ -e "$inc" ]] || continue  # not a header of app/
        theirs=$(rank_of "$inc")
        ok=1
        if (( own < 7 )); then
            (( theirs > own )) && ok=0
            # The Qt platform layer serves the screens alone.
            [[ "$inc" == platform/qt/* && "$src" != platform/qt/* ]] && ok=0
            [[ "$inc" == platform/prompter.h && "$src" != platform/qt/* ]] && ok=0
        fi
        if (( ! ok )); then
            echo "$src includes $inc (a layer above it)"
            faults=$((faults + 1))
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src")
    if (( own < 7 )) && [[ "$src" != platform/qt/* ]] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$src"; then
        echo "$src includes Qt below the screens"
        faults=$((faults + 1))
    fi
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.in' | sort)

if (( faults )); then
    echo "$faults include(s) point up the layers"
    exit 1
fi
echo "layers: every include points down"
