/*
 * Turns the text of a typed entry into a number or a refusal the user can read. checkNumericEntry
 * settles blank text first, has the numtext functions read the rest, and then words whatever fault
 * entryValueFault reports. entryValueFault sees a number and a kind but no text. Where narrowing
 * to 4 bytes can carry a figure onto a forbidden limit, that limit is tested on the held value
 * from heldTaxFraction or heldFactor, the other end on the number as typed. No state is kept
 * between calls.
 */
#include "base/entry_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/numtext.h"

namespace ovix {

bool isBlankText(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

namespace {

std::string named(const std::string& what) { return what.empty() ? std::string("This entry") : "\"" + what + "\""; }

// The empty value is what makes accepted() false, so a refusal cannot be taken for an entry of 0.
EntryCheck refused(std::string problem) { return {std::nullopt, withPreviousValueKept(problem)}; }

}  // namespace

bool isWholeKind(EntryKind kind) {
    return kind == EntryKind::Whole || kind == EntryKind::WholeNonNegative || kind == EntryKind::WholeAtLeastOne;
}

// There is no lower bound on the magnitude: 1e-46 passes here and becomes 0 once narrowed, which
// is why the factor kinds also look at the held value.
bool fitsFourBytes(double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Divides in 8 bytes and narrows once, at the end. 99.999999 gives 0.99999999, whose nearest
// 4-byte value is 1.
float heldTaxFraction(double percent) { return static_cast<float>(percent / 100.0); }

float heldFactor(double percent, EntryKind kind) {
    return kind == EntryKind::FactorAsFraction ? heldTaxFraction(percent) : static_cast<float>(percent);
}

namespace {

bool isFactorKind(EntryKind kind) { return kind == EntryKind::FactorAsFraction || kind == EntryKind::FactorInPercent; }

}  // namespace

// Finding the sentence anywhere in the problem makes a second pass harmless. An empty problem
// yields the sentence alone, without the blank line in front.
std::string withPreviousValueKept(const std::string& problem) {
    if (problem.find(kPreviousValueKept) != std::string::npos) return problem;
    if (problem.empty()) return kPreviousValueKept;
    return problem + "\r\r" + kPreviousValueKept;
}

// The size test comes first because NaN would slip through comparisons such as v < 0. A kind named
// by none of the tests, such as Number, has no other limit.
EntryValueFault entryValueFault(double v, EntryKind kind) {
    if (!fitsFourBytes(v)) return EntryValueFault::TooLarge;
    if (kind == EntryKind::NonNegative && v < 0) return EntryValueFault::Negative;
    if (kind == EntryKind::SharePercent && (v < 0 || v > 100)) return EntryValueFault::OutsideShare;
    // The upper end is judged on v as typed: 100.0000001 is refused although 4 bytes would hold it
    // as 100.
    if (isFactorKind(kind) && (!(heldFactor(v, kind) > 0.0f) || v > 100)) return EntryValueFault::OutsideFactor;
    if (kind == EntryKind::RatePercent && (v < -100 || v > 100)) return EntryValueFault::OutsideRate;
    if (kind == EntryKind::DiscountPercent && (!(heldTaxFraction(v) > -1.0f) || v > 100))
        return EntryValueFault::OutsideDiscount;
    if (kind == EntryKind::TaxPercent && (v < 0 || !(heldTaxFraction(v) < 1.0f))) return EntryValueFault::OutsideTax;
    if (isWholeKind(kind)) {
        // Tested before the range and the sign, so -0.5 is reported as not whole rather than as
        // negative.
        if (v != std::floor(v)) return EntryValueFault::NotWhole;
        // 3000000000 is whole and fits a 4-byte real, yet lies beyond 2147483647, so it needs this
        // second size test.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return EntryValueFault::TooLarge;
        if (kind == EntryKind::WholeNonNegative && v < 0) return EntryValueFault::NegativeWhole;
        if (kind == EntryKind::WholeAtLeastOne && v < 1) return EntryValueFault::BelowOne;
    }
    return EntryValueFault::None;
}

EntryCheck checkNumericEntry(std::string_view text, EntryKind kind, const std::string& what) {
    if (isBlankText(text)) {
        if (kind == EntryKind::WholeAtLeastOne)
            return refused(named(what) + " must be at least 1.\r\rPlease enter a whole number of 1 or more.");
        // Blank text returns before any limit is applied, so an empty factor passes as 0 while a
        // typed 0 is refused.
        return {0.0, {}};
    }
    const std::string typed = "\"" + std::string(text) + "\"";
    // Two conditions meet here: "12abc" fails the first for its trailing letters, 1e400 the second
    // for its size. The test below tells them apart again to choose the message.
    const auto v = isWholeTextNumber(text) ? checkedLeadingNumber(text) : std::nullopt;
    if (!v) {
        // A number too large even for 8 bytes is still a number to the user.
        if (isWholeTextNumber(text)) return refused(typed + " is too large for " + named(what) + ".");
        return refused(typed + " is not a number " + (what.empty() ? std::string("this entry") : "\"" + what + "\"") +
                       " can take.\r\rPlease enter a number, with \".\" as decimal symbol.");
    }
    switch (entryValueFault(*v, kind)) {
        case EntryValueFault::None: break;
        // Besides 1e39, a whole-number kind gets here with 3000000000.
        case EntryValueFault::TooLarge: return refused(typed + " is too large for " + named(what) + ".");
        case EntryValueFault::Negative:
            return refused(named(what) + " cannot be negative (" + typed + ").\r\rPlease enter zero or a positive number.");
        case EntryValueFault::OutsideShare:
            return refused(named(what) + " must lie between 0 % and 100 % (" + typed + ").");
        case EntryValueFault::OutsideFactor:
            // A figure above 0 that its field holds as 0 % says so; within
            // the range, only such a figure is refused.
            return refused(named(what) + " must lie above 0 % and at most 100 % (" + typed +
                           (*v > 0 && *v <= 100 ? " is held as 0 %" : "") + ").");
        case EntryValueFault::OutsideRate:
            return refused(named(what) + " must lie between -100 % and 100 % (" + typed + ").");
        case EntryValueFault::OutsideDiscount:
            // A figure above -100 that its field holds as -100 % says so.
            return refused(named(what) + " must lie above -100 % and at most 100 % (" + typed +
                           (*v > -100 && *v <= 100 ? " is held as -100 %" : "") + ").");
        case EntryValueFault::OutsideTax:
            // A figure below 100 that its field holds as 100 % says so, or
            // the refusal would read as a contradiction.
            return refused(named(what) + " must be 0 % or more and less than 100 % (" + typed +
                           (*v >= 0 && *v < 100 ? " is held as 100 %" : "") + ").");
        case EntryValueFault::NotWhole:
            return refused(named(what) + " takes whole numbers only (" + typed + ").\r\rPlease enter a whole number.");
        case EntryValueFault::NegativeWhole:
            return refused(named(what) + " cannot be negative (" + typed +
                           ").\r\rPlease enter zero or a positive whole number.");
        case EntryValueFault::BelowOne:
            return refused(named(what) + " must be at least 1 (" + typed + ").\r\rPlease enter a whole number of 1 or more.");
    }
    // Hands back the 8-byte number as read; narrowing it is left to the caller.
    return {*v, {}};
}

}  // namespace ovix
