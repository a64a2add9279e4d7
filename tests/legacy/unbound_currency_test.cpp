/*
 * Drives UnboundCurrencyClick with a fake set of controls and scripted answers, and checks the
 * currency list, the messages and the order of the calls made on the controls. The selected row
 * decides the path: the first row clears the label, a currency's row applies it, and the last row
 * asks for a name and a rate. Each path ends by storing the choice.
 */
#include "legacy/ui/unbound_currency.h"

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"

namespace ovix {
namespace {

class FakeControls : public CurrencyPickControls {
public:
    int selectedRow() const override { return row; }
    int rowCount() const override { return rows; }
    void clearLabel() override { log += "clear;"; }
    void refill(const CurrencyList& list) override {
        // One row stands before the currencies and one after: two currencies give 4 rows, 0 to 3,
        // and row 3 adds a new one.
        rows = list.CurrencyCount + 2;
        log += "refill;";
    }
    // Not logged, so a selection shows only through the row number that a later apply records.
    void selectRow(int r) override { row = r; }
    void applySelectedCurrency() override { log += "apply " + std::to_string(row) + ";"; }
    void storeCurrencyChoice() override { log += "store;"; }
    int row = 0;
    int rows = 0;
    std::string log;
};

// Entries start at index 1, which makes a currency's index its row as well. Rates are units per
// USD.
CurrencyList twoCurrencies() {
    CurrencyList l;
    l.CurrencyCount = 2;
    l.CurrencyNames[1] = "USD";
    l.CurrencyRates[1] = Variant::ofNumber(1);
    l.CurrencyNames[2] = "EUR";
    l.CurrencyRates[2] = Variant::ofNumber(0.9);
    return l;
}

TEST(UnboundCurrency, ANewCurrencyStoresTheReciprocalOfUSDPerUnit) {
    CurrencyList list = twoCurrencies();
    FakeControls c;
    c.rows = 4;
    c.row = 3;  // "ADD NEW Currency"
    test::ScriptedPrompter p;
    p.queueInput("XYZ");
    p.queueInput("0.25");  // 0.25 USD for 1 XYZ: 4 XYZ per USD
    UnboundCurrencyClick(list, c, p);
    ASSERT_EQ(list.CurrencyCount, 3);
    EXPECT_EQ(list.CurrencyNames[3], "XYZ");
    EXPECT_DOUBLE_EQ(list.CurrencyRates[3].toNumber(), 4.0);
    EXPECT_EQ(c.log, "clear;refill;apply 3;store;");
    EXPECT_EQ(p.inputsShown[1].prompt, "Enter USD corresponding to 1 XYZ");
}

TEST(UnboundCurrency, ZeroOrNoNumberIsRefused) {
    for (const char* answer : {"0", "abc", "", "-2"}) {
        SCOPED_TRACE(answer);
        CurrencyList list = twoCurrencies();
        FakeControls c;
        c.rows = 4;
        c.row = 3;
        test::ScriptedPrompter p;
        p.queueInput("XYZ");
        p.queueInput(answer);
        UnboundCurrencyClick(list, c, p);
        EXPECT_EQ(list.CurrencyCount, 2);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Warning);
        // Neither refill nor apply runs after a refused rate, but the choice is still stored.
        EXPECT_EQ(c.log, "clear;store;");
    }
}

TEST(UnboundCurrency, OtherRows) {
    CurrencyList list = twoCurrencies();
    test::ScriptedPrompter p;
    FakeControls first;
    first.rows = 4;
    first.row = 0;
    UnboundCurrencyClick(list, first, p);
    EXPECT_EQ(first.log, "clear;store;");
    FakeControls currency;
    currency.rows = 4;
    currency.row = 2;
    UnboundCurrencyClick(list, currency, p);
    EXPECT_EQ(currency.log, "apply 2;store;");
    FakeControls noName;
    noName.rows = 4;
    noName.row = 3;
    p.queueInput("");
    UnboundCurrencyClick(list, noName, p);
    EXPECT_EQ(noName.log, "clear;store;");
    EXPECT_EQ(list.CurrencyCount, 2);
}

}  // namespace
}  // namespace ovix
