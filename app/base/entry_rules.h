#pragma once
// What a typed numeric entry may be, the same on every grid and box: empty
// gives 0 and "12abc" gives 12 (the leading number), but a text with no
// leading number, a number out of range, a negative value where the quantity
// cannot be negative and a rate outside -100 % .. 100 % are refused, so the
// caller keeps (and shows again) the previous value.

#include <optional>
#include <string>
#include <string_view>

namespace ovix {

enum class EntryKind {
    Number,       // any finite number
    NonNegative,  // costs, shares and percentages of cost, capacities, outputs,
                  // periods, distances, pressures, counts
    RatePercent,  // a rate typed in per cent (discount, inflation, interest,
                  // tax): -100 .. 100
};

struct EntryCheck {
    std::optional<double> value;  // the number taken, when accepted
    std::string problem;          // why it was refused, when not
    bool accepted() const { return value.has_value(); }
};

// Checks a typed entry. `what` names the entry in the refusal ("Discount
// rate %", "Thermal power"); it may be empty.
EntryCheck checkNumericEntry(std::string_view text, EntryKind kind, const std::string& what = {});

// The title of the box that shows a refusal.
inline constexpr const char* kEntryRefusedTitle = "Invalid entry";

}  // namespace ovix
