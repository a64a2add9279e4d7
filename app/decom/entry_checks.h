#pragma once
// The checks a typed entry of the decommissioning, consumables and
// by-products screens passes when it is accepted: a number (cost, quantity,
// percentage, period) must be one a 4-byte field can hold and may not be
// negative; a text that goes into a data file may not hold what the file
// format cannot (a comma, a double quote, a line break, a character outside
// Latin-1). A refusal says why; the caller keeps and shows the previous text.

#include <optional>
#include <string>
#include <string_view>

#include "base/entry_rules.h"

namespace ovix {

// checkNumericEntry for a non-negative quantity, also refusing values a
// 4-byte real cannot hold.
EntryCheck checkQuantityEntry(std::string_view text, const std::string& what);

// The comma refusal of the decommissioning screen, in the words of the note
// that screen shows.
inline constexpr const char* kHeadCommaProblem =
    "Donot use ',' while enetering major head, minor head and any numbers.";

// Why the text cannot go into a data file, or nothing when it can. A comma
// is refused with `commaProblem`, the words of the screen it was typed on.
std::optional<std::string> dataFileTextProblem(std::string_view utf8,
                                               const char* commaProblem = kHeadCommaProblem);

}  // namespace ovix
