#pragma once
// What a typed numeric entry may be, the same on every grid and box of every
// screen: empty gives 0; otherwise the whole text (blanks around it aside)
// must be one number, so "abc", "12abc", "1,5" and "1.5.2" are refused; so
// is a number the case's 4-byte fields cannot hold (1e39), a negative value
// where the quantity cannot be negative, a share outside 0 .. 100 %, a rate
// outside -100 % .. 100 % and a fraction where the field holds whole numbers
// (2.5 years would otherwise be cut to 2). A refused entry leaves the
// previous value, which the caller keeps and shows again.

#include <optional>
#include <string>
#include <string_view>

#include "base/numtext.h"

namespace ovix {

enum class EntryKind {
    Number,       // any number a 4-byte field holds
    NonNegative,  // costs, capacities, outputs, periods, distances, pressures,
                  // counts
    SharePercent, // a share of a whole typed in per cent (equity and debt
                  // shares, fractions of a cost, weight fractions): 0 .. 100
    // A capacity or availability factor typed in per cent: above 0 up to
    // 100, judged as its 4-byte field holds it: a plant that never runs
    // gives no output, which no estimate takes; an empty entry passes as 0,
    // for the Store's own rule. The NPP holds its factors as fractions (1e-44
    // % is held as 0), the generation plant its own in per cent (1e-44 % is
    // held as 1e-44 and taken; 1e-46 is held as 0).
    FactorAsFraction,
    FactorInPercent,
    TaxPercent,   // a tax rate typed in per cent: 0 up to, not including,
                  // 100, judged as its 4-byte fraction holds it (99.999999
                  // is held as 100 %): no estimate takes a tax of 100 % or
                  // more, nor one below 0
    RatePercent,  // a rate typed in per cent (discount, inflation,
                  // interest): -100 .. 100
    DiscountPercent,  // a discount rate typed in per cent: above -100 up
                      // to 100, judged as its 4-byte fraction holds it
                      // (-99.9999999 is held as -100 %): discounting at
                      // -100 % divides by 1 + rate = 0
    // Whole-number fields: a fraction is refused, and so is a number beyond
    // the 32-bit field that holds it.
    Whole,            // calendar years
    WholeNonNegative, // periods, counts, reference years
    WholeAtLeastOne,  // construction and operating periods: a period of 0
                      // would leave nothing to spread a cost over; an empty
                      // entry is such a 0
};

// True for the kinds whose field holds whole numbers.
bool isWholeKind(EntryKind kind);

struct EntryCheck {
    std::optional<double> value;  // the number taken, when accepted
    std::string problem;          // why it was refused, when not
    bool accepted() const { return value.has_value(); }
};

// Checks a typed entry. `what` names the entry in the refusal ("Discount
// rate %", "Thermal power"); it may be empty. Every refusal ends with
// kPreviousValueKept.
EntryCheck checkNumericEntry(std::string_view text, EntryKind kind, const std::string& what = {});

// What the entry rule refuses in a number a text gave: the one set of
// limits checkNumericEntry applies once the text is read as `v`, for
// figures judged without a text (the estimate's check of a case's values).
enum class EntryValueFault {
    None,
    TooLarge,
    Negative,
    OutsideShare,
    OutsideFactor,
    OutsideRate,
    OutsideDiscount,
    OutsideTax,
    NotWhole,
    NegativeWhole,
    BelowOne
};
EntryValueFault entryValueFault(double v, EntryKind kind);

// True when `text` holds nothing but blanks, tabs and line ends: an empty
// entry, as the rule takes it.
bool isBlankText(std::string_view text);

// True when `v` is a finite number a 4-byte field can hold: the one test of
// every figure typed or computed for such a field.
bool fitsFourBytes(double v);

// The fraction a tax rate (or a discount rate, or a factor) typed in per
// cent is held as: `percent` / 100 in its 4-byte field.
float heldTaxFraction(double percent);

// A capacity or availability factor typed as `percent` as the field of its
// kind holds it: as a fraction (FactorAsFraction) or in per cent
// (FactorInPercent).
float heldFactor(double percent, EntryKind kind);

// A refused figure as a refusal quotes it: its usual text, or, where that
// text reads as a figure that would pass (100 for 100.000012 %), all nine
// significant digits a 4-byte figure holds, so the quote shows why.
template <class Passes>
std::string refusedFigureText(double v, const std::string& usual, Passes passes) {
    constexpr int kFourByteDigits = 9;
    const std::optional<double> read = checkedLeadingNumber(usual);
    if (!read || !passes(*read)) return usual;
    return significantText(v, kFourByteDigits);
}

// The sentence every refusal ends with.
inline constexpr const char* kPreviousValueKept = "The previous value is kept.";

// `problem` ending with kPreviousValueKept, which is added only when the
// problem does not say it already.
std::string withPreviousValueKept(const std::string& problem);

// The title of the box that shows a refusal.
inline constexpr const char* kEntryRefusedTitle = "Invalid entry";

}  // namespace ovix
