#pragma once
// Checks of an engine call against the engines' limits, and the notes a refused
// call leaves in its trace. A refused call returns zeros: the engines never
// read or write beyond their arrays and never return an undefined value.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine_abi.h"
#include "finance/finance.h"

namespace ovix::engine {

inline constexpr std::string_view kNotComputed = "Not computed: ";

// Collects the first problem found; empty when the call is within its limits.
class LimitCheck {
public:
    // The periods and the consumables every engine takes: construction years
    // within 20; operating years, cooling and decommissioning years (each
    // neither negative nor beyond the limit), the whole yearly series they
    // make, depreciation and repayment within 200; at most 10 consumables.
    // Each period is checked on its own before the series is summed, so a
    // huge period cannot be cancelled by a negative one.
    void periodsAndConsumables(int32_t constructionYears, int32_t operatingYears, int32_t coolingYears,
                               int32_t decomYears, int32_t depreciationYears, int32_t repayYears, int32_t nConsum);
    // A count or period that must not exceed its limit.
    void atMost(std::string_view what, int64_t value, int64_t limit);
    // A year that must lie within [low, high].
    void within(std::string_view what, int64_t value, int64_t low, int64_t high);
    // An array the caller hands over with fewer elements than its count.
    void holds(std::string_view what, std::size_t size, int64_t count);
    void fail(std::string note);

    bool ok() const { return note_.empty(); }
    const std::string& note() const { return note_; }

private:
    std::string note_;
};

// Operating, cooling and decommissioning years: the length of a yearly
// decommissioning series (in 64 bits, so that no sum of periods overflows).
inline int64_t seriesYears(int32_t operating, int32_t cooling, int32_t decom) {
    return int64_t{operating} + cooling + decom;
}

// A count as an array length: 0 for a count of 0 or less.
inline int32_t atLeastZero(int64_t count) { return count > 0 ? static_cast<int32_t>(count) : 0; }

// The results of a core and, when it computed nothing, why.
template <std::size_t N>
struct Outcome {
    std::array<float, N> results{};
    std::string note;  // empty when computed
    bool computed() const { return note.empty(); }
};

// The reason a call is refused before computing: its limit problem, else a tax
// rate of 1 or more (every capital charge is divided by 1 - T); empty otherwise.
std::string refusalBeforeComputing(std::string limitProblem, float taxRate);

bool allFinite(std::span<const float> values);

// What a library's refusal routine tells of a call: the note without its
// "Not computed: " lead; empty when the call computed.
std::string refusalReason(std::string_view note);

// Results that are not all finite become zeros with a note.
template <std::size_t N>
void refuseUnlessFinite(Outcome<N>& out) {
    if (allFinite(out.results)) return;
    out.results.fill(0.0f);
    out.note = std::string(kNotComputed) + "a result is not a finite number";
}

// The note of a call whose energy, cost or discount sums overflow.
inline constexpr std::string_view kSumOverflows =
    "an energy, cost or discount sum is too large to be computed";

// The sums a core forms its results from must all be finite: a cost divided
// by an energy that overflowed would come out as 0, and one divided into an
// overflowed cost as infinity, neither of them a cost. Otherwise the results
// become zeros with a note, and true is returned.
template <std::size_t N>
bool refuseUnlessSumsFinite(Outcome<N>& out, std::initializer_list<float> sums) {
    if (allFinite(std::span<const float>(sums.begin(), sums.size()))) return false;
    out.results.fill(0.0f);
    out.note = std::string(kNotComputed) + std::string(kSumOverflows);
    return true;
}

// A span over a caller's array of count elements; empty for a count of 0 or less.
template <class T>
std::span<const T> elements(const T* first, int32_t count) {
    return count > 0 ? std::span<const T>(first, static_cast<std::size_t>(count)) : std::span<const T>();
}

// The consumables view of a caller's four consumable arrays of count elements.
inline finance::Consumables consumablesOf(const float* initQty, const float* advPeriod, const float* rate,
                                          const float* annualFeed, int32_t count) {
    return {elements(initQty, count), elements(advPeriod, count), elements(rate, count), elements(annualFeed, count)};
}

}  // namespace ovix::engine
