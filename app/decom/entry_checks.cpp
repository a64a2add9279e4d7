#include "decom/entry_checks.h"

#include <cmath>
#include <limits>

#include "base/numtext.h"

namespace ovix {

EntryCheck checkQuantityEntry(std::string_view text, const std::string& what) {
    EntryCheck c = checkNumericEntry(text, EntryKind::NonNegative, what);
    if (c.accepted() && std::fabs(*c.value) > std::numeric_limits<float>::max())
        return {std::nullopt, (what.empty() ? std::string("This entry") : "\"" + what + "\"") + " cannot take \"" +
                                  std::string(text) + "\": the number is too large.\r\rThe previous value is kept."};
    return c;
}

std::optional<std::string> dataFileTextProblem(std::string_view utf8) {
    for (char c : utf8) {
        if (c == ',') return "Donot use ',' while enetering major head, minor head and any numbers.";
        if (c == '"') return "A text cannot hold a double quote (\").";
        if (c == '\r' || c == '\n') return "A text cannot hold a line break.";
    }
    if (!isLatin1(utf8)) return "A text can hold only Western European (Latin-1) characters.";
    return std::nullopt;
}

}  // namespace ovix
