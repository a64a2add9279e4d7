/*
 * Trims the base folder once, then appends program paths with single separators.
 */
#include "platform/program_folder.h"

namespace ovix {

ProgramFolder::ProgramFolder(std::string path) : path_(std::move(path)) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
}

std::string ProgramFolder::resolve(std::string_view programPath) const {
    std::string out = path_;
    // Starts true so that "a" and "\a" both give "<folder>/a".
    bool pendingSeparator = true;
    for (char c : programPath) {
        if (c == '\\' || c == '/') {
            pendingSeparator = true;
            continue;
        }
        if (pendingSeparator && (out.empty() || out.back() != '/')) out += '/';
        pendingSeparator = false;
        out += c;
    }
    // Still pending after a trailing separator, or for an empty path, which adds nothing.
    if (pendingSeparator && !programPath.empty() && (out.empty() || out.back() != '/')) out += '/';
    return out;
}

}  // namespace ovix
