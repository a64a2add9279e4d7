/*
 * Builds a help page's path as text, without checking that it exists.
 */
#include "platform/help.h"

#include "platform/file_system.h"

namespace ovix {

std::string helpPagePath(const std::string& programFolder, int context) {
    return fs::join(fs::join(programFolder, "help"), std::to_string(context) + ".html");
}

}  // namespace ovix
