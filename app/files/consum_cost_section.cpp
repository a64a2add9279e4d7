/*
 * Files a facility's consumables and the by-products as a count followed by the fields of each
 * item, and reads them back. One pair of templates serves both records, with Layout telling them
 * which member stands for which field. The file carries no field names, so writeItems and
 * readItems must go through the fields in the same order.
 */
#include "files/consum_cost_section.h"

#include "model/counted_lists.h"

namespace ovix {

namespace {

// The consumables and the by-products share one layout; Layout names the
// fields of either record.
template <class Rec>
struct Layout;
// The general template has no definition, so a further record type does not compile until it has a
// specialization with these seven names.
template <>
struct Layout<ConsumCostData> {
    using R = ConsumCostData;
    static constexpr auto count = &R::NConsum;
    static constexpr auto desc = &R::ConsumDesc;
    static constexpr auto unit = &R::ConsumUnit;
    static constexpr auto initQty = &R::ConsumInitQty;
    static constexpr auto annualQty = &R::ConsumAnnualFeed;
    static constexpr auto rate = &R::ConsumRate;
    static constexpr auto advPeriod = &R::ConsumAdvPeriod;
};
template <>
struct Layout<BPCostData> {
    using R = BPCostData;
    static constexpr auto count = &R::NByProd;
    static constexpr auto desc = &R::BPDesc;
    static constexpr auto unit = &R::BPUnit;
    static constexpr auto initQty = &R::BPInitQty;
    // The quantity produced takes the place in the file that the annual feed has for consumables.
    static constexpr auto annualQty = &R::BPAnnualProd;
    static constexpr auto rate = &R::BPRate;
    static constexpr auto advPeriod = &R::BPAdvPeriod;
};

template <class Rec>
void writeItems(SectionWriter& out, const Rec& r, double exchangeRate) {
    using L = Layout<Rec>;
    // The count is kept within the item table by every screen and reader; a
    // count beyond it is written clamped so that the items that follow match it.
    const int count = r.*L::count;
    // With five places, a count of 7 writes 5 and a count of -1 writes 0 with no items after it.
    const int n = count < 0 ? 0 : (count > kMaxItems ? kMaxItems : count);
    out.integer(n);
    out.endLine();
    for (int i = 1; i <= n; ++i) {
        // The parentheses are needed because [] binds tighter than .*; slots count from 1, so slot
        // 0 is not filed.
        out.line((r.*L::desc)[i]);
        out.line((r.*L::unit)[i]);
        out.single((r.*L::initQty)[i]);
        out.endLine();
        out.single((r.*L::annualQty)[i]);
        out.endLine();
        // Only the price depends on the exchange rate; quantities and the advance period are
        // written without it.
        out.money((r.*L::rate)[i], exchangeRate);
        out.endLine();
        out.single((r.*L::advPeriod)[i]);
        out.endLine();
    }
}

template <class Rec>
void readItems(SectionReader& in, Rec& r, double exchangeRate) {
    using L = Layout<Rec>;
    const std::int32_t n = in.int32();
    // Must come before SetItemCount and the loop, as n comes from the file and indexes the
    // record's arrays.
    requireCount(n, kMaxItems, "count of items");
    // The items read and nothing the model held before (a library entry).
    SetItemCount(r, n);
    for (int i = 1; i <= n; ++i) {
        (r.*L::desc)[i] = in.text();
        (r.*L::unit)[i] = in.text();
        (r.*L::initQty)[i] = in.single();
        (r.*L::annualQty)[i] = in.single();
        (r.*L::rate)[i] = in.money(exchangeRate);
        (r.*L::advPeriod)[i] = in.single();
    }
}

}  // namespace

void WriteConsumCostSection(SectionWriter& out, const CaseModel& m, Facility f) {
    writeItems(out, m[f].consum, m.exchangeRate());
}

bool ReadConsumCostSection(SectionReader& in, CaseModel& m, Facility f) {
    return readSection([&] {
        readItems(in, m[f].consum, m.exchangeRate());
        // Reached only when readItems did not throw, so a read error leaves the flag as it was.
        m.stored[f].ConsumCost = true;
    });
}

void SetDefaultConsumCost(CaseModel& m, Facility f) { SetItemCount(m[f].consum, 0); }

void WriteBPCostSection(SectionWriter& out, const CaseModel& m) {
    writeItems(out, m.bp, m.exchangeRate());
}

bool ReadBPCostSection(SectionReader& in, CaseModel& m) {
    return readSection([&] {
        readItems(in, m.bp, m.exchangeRate());
        m.stored.BPCostZ2IZ = true;
    });
}

void SetDefaultBPCost(CaseModel& m) { SetItemCount(m.bp, 0); }

}  // namespace ovix
