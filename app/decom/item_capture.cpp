/*
 * Turns an item grid into the parallel tables of a case. Both entry points bind their group's
 * fields and warning words and hand them to storeItems, which sets the count, fills in missing
 * texts and passes the numbers to takeNumber. The item count is applied and the section marked
 * stored only when storeItems returns true, so a grid with too many rows changes nothing in the
 * case.
 */
#include "decom/item_capture.h"

#include <cmath>
#include <limits>
#include <string>

#include "model/section_marks.h"
#include "base/numtext.h"
#include "model/counted_lists.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// The fields one capture fills, and the words it warns with.
struct ItemFields {
    // References into the case, so storing writes it directly. The callers fill them by position,
    // and the four float tables share one type: a swapped pair would still compile.
    std::int32_t& count;
    Table<std::string, kMaxItems>& desc;
    Table<std::string, kMaxItems>& unit;
    Table<float, kMaxItems>& initQty;
    Table<float, kMaxItems>& annual;
    Table<float, kMaxItems>& rate;
    Table<float, kMaxItems>& advance;
};

struct ItemWords {
    const char* count;
    const char* desc;
    const char* defaultHead;
    const char* initQty;   // nullptr: not warned about (a hidden column)
    const char* annual;
    const char* rate;
    const char* advance;   // nullptr: not warned about
};

constexpr ItemWords kConsumWords{"number of consumables",
                                 "description of consumable",
                                 "Consumable Type-",
                                 "initial consumable quantity for ",
                                 "annual feed for ",
                                 "rate for consuable ",
                                 "advance period for consuable "};

constexpr ItemWords kByProductWords{"number of By-products", "description of By-product", "By-product Type-", nullptr,
                                    "annual feed for ",      "revenue per unit for ",     nullptr};

// Writes one cell into its field. A null `word` only silences the warning for an empty cell; the
// value is stored all the same.
void takeNumber(const TextGrid& g, int row, int col, float& field, const char* word, const std::string& desc,
                MessageSink& p) {
    const std::string& text = g.at(row, col);
    if (word && text.empty()) WarnMissingData(p, word + desc);
    const double v = leadingNumber(text);
    // Tested as a double, before narrowing: 1e39 is a finite double but beyond a float's range of
    // about 3.4e38, so it is refused and the field stays as it was.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        p.message("The value \"" + text + "\" of " + desc + " is too large.\rThe previous value is kept.",
                  MsgIcon::Warning, "Invalid entry");
        return;
    }
    field = static_cast<float>(v);
}

// True when the list was stored.
bool storeItems(const ItemFields& f, const ItemWords& w, TextGrid& g, MessageSink& p) {
    // Row 0 is the header, so 4 rows make 3 items; a grid without rows counts as 0, not -1.
    const int n = g.rows() - 1 < 0 ? 0 : g.rows() - 1;
    // Checked before the first write, since the tables are indexed up to n.
    if (n > kMaxItems) {
        p.message("At most" + signedText(kMaxItems) + " items can be stored; the list is kept as it was.",
                  MsgIcon::Warning, "Invalid parameters");
        return false;
    }
    f.count = n;
    if (n == 0) WarnMissingData(p, w.count);
    for (int i = 1; i <= n; ++i) {
        if (g.at(i, kItemDesc).empty()) {
            WarnMissingData(p, w.desc);
            g.set(i, kItemDesc, w.defaultHead + signedText(i));
        }
        f.desc[i] = g.at(i, kItemDesc);
        // Read back after the default is filled in, so the warnings below name the item even when
        // its description was empty.
        const std::string& desc = f.desc[i];
        if (g.at(i, kItemUnit).empty()) {
            WarnMissingData(p, "unit for " + desc);
            g.set(i, kItemUnit, "unit");
        }
        f.unit[i] = g.at(i, kItemUnit);
        takeNumber(g, i, kItemInitQty, f.initQty[i], w.initQty, desc, p);
        takeNumber(g, i, kItemAnnual, f.annual[i], w.annual, desc, p);
        takeNumber(g, i, kItemRate, f.rate[i], w.rate, desc, p);
        takeNumber(g, i, kItemAdvance, f.advance[i], w.advance, desc, p);
    }
    return true;
}

}  // namespace

// A row removed from the grid leaves no item behind its count.
void StoreConsumables(CaseModel& m, Facility f, TextGrid& grid, MessageSink& p) {
    ConsumCostData& c = m[f].consum;
    if (!storeItems({c.NConsum, c.ConsumDesc, c.ConsumUnit, c.ConsumInitQty, c.ConsumAnnualFeed, c.ConsumRate,
                     c.ConsumAdvPeriod},
                    kConsumWords, grid, p))
        return;
    SetItemCount(c, c.NConsum);
    StoreSection(m, f, CaseSection::ConsumCost);
}

void StoreByProducts(CaseModel& m, TextGrid& grid, MessageSink& p) {
    BPCostData& b = m.bp;
    if (!storeItems({b.NByProd, b.BPDesc, b.BPUnit, b.BPInitQty, b.BPAnnualProd, b.BPRate, b.BPAdvPeriod},
                    kByProductWords, grid, p))
        return;
    SetItemCount(b, b.NByProd);
    StoreSection(m, Facility::Z2IZ, CaseSection::BPCost);
}

}  // namespace ovix
