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
#   screens                             + legacy, platform/qt: what the
#                                       screens and the shell share
#   <folder>/ui (the screens)           + screens, each other
#   shell                               + the screens
#   main.cpp                            anything
# Below app/screens nothing includes Qt or the Prompter (platform/qt
# implements it): they report through the message sink.
# One grep over the tree and one awk program, so the check takes a moment.
set -u
app="${1:-$(dirname "$0")/../app}"
cd "$app" || exit 2

awk '
function rank(p) {  # the layer of a path relative to app/
    if (p ~ /^platform\/qt\//) return 1
    if (p ~ /^(base|platform)\//) return 0
    if (p ~ /^model\//) return 2
    if (p ~ /^[^\/]+\/ui\//) return 8
    if (p ~ /^shell\//) return 9
    if (p == "main.cpp") return 10
    if (p ~ /^screens\//) return 7
    if (p ~ /^(technical|capital|fuel|om|decom)\//) return 3
    if (p ~ /^files\//) return 4
    if (p ~ /^calc\//) return 5
    if (p ~ /^legacy\//) return 6
    return 99
}
function fault(msg) { print msg; faults++ }
FNR == NR { sub(/^\.\//, ""); exists[$0] = 1; next }
{
    # ./dir/file.cpp:   #include "x/y.h"
    colon = index($0, ":")
    src = substr($0, 3, colon - 3)
    line = substr($0, colon + 1)
    own = rank(src)
    if (match(line, /<Q/)) {
        if (own < 7 && src !~ /^platform\/qt\// && !(src in qt)) {
            qt[src] = 1
            fault(src " includes Qt below the screens")
        }
        next
    }
    if (!match(line, /"[^"]+"/)) next
    inc = substr(line, RSTART + 1, RLENGTH - 2)
    if (inc !~ /\// || !(inc in exists)) next  # not a header of app/
    ok = rank(inc) <= own
    if (own < 7 && src !~ /^platform\/qt\//) {
        # The Qt platform layer and the Prompter serve the screens alone.
        if (inc ~ /^platform\/qt\// || inc == "platform/prompter.h") ok = 0
    }
    if (!ok) fault(src " includes " inc " (a layer above it)")
}
END {
    if (faults) {
        print faults " include(s) point up the layers"
        exit 1
    }
    print "layers: every include points down"
}
' <(find . \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) -type f) \
  <(grep -rE --include='*.h' --include='*.cpp' --include='*.in' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' . | sort)
