/*
 * Decides whether a call is refused and in what words. LimitCheck gathers the outcome of the
 * checks on counts and periods, the free functions add the tax rate and the test for finite
 * values, and an empty text means there is no objection throughout.
 */
#include "support/engine_limits.h"

#include <cmath>

namespace ovix::engine {

// The first problem wins, so the order of the checks decides which one is reported. The lead is
// added here, which makes the note non-empty, and ok() false, even for an empty text.
void LimitCheck::fail(std::string note) {
    if (note_.empty()) note_ = std::string(kNotComputed) + note;
}

void LimitCheck::periodsAndConsumables(int32_t constructionYears, int32_t operatingYears, int32_t coolingYears,
                                       int32_t decomYears, int32_t depreciationYears, int32_t repayYears,
                                       int32_t nConsum) {
    atMost("Construction period", constructionYears, kMaxConstructionYears);
    atMost("Operating period", operatingYears, kMaxYears);
    within("Cooling period", coolingYears, 0, kMaxYears);
    within("Decommissioning period", decomYears, 0, kMaxYears);
    if (!ok()) return;
    // Periods that each pass can still be too long together: 150, 30 and 30 years make 210, beyond
    // 200.
    atMost("Operating, cooling and decommissioning years", seriesYears(operatingYears, coolingYears, decomYears),
           kMaxYears);
    atMost("Depreciation period", depreciationYears, kMaxYears);
    atMost("Repayment period", repayYears, kMaxYears);
    atMost("Number of consumables", nConsum, kMaxItems);
}

// Bounds only from above: zero and negative values pass, and elements() turns such counts into
// empty spans.
void LimitCheck::atMost(std::string_view what, int64_t value, int64_t limit) {
    if (value > limit) {
        fail(std::string(what) + " " + std::to_string(value) + " is beyond the engine's limit of " +
             std::to_string(limit));
    }
}

void LimitCheck::within(std::string_view what, int64_t value, int64_t low, int64_t high) {
    if (value < low || value > high) {
        fail(std::string(what) + " " + std::to_string(value) + " is outside the engine's years " +
             std::to_string(low) + " to " + std::to_string(high));
    }
}

// An array longer than its count passes, and a count of 0 or less asks for no elements at all.
void LimitCheck::holds(std::string_view what, std::size_t size, int64_t count) {
    if (count > 0 && static_cast<int64_t>(size) < count) {
        fail(std::string(what) + " holds " + std::to_string(size) + " elements, fewer than its count " +
             std::to_string(count));
    }
}

std::string refusalBeforeComputing(std::string limitProblem, float taxRate) {
    if (!limitProblem.empty()) return limitProblem;
    // Written as a negated comparison so that a NaN tax rate is refused too; taxRate >= 1.0f would
    // let it through.
    if (!(taxRate < 1.0f)) return std::string(kNotComputed) + "the tax rate is 100 % or more";
    return {};
}

bool allFinite(std::span<const float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

std::string refusalReason(std::string_view note) {
    if (note.starts_with(kNotComputed)) note.remove_prefix(kNotComputed.size());
    return std::string(note);
}

}  // namespace ovix::engine
