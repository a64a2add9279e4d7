#include "files/year_heads_section.h"

#include <algorithm>

#include "base/year_span.h"
#include "model/counted_lists.h"

namespace ovix {

void writeYearHeads(SectionWriter& out, const ConstYearHeads& t, double exchangeRate) {
    const int years = std::clamp(t.years, 0, kMaxOMYears);
    out.integer(years);
    out.endLine();
    for (int y = 1; y <= years; ++y) {
        const int n = std::clamp(t.heads[y], 0, kMaxYearHeads);
        out.integer(n);
        out.endLine();
        for (int h = 1; h <= n; ++h) {
            out.line(t.desc(y, h));
            for (std::size_t c = 0; c < t.columns; ++c) {
                out.money((*t.cost[c])(y, h), exchangeRate);
                out.endLine();
            }
        }
    }
}

std::optional<float> totalWithHeadAsRead(float total, float head) {
    return asFiniteFloat(static_cast<double>(total) + head);
}

YearTotalAsRead yearTotalAsRead(const std::vector<float>& heads, double exchangeRate) {
    YearTotalAsRead back;
    float total = 0.0f;
    for (std::size_t h = 0; h < heads.size(); ++h) {
        const std::optional<float> head = SectionWriter::moneyAsRead(heads[h], exchangeRate);
        if (!head) {
            back.unreadable = static_cast<int>(h) + 1;
            return back;
        }
        back.heads.push_back(*head);
        const std::optional<float> sum = totalWithHeadAsRead(total, *head);
        if (!sum) {
            back.reached = static_cast<double>(total) + *head;
            return back;
        }
        total = *sum;
    }
    back.total = total;
    return back;
}

void readYearHeads(SectionReader& in, const YearHeads& t, long long keep, double exchangeRate) {
    const std::int32_t filed = in.int32();
    // The writer files at most the table's years, each with at most the
    // table's heads, also for years a reader drops.
    requireCount(filed, kMaxOMYears, "count of years");
    const long long kept = std::min<long long>(filed, std::max(0LL, keep));
    t.years = static_cast<std::int32_t>(kept);

    for (int y = 1; y <= kept; ++y) {
        const std::int32_t n = in.int32();
        requireCount(n, kMaxYearHeads, "count of heads");
        t.heads[y] = n;
        // A year read holds the heads filed for it and nothing the model
        // held before (a library entry read into a case).
        EmptySlotsAbove(t.desc.row(y), n);
        for (std::size_t c = 0; c < t.cost.size(); ++c) EmptySlotsAbove(t.cost[c]->row(y), n);
        for (std::size_t c = 0; c < t.columns; ++c) (*t.total[c])[y] = 0.0f;
        for (int h = 1; h <= n; ++h) {
            t.desc(y, h) = in.text();
            for (std::size_t c = 0; c < t.columns; ++c) {
                const float cost = in.money(exchangeRate);
                (*t.cost[c])(y, h) = cost;
                const std::optional<float> sum = totalWithHeadAsRead((*t.total[c])[y], cost);
                if (!sum) {
                    in.nameFault("a year's total worked out from its heads");
                    throw SectionReadError("year total too large");
                }
                (*t.total[c])[y] = *sum;
            }
        }
    }
    // Years filed beyond those kept are read past and dropped, so that the
    // next section starts at its own first line.
    for (long long y = kept + 1; y <= filed; ++y) {
        const std::int32_t n = in.int32();
        requireCount(n, kMaxYearHeads, "count of heads");
        for (int h = 1; h <= n; ++h) {
            in.text();
            for (std::size_t c = 0; c < t.columns; ++c) in.single();
        }
    }
}

}  // namespace ovix
