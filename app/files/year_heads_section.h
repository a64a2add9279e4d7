#pragma once
// The year-wise head table as the O&M and decommissioning sections file it:
// the year count, then for each year its head count and for each head its
// description and its money columns (one, or five for the NPP: whole plant,
// then the four utilities). Year totals are not filed; the reader rebuilds
// them column by column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/decom_cost.h"
#include "model/facility.h"
#include "model/om_cost.h"
#include "files/section_text.h"

namespace ovix {

template <bool Const>
struct YearHeadView {
    template <class T>
    using Ref = std::conditional_t<Const, const T, T>;
    Ref<std::int32_t>& years;
    Ref<Table<std::int32_t, kMaxOMYears>>& heads;
    Ref<YearHeadText>& desc;
    std::array<Ref<YearHeadTable>*, 5> cost;  // column 0 the facility, 1..4 the NPP's utilities
    std::array<Ref<YearTable>*, 5> total;
    std::size_t columns;                      // 1, or 5 for the NPP
};
using YearHeads = YearHeadView<false>;
using ConstYearHeads = YearHeadView<true>;

// The year-wise tables of an O&M or decommissioning record (const or not).
template <class OM>
auto omYearHeads(OM& om, Facility f) {
    return YearHeadView<std::is_const_v<OM>>{
        om.NOMYears,
        om.NOMHeads,
        om.OMHeadDesc,
        {&om.OMHeadCost, &om.OMHeadCostUtil[kElec], &om.OMHeadCostUtil[kDesal], &om.OMHeadCostUtil[kDistHeat],
         &om.OMHeadCostUtil[kIndHeat]},
        {&om.OMYearCost, &om.OMYearCostUtil[kElec], &om.OMYearCostUtil[kDesal], &om.OMYearCostUtil[kDistHeat],
         &om.OMYearCostUtil[kIndHeat]},
        f == Facility::NPP ? 5u : 1u};
}
template <class Decom>
auto decomYearHeads(Decom& d, Facility f) {
    return YearHeadView<std::is_const_v<Decom>>{
        d.NDecomYears,
        d.NDecomHeads,
        d.DecomHeadDesc,
        {&d.DecomHeadCost, &d.DecomHeadCostUtil[kElec], &d.DecomHeadCostUtil[kDesal],
         &d.DecomHeadCostUtil[kDistHeat], &d.DecomHeadCostUtil[kIndHeat]},
        {&d.DecomYearCost, &d.DecomYearCostUtil[kElec], &d.DecomYearCostUtil[kDesal],
         &d.DecomYearCostUtil[kDistHeat], &d.DecomYearCostUtil[kIndHeat]},
        f == Facility::NPP ? 5u : 1u};
}

// Counts beyond the tables are written clamped to them, so that the heads
// that follow always match the counts written (the screens and readers keep
// them within the tables).
void writeYearHeads(SectionWriter& out, const ConstYearHeads& t, double exchangeRate);

// A year's total as the reader works it out: the total so far and the next
// head read, each a 4-byte figure, added and held in the total's 4-byte
// field; nothing when that field cannot hold the sum.
std::optional<float> totalWithHeadAsRead(float total, float head);

// What a file gives back of one money column of a year's heads, the case's
// 4-byte figures `heads` filed at `exchangeRate`: each head as the reader
// takes it back (SectionWriter::moneyAsRead), added up as the reader adds
// them. The reader stops where it cannot go on: at a head it cannot take
// back (`unreadable` its number, from 1), or where the total leaves its
// field (`total` empty, `reached` the sum that left it).
struct YearTotalAsRead {
    std::vector<float> heads;  // as read back, up to where the reader stopped
    std::optional<float> total;
    double reached = 0;
    int unreadable = 0;
};
YearTotalAsRead yearTotalAsRead(const std::vector<float>& heads, double exchangeRate);

// Keeps at most `keep` years (0 when negative) and reads past the rest. A
// year count outside 0..100 or a head count outside 0..10 (of a year read
// past too) is a read error before it is used; years beyond those kept keep
// their contents.
void readYearHeads(SectionReader& in, const YearHeads& t, long long keep, double exchangeRate);

}  // namespace ovix
