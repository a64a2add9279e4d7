#include "base/entry_rules.h"

#include "base/numtext.h"

namespace ovix {

namespace {

bool isBlankText(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

std::string named(const std::string& what) { return what.empty() ? std::string("This entry") : "\"" + what + "\""; }

}  // namespace

EntryCheck checkNumericEntry(std::string_view text, EntryKind kind, const std::string& what) {
    if (isBlankText(text)) return {0.0, {}};
    const auto v = checkedLeadingNumber(text);
    const std::string typed = "\"" + std::string(text) + "\"";
    if (!v)
        return {std::nullopt, typed + " is not a number " + (what.empty() ? std::string("this entry") : "\"" + what + "\"") +
                                  " can take.\r\rPlease enter a number. The previous value is kept."};
    if (kind == EntryKind::NonNegative && *v < 0)
        return {std::nullopt, named(what) + " cannot be negative (" + typed +
                                  ").\r\rPlease enter zero or a positive number. The previous value is kept."};
    if (kind == EntryKind::RatePercent && (*v < -100 || *v > 100))
        return {std::nullopt, named(what) + " must lie between -100 % and 100 % (" + typed +
                                  ").\r\rThe previous value is kept."};
    return {*v, {}};
}

}  // namespace ovix
