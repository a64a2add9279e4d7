// The consumables and by-products screens on the real widgets, opened from
// the menu on a case read from a file.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <tuple>

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "common/catalyst_case.h"
#include "common/scripted_prompter.h"
#include "decom/item_capture.h"
#include "decom/ui/frm_item_cost.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "platform/twips.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {
namespace {

class ItemScreenTest : public MainPageTest {
protected:
    void readSample() {
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        clearRecords();
    }
    // The sample case, changed, written into the program folder and read.
    void readSampleWith(const std::function<void(CaseModel&)>& change) {
        readChangedSample(change);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        clearRecords();
    }
    FrmItemCost* screen() const { return mdi() ? dynamic_cast<FrmItemCost*>(mdi()->currentScreen()) : nullptr; }
    template <class W = QWidget>
    W* child(const QString& name) const {
        W* w = screen() ? screen()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    CellGrid* fgct() const { return child<CellGrid>(QStringLiteral("FGCT")); }
    void press(const QString& button) {
        child<QPushButton>(button)->click();
        settle();
    }
    void clickItem(int row, int col) {
        CellGrid* g = fgct();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Types a cell's text as the user does: a click, the text, Enter.
    void typeItem(int row, int col, const QString& text) {
        clickItem(row, col);
        ASSERT_TRUE(screen()->cellEditor().isOpen()) << row << "," << col;
        QLineEdit* box = screen()->cellEditor().textBox();
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    void typeRow(int row, const std::array<QString, kItemCols>& cells) {
        for (int c = 1; c < kItemCols; ++c)
            if (!cells[static_cast<std::size_t>(c)].isNull()) typeItem(row, c, cells[static_cast<std::size_t>(c)]);
    }
};

TEST_F(ItemScreenTest, ConsumablesMenuOpensTheFacilitysOwnList) {
    readSample();
    const struct {
        const char* entry;
        Facility f;
        const char* caption;
    } cases[] = {
        {"mnuConsumCNPP", Facility::NPP, "Details of Cost Consumbales for Nuclear Power Plant"},
        {"mnuConsumCH2GP", Facility::Z2IZ, "Details of Cost Consumbales for Hydrogen Generation and Storage Plant"},
        {"mnuConsumCH2T", Facility::H2T, "Details of Cost Consumbales for  Hydrogen Transportation and Distribution"},
        {"mnuConsumCH2S", Facility::H2S, "Details of Cost Consumbales for Hydrogen Storage facility"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ConsumCostData& own = model()[c.f].consum;
        own.NConsum = 1;
        own.ConsumDesc[1] = std::string("Own of ") + std::string(tag(c.f));
        own.ConsumRate[1] = 2.5f;
        menu(c.entry);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->objectName().toStdString(), "frmConsumCost");
        EXPECT_EQ(screen()->windowTitle().toStdString(), c.caption);
        EXPECT_FALSE(mdi()->menuEntry(c.entry)->isVisible());
        EXPECT_EQ(fgct()->rows(), 2);
        EXPECT_EQ(fgct()->cellString(1, kItemNo), " 1");
        EXPECT_EQ(fgct()->cellString(1, kItemDesc), own.ConsumDesc[1]);
        EXPECT_EQ(fgct()->cellString(1, kItemRate), "2.5");
        EXPECT_EQ(fgct()->cellString(0, kItemRate), "Cost of Consumable (USD/unit)");
        EXPECT_EQ(child<QLineEdit>("TxtNCT")->text().toStdString(), "1");
        EXPECT_TRUE(child("CmdUpDB_ConCost")->isHidden()) << "a case read hides the library update";
        EXPECT_EQ(state().HelpContextId, 532);
        EXPECT_TRUE(prompter->messages.empty());
    }
    menu("mnuTDNPP");
    for (const auto& c : cases) EXPECT_TRUE(mdi()->menuEntry(c.entry)->isVisible());
}

TEST_F(ItemScreenTest, AddStopsAtFiveAndSaysSoRemoveDropsTheLastRowColumnZeroOpensNothing) {
    readSample();
    model()[Facility::H2T].consum.NConsum = 0;
    menu("mnuConsumCH2T");
    bool& flag = model().stored[Facility::H2T].ConsumCost;
    for (int i = 1; i <= 5; ++i) press("cmdAdd");
    EXPECT_EQ(fgct()->rows(), 6);
    EXPECT_EQ(fgct()->cellString(5, kItemNo), "5") << "an added row shows its number without a blank";
    EXPECT_TRUE(prompter->messages.empty());
    flag = true;
    press("cmdAdd");
    EXPECT_EQ(fgct()->rows(), 6);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_FALSE(flag) << "the press still counts as a change";

    clickItem(3, kItemNo);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    typeItem(2, kItemDesc, "Second");
    typeItem(5, kItemDesc, "Fifth");
    clickItem(2, kItemDesc);  // another row selected: "Remove 1" still drops the last
    screen()->cellEditor().cancel();
    flag = true;
    press("cmdRemove");
    EXPECT_EQ(fgct()->rows(), 5);
    EXPECT_EQ(fgct()->cellString(2, kItemDesc), "Second");
    EXPECT_EQ(child<QLineEdit>("TxtNCT")->text().toStdString(), "4");
    EXPECT_FALSE(flag);
}

TEST_F(ItemScreenTest, EnterOpensTheEditorWithTheFocusEnterAcceptsEscCancels) {
    readSample();
    model()[Facility::Z2IZ].consum.NConsum = 1;
    model()[Facility::Z2IZ].consum.ConsumUnit[1] = "kg";
    menu("mnuConsumCH2GP");
    mdi()->show();
    mdi()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi()));
    CellGrid* g = fgct();
    g->setFocus();
    g->setCurrent(1, kItemUnit);
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    QLineEdit* box = screen()->cellEditor().textBox();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text().toStdString(), "kg");
    box->selectAll();
    QTest::keyClicks(box, "t");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    EXPECT_EQ(g->cellString(1, kItemUnit), "kg");
    EXPECT_TRUE(model().stored[Facility::Z2IZ].ConsumCost) << "a cancel changes nothing";
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    screen()->cellEditor().textBox()->selectAll();
    QTest::keyClicks(screen()->cellEditor().textBox(), "t");
    QTest::keyClick(screen()->cellEditor().textBox(), Qt::Key_Return);
    EXPECT_EQ(g->cellString(1, kItemUnit), "t");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].ConsumCost);
}

TEST_F(ItemScreenTest, ALowScreenBringsTheBottomButtonsUp) {
    readSample();
    for (const auto& [height, buttonsTw, proceedTw] : {std::tuple{700, 6120, 6000}, std::tuple{768, 9120, 9000}}) {
        SCOPED_TRACE(height);
        ShellTest::screen.height = height;
        menu("mnuBPCH2GP");
        EXPECT_EQ(child(QStringLiteral("CmdStore_BPCost"))->y(), tw(buttonsTw));
        EXPECT_EQ(child(QStringLiteral("CmdUpDB_BPCost"))->y(), tw(buttonsTw));
        EXPECT_EQ(child(QStringLiteral("FrameProceed"))->y(), tw(proceedTw));
        menu("mnuConsumCNPP");
        EXPECT_EQ(child(QStringLiteral("CmdStore_ConCost"))->y(), tw(buttonsTw));
        EXPECT_EQ(child(QStringLiteral("FrameProceed"))->y(), tw(proceedTw));
    }
}

TEST_F(ItemScreenTest, RefusedEntriesKeepTheCellAndTheFlag) {
    readSample();
    model()[Facility::NPP].consum.NConsum = 1;
    model()[Facility::NPP].consum.ConsumRate[1] = 4;
    menu("mnuConsumCNPP");
    // The last is the largest 4-byte figure, which at the rate of 1 is filed
    // as 3.40282346638529E+38 US dollars, more than a 4-byte field holds.
    for (const char* bad : {"-3", "abc", "1,5", "1e39", "3.4028234e38"}) {
        prompter->clear();
        typeItem(1, kItemRate, QString::fromLatin1(bad));
        ASSERT_EQ(prompter->messages.size(), 1u) << bad;
        EXPECT_EQ(fgct()->cellString(1, kItemRate), "4");
    }
    const std::string named = "The figure entered for \"" + fgct()->cellString(0, kItemRate) + "\"";
    EXPECT_EQ(prompter->messages[0].text.rfind(named, 0), 0u) << prompter->messages[0].text;
    prompter->clear();
    typeItem(1, kItemDesc, "Resin, mixed");
    ASSERT_EQ(prompter->messages.size(), 1u) << "a comma cannot go into a data file";
    // Said in the words of this screen, not of a screen with heads.
    EXPECT_EQ(prompter->messages[0].text,
              "Do not use ',' in the description or unit of a consumable.\r\rThe previous text is kept.");
    EXPECT_TRUE(model().stored[Facility::NPP].ConsumCost);
    prompter->clear();
    typeItem(1, kItemRate, "12.5 per kg");
    ASSERT_EQ(prompter->messages.size(), 1u) << "not a number as a whole";
    EXPECT_EQ(fgct()->cellString(1, kItemRate), "4");
    typeItem(1, kItemRate, "12.5");
    EXPECT_FALSE(model().stored[Facility::NPP].ConsumCost);
    press("CmdStore_ConCost");
    EXPECT_EQ(model()[Facility::NPP].consum.ConsumRate[1], 12.5f);
    EXPECT_TRUE(model().stored[Facility::NPP].ConsumCost);
}

TEST_F(ItemScreenTest, EmptyListQuestion) {
    readSample();
    model().bp.NByProd = 2;
    model().bp.BPDesc[1] = "Oxygen";
    menu("mnuBPCH2GP");
    ASSERT_EQ(screen()->objectName().toStdString(), "frmBPCost");
    EXPECT_TRUE(child("lblnote")->isHidden());
    EXPECT_EQ(fgct()->colWidthTw(kItemInitQty), 0);
    EXPECT_EQ(fgct()->colWidthTw(kItemAdvance), 0);
    press("cmdRemove");
    press("cmdRemove");
    ASSERT_EQ(fgct()->rows(), 1);

    // No: the hint, and the screen stays.
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext");
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text, "Number of By-products are '0'.\rDo you want to continue?");
    EXPECT_EQ(prompter->messages[0].title, "Message");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(prompter->messages[1].text, "Click 'Add1' to add new type of By-products and enter relevant details");
    EXPECT_EQ(currentForm(), "frmBPCost");
    EXPECT_EQ(model().bp.NByProd, 2);

    // Yes: the empty list is stored, and the main page opens without a question.
    clearRecords();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNextSymbol");
    EXPECT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(currentForm(), "frmMainPage");
    EXPECT_EQ(model().bp.NByProd, 0);
    EXPECT_TRUE(model().stored.BPCostZ2IZ);
}

TEST_F(ItemScreenTest, UpdateDatabaseWritesTheByProductsAfterYes) {
    copyShippedLibrary();
    newCase();
    tick(Facility::Z2IZ);
    loadShippedEntry(Facility::Z2IZ);
    clearRecords();
    menu("mnuBPCH2GP");
    ASSERT_FALSE(child("CmdUpDB_BPCost")->isHidden()) << "shown while a new case is built";
    press("cmdAdd");
    typeRow(fgct()->rows() - 1, {QString(), "Argon", "kg", QString(), "1000", "3", QString()});
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdUpDB_BPCost");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Database already exist.\r\n" + program.file("DataBase/Z2IZ/HTSE/HTSE_BPH2GP.dbf") + "\r\nDo you want to overwrite?"}));
    std::ifstream in(program.file("DataBase/Z2IZ/HTSE/HTSE_BPH2GP.dbf"));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("Argon"), std::string::npos);
    EXPECT_TRUE(model().stored.BPCostZ2IZ);
}

// A quantity of 12345678 shows 1.234568E+07 and a price of 0.123456789
// shows 0.1234568; either text alone reads another 4-byte figure (12345680,
// 0.1234568). Typed and stored, then stored again from the screen reopened
// by its menu entry with nothing typed, each keeps the figure typed.
TEST_F(ItemScreenTest, FiguresBeyondTheirSevenDigitTextsStayWhenStoredWithNothingTyped) {
    readSample();
    const struct {
        const char* entry;
        const char* store;
        int quantityCol;
        std::function<float&()> quantity;
        std::function<float&()> price;
    } cases[] = {
        {"mnuConsumCNPP", "CmdStore_ConCost", kItemInitQty,
         [this]() -> float& { return model()[Facility::NPP].consum.ConsumInitQty[1]; },
         [this]() -> float& { return model()[Facility::NPP].consum.ConsumRate[1]; }},
        {"mnuBPCH2GP", "CmdStore_BPCost", kItemAnnual, [this]() -> float& { return model().bp.BPAnnualProd[1]; },
         [this]() -> float& { return model().bp.BPRate[1]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        menu(c.entry);
        if (fgct()->rows() < 2) press("cmdAdd");
        typeRow(1, {QString(), "Item", "kg", QString(), QString(), QString(), QString()});
        typeItem(1, c.quantityCol, "12345678");
        typeItem(1, kItemRate, "0.123456789");
        press(QString::fromLatin1(c.store));
        EXPECT_EQ(fgct()->cellString(1, c.quantityCol), "12345678") << "typed: the text as typed";
        EXPECT_EQ(c.quantity(), 12345678.0f);
        EXPECT_EQ(c.price(), 0.123456789f);

        menu("mnuMainPage");
        menu(c.entry);
        EXPECT_EQ(fgct()->cellString(1, c.quantityCol), "1.234568E+07");
        EXPECT_EQ(fgct()->cellString(1, kItemRate), "0.1234568");
        prompter->clear();
        press(QString::fromLatin1(c.store));
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(c.quantity(), 12345678.0f) << "stored again with nothing typed";
        EXPECT_EQ(c.price(), 0.123456789f) << "stored again with nothing typed";
    }
}

TEST_F(ItemScreenTest, ClosingAfterAnEditAsksWithTheCategory) {
    readSample();
    const struct {
        const char* entry;
        const char* category;
        const char* tagText;
    } cases[] = {{"mnuConsumCH2S", "Consumable cost", "H2S"}, {"mnuBPCH2GP", "By-Products Cost", "Z2IZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        menu(c.entry);
        press("cmdAdd");
        clearRecords();
        prompter->queueAnswer(MsgAnswer::Yes);
        menu("mnuTDNPP");
        ASSERT_GE(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text,
                  std::string(c.category) + " details for " + c.tagText +
                      " are not stored\r\rIf you have changed any data then please store the data.\r\r"
                      "If you don't store data, it may result in an error\r\rDo you want to store the data?");
        // Yes stores the list, with its warnings about the empty row.
        EXPECT_GT(prompter->messages.size(), 1u);
    }
    EXPECT_TRUE(model().stored[Facility::H2S].ConsumCost);
    EXPECT_TRUE(model().stored.BPCostZ2IZ);
}


std::string tooLongWhereTyped(const std::string& typed, int longest) {
    return "\"Advance Period* (Yrs)\" of \"Catalyst\" cannot be " + typed +
           " years: carried that far ahead at the real discount rate the estimate takes, 10 % (from \"Finance "
           "Details\" on the main page), the consumable's cost grows beyond what the calculation can hold. At this "
           "rate it takes at most " + std::to_string(longest) + " years for this consumable.\r\rThe previous value "
           "is kept.";
}

// One rule for the consumables of every facility: an advance period whose
// cost the estimate could not carry is refused where typed, the period
// before kept; the longest period the refusal names is taken.
TEST_F(ItemScreenTest, AnAdvancePeriodTooLongForTheDiscountRateIsRefusedWhereTyped) {
    readSampleWith([](CaseModel& m) { oneCatalystAtTenPercent(m, 5); });
    ASSERT_EQ(model().techNPP.Units, 1);
    ASSERT_EQ(model().techZ2IZ.Units, 2);
    const struct {
        const char* entry;
        Facility f;
        int longest;
    } cases[] = {{"mnuConsumCNPP", Facility::NPP, 930},
                 {"mnuConsumCH2GP", Facility::Z2IZ, 923},
                 {"mnuConsumCH2S", Facility::H2S, 930},
                 {"mnuConsumCH2T", Facility::H2T, 930}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        menu(c.entry);
        ASSERT_NE(screen(), nullptr);
        const std::string over = std::to_string(c.longest + 1);
        for (const std::string& typed : {std::string("3000"), over}) {
            prompter->clear();
            typeItem(1, kItemAdvance, QString::fromStdString(typed));
            EXPECT_EQ(prompter->texts(), std::vector<std::string>{tooLongWhereTyped(typed, c.longest)});
            EXPECT_EQ(fgct()->cellString(1, kItemAdvance), "5");
            EXPECT_FALSE(screen()->cellEditor().isOpen());
        }
        prompter->clear();
        typeItem(1, kItemAdvance, QString::number(c.longest));
        press("CmdStore_ConCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(model()[c.f].consum.ConsumAdvPeriod[1], static_cast<float>(c.longest));
    }
}

// The engines add the first loads of all consumables of a facility: beside
// a catalyst of 1 kg at 1 a kg 930 years ahead at a real 10 % (3.1275E+38,
// hand calculation above), 3.4028235E+38 - 3.1275E+38 = 2.7533E+37 is left,
// ln 86.2085, so a second load of 1 at 1 is held at most 904 years ahead
// (86.2085 / 0.0953102 = 904.5), and a load of 2 (or at 2 a unit) at most
// 897 ((86.2085 - ln 2) / 0.0953102 = 897.2). A period beyond that is
// refused where typed, and so is a quantity or price typed after the
// period, each naming the other consumable; the figure before is kept.
TEST_F(ItemScreenTest, ConsumablesOfAFacilityAreJudgedTogetherWhereTyped) {
    readSampleWith([](CaseModel& m) { oneCatalystAtTenPercent(m, 930); });
    menu("mnuConsumCH2T");
    ASSERT_NE(screen(), nullptr);
    press("cmdAdd");
    prompter->clear();
    typeRow(2, {QString(), "Lubricant", "l", "1", "0", "1", QString()});
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    const std::string rate =
        "at the real discount rate the estimate takes, 10 % (from \"Finance Details\" on the main page), the cost "
        "of the consumables of this screen together, with \"Catalyst\" (930 years ahead), grows beyond what the "
        "calculation can hold: it adds the first loads and the feeds of all of them.";
    const std::string kept = "\r\rThe previous value is kept.";
    prompter->clear();
    typeItem(2, kItemAdvance, "930");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"\"Advance Period* (Yrs)\" of \"Lubricant\" cannot be 930 years: carried "
                                       "that far ahead " +
                                       rate + " At this rate it takes at most 904 years for this consumable beside "
                                              "the others as they are." +
                                       kept});
    EXPECT_EQ(fgct()->cellString(2, kItemAdvance), "");
    prompter->clear();
    typeItem(2, kItemAdvance, "904");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    for (const auto& [col, title] : {std::pair{kItemRate, "Cost of Consumable (USD/unit)"},
                                     std::pair{kItemInitQty, "Initial Quantity"}}) {
        SCOPED_TRACE(title);
        prompter->clear();
        typeItem(2, col, "2");
        EXPECT_EQ(prompter->texts(),
                  std::vector<std::string>{"\"" + std::string(title) + "\" of \"Lubricant\" cannot be 2: carried its "
                                           "advance period of 904 years ahead " +
                                           rate + " With this figure it takes an advance period of at most 897 "
                                                  "years beside the others as they are." +
                                           kept});
        EXPECT_EQ(fgct()->cellString(2, col), "1");
    }
    prompter->clear();
    press("CmdStore_ConCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const ConsumCostData& c = model()[Facility::H2T].consum;
    ASSERT_EQ(c.NConsum, 2);
    EXPECT_EQ(c.ConsumAdvPeriod[2], 904.0f);
    EXPECT_EQ(c.ConsumRate[2], 1.0f);
    EXPECT_EQ(c.ConsumInitQty[2], 1.0f);
}

// At a real 3 % (the 4-byte 1.03, ln 0.0295588) a load of 1 at a price of
// 1 is held 3001 years ahead on its own (3001 x 0.0295588 = 88.7059, below
// ln 3.4028235E+38 = 88.7228), not 3002 (88.7354). Typed beside a second
// consumable bought 5 years ahead (1.03^5 = 1.16, nothing beside
// 3.3456E+38), 3002 years are refused for the consumable's own cost, with
// the 3001 years it takes beside the other, which the grid then takes.
TEST_F(ItemScreenTest, APeriodBeyondHoldingOnItsOwnIsRefusedForItsOwnCost) {
    readSampleWith([](CaseModel& m) {
        oneCatalystAtTenPercent(m, 5);
        m.gen.DiscRate = 0.03f;
    });
    menu("mnuConsumCH2T");
    ASSERT_NE(screen(), nullptr);
    press("cmdAdd");
    typeRow(2, {QString(), "Lubricant", "l", "1", "0", "1", "5"});
    prompter->clear();
    typeItem(2, kItemAdvance, "3002");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "\"Advance Period* (Yrs)\" of \"Lubricant\" cannot be 3002 years: carried that far ahead at the "
                  "real discount rate the estimate takes, 3 % (from \"Finance Details\" on the main page), the "
                  "consumable's cost grows beyond what the calculation can hold. At this rate it takes at most 3001 "
                  "years for this consumable beside the others as they are.\r\rThe previous value is kept."});
    EXPECT_EQ(fgct()->cellString(2, kItemAdvance), "5");
    prompter->clear();
    typeItem(2, kItemAdvance, "3001");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(fgct()->cellString(2, kItemAdvance), "3001");
}

}  // namespace
}  // namespace ovix
namespace ovix::test {
namespace {

// One catalyst at a real 10 % bought now (oneCatalystAtTenPercent) and,
// for H2T, a lubricant of 1 l at 1 a litre beside it, H2T's two bought
// `advance` years ahead.
void catalystAndLubricantOfH2T(CaseModel& m, float advance) {
    oneCatalystAtTenPercent(m, 0);
    ConsumCostData& c = m[Facility::H2T].consum;
    c.NConsum = 2;
    c.ConsumDesc[2] = "Lubricant";
    c.ConsumUnit[2] = "l";
    c.ConsumInitQty[2] = c.ConsumRate[2] = 1;
    c.ConsumAnnualFeed[2] = 0;
    c.ConsumAdvPeriod[1] = c.ConsumAdvPeriod[2] = advance;
}

class ItemEndToEndTest : public ItemScreenTest {
protected:
    std::vector<std::string> estimate() {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        std::vector<std::string> texts = prompter->texts();
        clearRecords();
        return texts;
    }
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    InTempFolder engineTraces;
};

// The sample plant makes Q = 90 % x 5e7 kg x 95 % x 2 units = 85,500,000 kg
// of hydrogen a year. Every by-product earns the same in every operating
// year, so the credit is the by-products' annual revenue over Q whatever the
// discount rate: a by-product of 855,000 units a year at 20 a unit adds
// 17,100,000 / 85,500,000 = 0.2 a kg.
TEST_F(ItemEndToEndTest, AByProductAddedOnTheScreenRaisesTheCreditByItsRevenuePerKg) {
    readSample();
    const TechDetZ2IZ& z = model().techZ2IZ;
    ASSERT_EQ(z.CapacityFactor, 90.0f);
    ASSERT_EQ(z.RatedAnnualProd, 5e7f);
    ASSERT_EQ(z.AvailFactor, 95.0f);
    ASSERT_EQ(z.Units, 2);
    ASSERT_EQ(model().bp.NByProd, 1);
    const double q = 85500000.0;
    const double sampleRevenue = static_cast<double>(model().bp.BPAnnualProd[1]) * model().bp.BPRate[1];
    ASSERT_EQ(estimate(), completed);
    EXPECT_NEAR(model().bp.ByProductCredit, sampleRevenue / q, 1e-6 * sampleRevenue / q);

    menu("mnuBPCH2GP");
    press("cmdAdd");
    typeRow(2, {QString(), "Heat sold", "GJ", QString(), "855000", "20", QString()});
    press("CmdStore_BPCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().bp.NByProd, 2);
    press("CmdGoNext");
    ASSERT_EQ(estimate(), completed);

    const double credit = (sampleRevenue + 855000.0 * 20) / q;
    EXPECT_NEAR(model().bp.ByProductCredit, credit, 1e-6 * credit);
    EXPECT_NEAR(model().bp.ByProductCredit - sampleRevenue / q, 0.2, 1e-6);
    EXPECT_EQ(find<QLabel>("lblBP")->text().toStdString(),
              "Reduction in H2 Cost due to By-products: " + ordinaryText(roundHalfEven(credit, 2)) + " USD");
}

// The generation plant's one consumable removed, Yes to "Number of
// consumables are '0'": the case file holds none of it, stored before an
// estimate and after it alike, and the estimate is that of the same case
// holding one consumable of zero quantity, advance, rate and feed, the item
// its engine is given.
TEST_F(ItemEndToEndTest, AnEstimateKeepsTheEmptyListTheUserStored) {
    readSample();
    ASSERT_EQ(model()[Facility::Z2IZ].consum.NConsum, 1);
    const auto storeCase = [this](const char* name) {
        const std::string file = program.file(name);
        prompter->queuePath(file);
        find<QPushButton>("CmdStoreCase")->click();
        settle();
        return readBytes(file);
    };
    menu("mnuConsumCH2GP");
    press("cmdRemove");
    ASSERT_EQ(fgct()->rows(), 1);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNext");
    ASSERT_EQ(currentForm(), "frmMainPage");
    clearRecords();
    const std::string before = storeCase("Before.cas");
    ASSERT_EQ(estimate(), completed);
    const RunResults withoutItem = model().results;
    EXPECT_EQ(storeCase("After.cas"), before);
    EXPECT_EQ(model()[Facility::Z2IZ].consum.NConsum, 0);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    menu("mnuConsumCH2GP");
    ASSERT_EQ(fgct()->rows(), 1) << "no item the user did not enter";
    press("cmdAdd");
    typeRow(1, {QString(), "Nothing", "kg", "0", "0", "0", "0"});
    press("CmdStore_ConCost");
    press("CmdGoNext");
    ASSERT_EQ(model()[Facility::Z2IZ].consum.NConsum, 1);
    ASSERT_EQ(estimate(), completed);
    EXPECT_TRUE(model().results == withoutItem);
}

// The sample NPP makes 0.9 x 3000 MW x 1 unit x 8760 h x 1000 = 2.3652e10
// kWh of heat a year (availability 1). A consumable of 1000 a year at 23,652
// a unit, with no first load and no advance, costs 2.3652e7 in every
// operating year, discounted as the energy is: it adds 2.3652e7 / 2.3652e10
// = 0.001 a kWh to the heat's consumables part and, at an efficiency of
// 0.33, 0.001 / 0.33 a kWh to the electricity's.
TEST_F(ItemEndToEndTest, AConsumableAddedToTheNppRaisesItsConsumablesPart) {
    readSample();
    const TechDetNPP& n = model().techNPP;
    ASSERT_EQ(n.ThermalPower, 3000.0f);
    ASSERT_EQ(n.CapacityFactor, 0.9f);
    ASSERT_EQ(n.AvailFactor, 1.0f);
    ASSERT_EQ(n.ThermalEff, 0.33f);
    ASSERT_EQ(n.Units, 1);
    ASSERT_EQ(estimate(), completed);
    const RunResults before = model().results;

    menu("mnuConsumCNPP");
    const int row = fgct()->rows();
    press("cmdAdd");
    typeRow(row, {QString(), "Boric acid", "kg", "0", "1000", "23652", "0"});
    press("CmdStore_ConCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    ASSERT_EQ(estimate(), completed);
    const RunResults& after = model().results;

    EXPECT_NEAR(after.ThermCost.Consum - before.ThermCost.Consum, 0.001, 1e-8);
    EXPECT_NEAR(after.ElecCost.Consum - before.ElecCost.Consum, 0.001 / 0.33, 1e-8 / 0.33);
    EXPECT_NEAR(after.ThermCost.Decom, before.ThermCost.Decom, 1e-6 * before.ThermCost.Decom);
    EXPECT_NEAR(after.ElecCost.Debt, before.ElecCost.Debt, 1e-6 * before.ElecCost.Debt);
}


// A case file holding an H2T consumable bought 3000 years ahead, at a real
// 10 % (930 years at most, hand calculation above): the estimate names the
// figure, its facility and where it is set before any engine runs (the
// screen as the user reaches it, by its menu road and the frame it shows),
// so it says nothing else; the 930 years the refusal offers, typed on the
// consumables screen, estimate.
TEST_F(ItemEndToEndTest, AnAdvancePeriodReadFromACaseFileIsNamedBeforeAnyEngineRuns) {
    readSampleWith([](CaseModel& m) {
        oneCatalystAtTenPercent(m, 0);
        m[Facility::H2T].consum.ConsumAdvPeriod[1] = 3000;
    });
    EXPECT_EQ(estimate(),
              std::vector<std::string>{
                  "H2T: \"Advance Period* (Yrs)\" of \"Catalyst\" is 3000 years, too long: carried that far ahead at "
                  "the real discount rate the estimate takes, 10 % (from \"Finance Details\" on the main page), the "
                  "consumable's cost grows beyond what the calculation can hold. At this rate it takes at most 930 "
                  "years for this consumable.\rIt is set on the consumables screen of H2T (the menu \"Additional "
                  "inputs\", \"Cost Components\", \"Operating Cost\", \"Hydrogen Tranportation\", \"Consumable "
                  "Cost\"), in the column \"Advance Period* (Yrs)\" of its row of \"Details of Consumables for "
                  "Hydrogen Transportation and Distribution\".\r\rNo cost of H2T can be calculated with it.\rPlease "
                  "correct the entry and run again."});

    // The menu road named opens the screen, which shows the frame named.
    QList<QAction*> entries = mdi()->menuBar()->actions();
    for (const char* caption : {"Additional inputs", "Cost Components", "Operating Cost", "Hydrogen Tranportation",
                                "Consumable Cost"}) {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [caption](QAction* a) { return a->text() == QLatin1String(caption); });
        ASSERT_NE(it, entries.end()) << caption;
        if ((*it)->menu()) {
            entries = (*it)->menu()->actions();
        } else {
            (*it)->trigger();
            settle();
        }
    }
    ASSERT_EQ(currentForm(), "frmConsumCost");
    ASSERT_EQ(screen()->facility(), Facility::H2T);
    EXPECT_EQ(child<QGroupBox>("FrameCTDet")->title().toStdString(),
              "Details of Consumables for Hydrogen Transportation and Distribution");
    EXPECT_EQ(fgct()->cellString(1, kItemAdvance), "3000");
    typeItem(1, kItemAdvance, "930");
    press("CmdStore_ConCost");
    press("CmdGoNext");
    EXPECT_EQ(estimate(), completed);
}

// Two consumables of H2T read from a case file, each 930 years ahead at a
// real 10 %: each is held alone, together they are not (hand calculation
// above). The estimate names both, with the longest period each takes
// beside the other (904 years) and where they are set, before any engine
// runs; with 904 typed for one of them the case estimates.
TEST_F(ItemEndToEndTest, ConsumablesHeldAloneButNotTogetherAreNamedBeforeAnyEngineRuns) {
    readSampleWith([](CaseModel& m) { catalystAndLubricantOfH2T(m, 930); });
    EXPECT_EQ(estimate(),
              std::vector<std::string>{
                  "H2T: The consumables \"Catalyst\" (930 years ahead) and \"Lubricant\" (930 years ahead) of H2T "
                  "cost more together than the calculation can hold, though each is held alone: it adds the first "
                  "loads and the feeds of all consumables of a facility, each carried its advance period ahead at the "
                  "real discount rate the estimate takes, 10 % (from \"Finance Details\" on the main page). At this "
                  "rate, beside the other consumables as they are, \"Catalyst\" takes at most 904 years and "
                  "\"Lubricant\" takes at most 904 years.\rThey are set on the consumables screen of H2T (the menu "
                  "\"Additional inputs\", \"Cost Components\", \"Operating Cost\", \"Hydrogen Tranportation\", "
                  "\"Consumable Cost\"), in the column \"Advance Period* (Yrs)\" of their rows of \"Details of "
                  "Consumables for Hydrogen Transportation and Distribution\".\r\rNo cost of H2T can be calculated "
                  "with it.\rPlease correct the entry and run again."});
    EXPECT_FALSE(std::filesystem::exists(program.file("out_NPP.txt"))) << "no engine ran";

    menu("mnuConsumCH2T");
    typeItem(2, kItemAdvance, "904");
    press("CmdStore_ConCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    EXPECT_EQ(estimate(), completed);
}


// Two consumables of H2T read from a case file, each 3002 years ahead at a
// real 3 %: each is beyond holding on its own (1.03^3002 = e^88.7354 =
// 3.4460E+38, hand calculation above), so the estimate names each with the
// 3001 years it takes on its own (e^88.7059 = 3.3456E+38), the other set
// aside, never as costing more only together. With one at 3001 it names
// the other for its own cost, with the period it takes beside the first:
// 3.4028235E+38 - 3.3456E+38 = 5.7215E+36 is left, ln 84.6373, and
// 84.6373 / 0.0295588 = 2863.4, so 2863 years (1.03^2863 = 5.6616E+36 is
// held, 1.03^2864 = 5.8315E+36 not). Both at 3001 are each held alone and
// not together (6.69E+38): 3001 typed for the other is refused, naming the
// first and the same 2863 years. With 2863 the case estimates.
TEST_F(ItemEndToEndTest, ConsumablesBeyondHoldingOnTheirOwnAreNamedWithTheirOwnLimits) {
    readSampleWith([](CaseModel& m) {
        catalystAndLubricantOfH2T(m, 3002);
        m.gen.DiscRate = 0.03f;
    });
    const std::string rate =
        "the real discount rate the estimate takes, 3 % (from \"Finance Details\" on the main page)";
    const std::string road =
        "the consumables screen of H2T (the menu \"Additional inputs\", \"Cost Components\", \"Operating Cost\", "
        "\"Hydrogen Tranportation\", \"Consumable Cost\"), in the column \"Advance Period* (Yrs)\" of ";
    const std::string frame = "\"Details of Consumables for Hydrogen Transportation and Distribution\".";
    const std::string refused = "\r\rNo cost of H2T can be calculated with it.\rPlease correct the entry and run again.";
    EXPECT_EQ(estimate(), std::vector<std::string>{"H2T: Each of the consumables \"Catalyst\" (3002 years ahead) and "
                                                   "\"Lubricant\" (3002 years ahead) of H2T costs, on its own, more "
                                                   "than the calculation can hold: each is carried its advance period "
                                                   "ahead at " + rate + ". At this rate, with the other consumables "
                                                   "set aside, \"Catalyst\" takes at most 3001 years and "
                                                   "\"Lubricant\" takes at most 3001 years.\rThey are set on " +
                                                   road + "their rows of " + frame + refused});

    // One of them at the 3001 years named: the other is named for its own
    // cost, with the period it takes beside the first.
    menu("mnuConsumCH2T");
    typeItem(1, kItemAdvance, "3001");
    press("CmdStore_ConCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    EXPECT_EQ(estimate(), std::vector<std::string>{"H2T: \"Advance Period* (Yrs)\" of \"Lubricant\" is 3002 years, "
                                                   "too long: carried that far ahead at " + rate + ", the consumable's "
                                                   "cost grows beyond what the calculation can hold, even on its "
                                                   "own. At this rate it takes at most 2863 years for this "
                                                   "consumable, the other consumables of H2T as they are.\rIt is "
                                                   "set on " + road + "its row of " + frame + refused});

    // The other typed at 3001 years too: each held alone, not together, so
    // refused where typed beside the first, with the 2863 years it takes.
    menu("mnuConsumCH2T");
    prompter->clear();
    typeItem(2, kItemAdvance, "3001");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"\"Advance Period* (Yrs)\" of \"Lubricant\" cannot be 3001 years: carried "
                                       "that far ahead at " + rate + ", the cost of the consumables of this screen "
                                       "together, with \"Catalyst\" (3001 years ahead), grows beyond what the "
                                       "calculation can hold: it adds the first loads and the feeds of all of them. At "
                                       "this rate it takes at most 2863 years for this consumable beside the others as "
                                       "they are.\r\rThe previous value is kept."});
    EXPECT_EQ(fgct()->cellString(2, kItemAdvance), "3002");
    prompter->clear();
    typeItem(2, kItemAdvance, "2863");
    press("CmdStore_ConCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    EXPECT_EQ(estimate(), completed);
}

}  // namespace
}  // namespace ovix
