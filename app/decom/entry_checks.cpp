/*
 * Decides whether a typed number or text is accepted: numbers follow the shared non-negative rule,
 * texts are scanned for separators before their character range is checked.
 */
#include "decom/entry_checks.h"

#include "base/numtext.h"

namespace ovix {

EntryCheck checkQuantityEntry(std::string_view text, const std::string& what) {
    return checkNumericEntry(text, EntryKind::NonNegative, what);
}

std::optional<std::string> dataFileTextProblem(std::string_view utf8, const char* commaProblem) {
    // Bytes suffice here: in UTF-8 no ASCII character occurs inside a longer sequence.
    for (char c : utf8) {
        if (c == ',') return std::string(commaProblem);
        if (c == '"') return "A text cannot hold a double quote (\").";
        if (c == '\r' || c == '\n') return "A text cannot hold a line break.";
    }
    if (!isLatin1(utf8)) return "A text can hold only Western European (Latin-1) characters.";
    return std::nullopt;
}

}  // namespace ovix
