// What the item grid of the consumables and by-products screens becomes in
// the case model, with the warnings in order and the default texts.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "decom/item_capture.h"
#include "model/case_model.h"

namespace ovix {
namespace {

// Stores small item grids into a case and checks what ends up in the model and which warnings come
// out. Each test builds a grid with itemGrid, passes it to StoreConsumables or StoreByProducts
// together with a scripted prompter, then reads the case's item arrays, count and stored flag. The
// prompter keeps the messages in order, and warnedItems cuts out the text between the first two
// quotes of each, so a test compares item names and not whole sentences. A message without quotes
// comes back whole.
std::vector<std::string> warnedItems(const test::ScriptedPrompter& p) {
    std::vector<std::string> items;
    for (const auto& msg : p.messages) {
        const auto a = msg.text.find('"');
        items.push_back(msg.text.substr(a + 1, msg.text.find('"', a + 1) - a - 1));
    }
    return items;
}

// Row 0 is left unset for the header, so items[i - 1] lands in row i. The seven cells run: number,
// description, unit, initial quantity, annual feed, rate, advance period.
TextGrid itemGrid(std::vector<std::array<std::string, 7>> items) {
    TextGrid g(static_cast<int>(items.size()) + 1, kItemCols);
    for (int i = 1; i <= static_cast<int>(items.size()); ++i)
        for (int c = 0; c < kItemCols; ++c) g.set(i, c, items[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c)]);
    return g;
}

TEST(ItemCapture, AnEmptyConsumableRowGivesSixWarningsAndTheDefaults) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    TextGrid g = itemGrid({{" 1", "", "", "", "", "", ""}});
    StoreConsumables(*m, Facility::H2S, g, p);
    // The description comes first and gets its default at once, which is why the later warnings
    // can already name the item "Consumable Type- 1".
    EXPECT_EQ(warnedItems(p), (std::vector<std::string>{
                                  "description of consumable", "unit for Consumable Type- 1",
                                  "initial consumable quantity for Consumable Type- 1",
                                  "annual feed for Consumable Type- 1", "rate for consuable Consumable Type- 1",
                                  "advance period for consuable Consumable Type- 1"}));
    // Storing also writes the default texts back into the grid it was given, so grid and model
    // agree afterwards.
    EXPECT_EQ(g.at(1, kItemDesc), "Consumable Type- 1");
    EXPECT_EQ(g.at(1, kItemUnit), "unit");
    const ConsumCostData& c = (*m)[Facility::H2S].consum;
    EXPECT_EQ(c.NConsum, 1);
    EXPECT_EQ(c.ConsumDesc[1], "Consumable Type- 1");
    EXPECT_EQ(c.ConsumUnit[1], "unit");
    // An empty number cell warns but does not stop the store: it counts as 0.
    EXPECT_EQ(c.ConsumRate[1], 0.0f);
    EXPECT_TRUE(m->stored[Facility::H2S].ConsumCost);
    EXPECT_FALSE(m->stored[Facility::NPP].ConsumCost) << "only the facility's own flag";

    // Stored again: the defaults now stand in the cells, the numbers are still empty.
    p.clear();
    StoreConsumables(*m, Facility::H2S, g, p);
    EXPECT_EQ(p.messages.size(), 4u);
}

TEST(ItemCapture, AnEmptyByProductRowGivesFourWarnings) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    m->bp.BPInitQty[1] = 7;  // the hidden columns pass through the grid as filled
    TextGrid g = itemGrid({{" 1", "", "", "7", "", "", "3"}});
    StoreByProducts(*m, g, p);
    EXPECT_EQ(warnedItems(p),
              (std::vector<std::string>{"description of By-product", "unit for By-product Type- 1",
                                        "annual feed for By-product Type- 1", "revenue per unit for By-product Type- 1"}));
    EXPECT_EQ(m->bp.BPDesc[1], "By-product Type- 1");
    EXPECT_EQ(m->bp.BPInitQty[1], 7.0f);
    // Nothing put 3 into the model beforehand, so this value can come only from the last cell of
    // the row.
    EXPECT_EQ(m->bp.BPAdvPeriod[1], 3.0f);
    EXPECT_TRUE(m->stored.BPCostZ2IZ);
}

TEST(ItemCapture, NumbersAreTheLeadingNumbersOfTheCells) {
    // "12.5 kg" reads 12.5, "1,5" reads 1 and letters read 0 without a warning.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    TextGrid g = itemGrid({{"1", "Resin", "kg", "12.5 kg", "1,5", "abc", "2"}});
    StoreConsumables(*m, Facility::NPP, g, p);
    // Only an empty cell warns. "abc" is filled in, so it stores 0 silently, while the empty cells
    // of the first test store 0 with a message.
    EXPECT_TRUE(p.messages.empty());
    const ConsumCostData& c = (*m)[Facility::NPP].consum;
    EXPECT_EQ(c.ConsumInitQty[1], 12.5f);
    EXPECT_EQ(c.ConsumAnnualFeed[1], 1.0f);
    EXPECT_EQ(c.ConsumRate[1], 0.0f);
    EXPECT_EQ(c.ConsumAdvPeriod[1], 2.0f);
}

// Rows removed from the grid leave no item behind the count: the list is
// what storing the two rows into a new case gives, for consumables and
// by-products alike.
TEST(ItemCapture, ShrinkingFromFourItemsToTwoStoresTwo) {
    auto m = std::make_unique<CaseModel>();
    auto alone = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    // A reference into the case, so the checks after the loop see what the store left there.
    ConsumCostData& c = (*m)[Facility::Z2IZ].consum;
    c.NConsum = 4;
    m->bp.NByProd = 4;
    // All four slots get old contents, so anything left behind in slots 3 and 4 would show up in
    // the comparisons at the end.
    for (int i = 1; i <= 4; ++i) {
        c.ConsumDesc[i] = "old" + std::to_string(i);
        c.ConsumRate[i] = 9;
        m->bp.BPDesc[i] = "old" + std::to_string(i);
        m->bp.BPRate[i] = 9;
    }
    // The same two rows go into the used case and into a new one, which then serves as the
    // expected result. The grid is built afresh for each, because storing can write to it.
    for (CaseModel* into : {m.get(), alone.get()}) {
        TextGrid g = itemGrid({{"1", "Water", "m3", "1", "2", "3", "0"}, {"2", "KOH", "kg", "4", "5", "6", "1"}});
        StoreConsumables(*into, Facility::Z2IZ, g, p);
        StoreByProducts(*into, g, p);
    }
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(c.NConsum, 2);
    EXPECT_EQ(c.ConsumDesc[2], "KOH");
    EXPECT_EQ(c.ConsumDesc[3], "") << "no slot beyond the count keeps an item";
    EXPECT_EQ(c.ConsumRate[3], 0.0f);
    // Comparing the whole structures also covers the fields and slots that have no check of their
    // own above.
    EXPECT_TRUE(c == (*alone)[Facility::Z2IZ].consum);
    EXPECT_TRUE(m->bp == alone->bp);
}

TEST(ItemCapture, AnEmptyListWarnsOnceAndStoresCountZero) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    m->bp.NByProd = 3;
    // One row is the header alone, which makes a list of 0 items.
    TextGrid g(1, kItemCols);
    StoreByProducts(*m, g, p);
    EXPECT_EQ(warnedItems(p), std::vector<std::string>{"number of By-products"});
    EXPECT_EQ(m->bp.NByProd, 0);
    // The empty list still counts as stored: the warning does not keep the flag from being set,
    // and the old count of 3 goes to 0.
    EXPECT_TRUE(m->stored.BPCostZ2IZ);
}

}  // namespace
}  // namespace ovix
