#pragma once
// Names that the user types and that become folder or file names (library
// type names, case names typed into an input box) must be one harmless path
// component, and the path built from them must stay inside its folder.

#include <optional>
#include <string>
#include <string_view>

namespace ovix {

enum class NameFault {
    None,
    Empty,
    Separator,         // holds "/" or "\"
    DotName,           // "." or ".."
    ControlCharacter,  // a control character
    InvalidText,       // bytes that are not valid text (not UTF-8)
    Comma,
    TooLong,           // more than kMaxNameLength characters
};

inline constexpr int kMaxNameLength = 64;

// The first fault of a typed name (UTF-8), or None when it may be used.
NameFault checkNameComponent(std::string_view name);

// Why a typed name cannot be used, beginning with `what` ("A library
// name"); nothing when it can.
std::optional<std::string> nameProblem(std::string_view name, const std::string& what);

// True when `path`, once "." and ".." parts and links are resolved, lies
// strictly inside `folder`.
bool isInsideFolder(const std::string& folder, const std::string& path);

}  // namespace ovix
