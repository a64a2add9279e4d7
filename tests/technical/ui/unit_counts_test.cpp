// The NPP's and the generation plant's numbers of units: no estimate can be
// made of a plant of no units (no thermal output, no hydrogen output), so 0
// and less are refused where typed, on the main page and on the technical
// details alike, with a message that offers only what is taken; 0 units
// read from a file are kept by a store with nothing typed, which says that
// no estimate takes them, and the estimate names the figure and where it is
// set.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/catalyst_case.h"
#include "common/gestures.h"
#include "tech_det_screen_fixture.h"

namespace ovix::test {
namespace {

// The units boxes of the technical details: the menu entry that opens
// them, the box, its name in a refusal, its Store, its name in the Store's
// warning, and the facility's entry under "Operating Cost" in the menu.
struct UnitsBox {
    Facility facility;
    const char* entry;
    const char* box;
    const char* what;
    const char* store;
    const char* missing;
    const char* menuEntry;
};
const UnitsBox kUnitsBoxes[] = {
    {Facility::NPP, "mnuTDNPP", "TxtNU_NPP", "Number of nuclear power generating units", "CmdStore_TDNPP",
     "number of nuclear power generating units", "Nuclear Power Plant"},
    {Facility::Z2IZ, "mnuTDH2GP", "TxtNU_Z2IZ", "Number of hydrogen generating units", "CmdStore_TDH2GP",
     "number of H2 generating units", "Hydrogen Generation Plant"},
};

class UnitCountsTest : public TechDetScreenTest {
protected:
    static std::string atLeastOne(const std::string& what, const std::string& typed) {
        return "\"" + what + "\" must be at least 1" + (typed.empty() ? "" : " (\"" + typed + "\")") +
               ".\r\rPlease enter a whole number of 1 or more.\r\rThe previous value is kept.";
    }
    // The estimate's refusal of a units cell of 0.
    static std::string noUnits(Facility f) {
        return "Please check data entered in the tables\r\r\"Number of units\" of " + std::string(tag(f)) +
               " is 0, which no estimate can take.\rPlease type a figure in its row on this page, or set it on the "
               "technical details screen (click \"Edit\" in its row).";
    }
    struct Held {
        TechDetNPP npp;
        TechDetZ2IZ z2iz;
        bool operator==(const Held&) const = default;
    };
    Held held() { return {model().techNPP, model().techZ2IZ}; }
    // The units the case holds for the NPP or the plant.
    int unitsHeld(Facility f) { return f == Facility::NPP ? model().techNPP.Units : model().techZ2IZ.Units; }
};

// The sample holds 1 NPP unit and 2 plant units. 0, -1 and an emptied cell
// typed on the main page, and 0 and -1 in the technical details' boxes
// (whose emptied box the Store takes as one unit, after its warning): each
// refused with one message, the count shown and held as before.
TEST_F(UnitCountsTest, NoUnitsOrFewerAreRefusedWhereTyped) {
    struct PageCase {
        Facility facility;
        const char* typed;
        const char* kept;
    } pageCases[] = {{Facility::NPP, "0", "1"}, {Facility::NPP, "-1", "1"}, {Facility::NPP, "", "1"},
                     {Facility::Z2IZ, "0", "2"}, {Facility::Z2IZ, "-1", "2"}, {Facility::Z2IZ, "", "2"}};
    readCase("Sample_FourFacilities.cas");
    for (const PageCase& c : pageCases) {
        SCOPED_TRACE(std::string(tag(c.facility)) + " \"" + c.typed + "\"");
        const Held before = held();
        prompter->clear();
        typeIntoCell(c.facility, 4, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{atLeastOne("Number of units", c.typed)});
        EXPECT_EQ(cell(c.facility, 4), c.kept);
        EXPECT_TRUE(held() == before);
        EXPECT_FALSE(page()->cellEditor().isOpen());
    }

    struct BoxCase {
        const char* entry;  // the menu entry that opens the details for the facility
        const char* box;
        const char* what;
        const char* typed;
        const char* kept;
        const char* store;
    } boxCases[] = {
        {"mnuTDNPP", "TxtNU_NPP", "Number of nuclear power generating units", "0", "1", "CmdStore_TDNPP"},
        {"mnuTDNPP", "TxtNU_NPP", "Number of nuclear power generating units", "-1", "1", "CmdStore_TDNPP"},
        {"mnuTDH2GP", "TxtNU_Z2IZ", "Number of hydrogen generating units", "0", "2", "CmdStore_TDH2GP"},
        {"mnuTDH2GP", "TxtNU_Z2IZ", "Number of hydrogen generating units", "-1", "2", "CmdStore_TDH2GP"},
    };
    for (const BoxCase& c : boxCases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        reopen(c.entry);
        const Held before = held();
        prompter->clear();
        typeIntoBox(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{atLeastOne(c.what, c.typed)});
        EXPECT_EQ(on<QLineEdit>(QString::fromLatin1(c.box))->text().toStdString(), c.kept);
        EXPECT_TRUE(held() == before);
        // The Store takes the count shown.
        prompter->clear();
        press(c.store);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(model().techNPP.Units, before.npp.Units);
        EXPECT_EQ(model().techZ2IZ.Units, before.z2iz.Units);
    }
}

// A case file whose NPP, or whose plant, has 0 units: the page and the
// technical details show 0, a store with nothing typed keeps it and says
// so, and the estimate names the figure and where it is set, before and
// after the details are stored.
TEST_F(UnitCountsTest, NoUnitsReadFromAFileAreKeptAndNamedByTheEstimate) {
    struct Case {
        Facility facility;
        const char* box;
        const char* store;
        std::string notice;
    } cases[] = {{Facility::NPP, "TxtNU_NPP", "CmdStore_TDNPP", noOutputNotice(Facility::NPP, {kNoNppUnits})},
                 {Facility::Z2IZ, "TxtNU_Z2IZ", "CmdStore_TDH2GP", noOutputNotice(Facility::Z2IZ, {kNoPlantUnits})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tag(c.facility));
        start(ShellSetup{});
        writeSampleAs("NoUnits.cas", [&c](CaseModel& m) {
            if (c.facility == Facility::NPP)
                m.techNPP.Units = 0;
            else
                m.techZ2IZ.Units = 0;
        });
        readCase("NoUnits.cas");
        EXPECT_EQ(cell(c.facility, 4), "0");
        EXPECT_EQ(estimate(), std::vector<std::string>{noUnits(c.facility)});

        clickCell(c.facility, 4, 2);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(on<QLineEdit>(QString::fromLatin1(c.box))->text(), "0");
        prompter->clear();
        press(c.store);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{c.notice});
        EXPECT_EQ(unitsHeld(c.facility), 0);
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(cell(c.facility, 4), "0");
        EXPECT_EQ(estimate(), std::vector<std::string>{noUnits(c.facility)});
    }
}

// An emptied units box is warned about at the Store, which keeps one unit;
// the box then shows that unit (it stayed blank while the case held 1).
// Both facilities hold 2 units here, so the 1 shown is the Store's.
TEST_F(UnitCountsTest, AnEmptiedUnitsBoxShowsTheOneUnitTheStoreKeeps) {
    writeSampleAs("TwoUnits.cas", [](CaseModel& m) { m.techNPP.Units = 2; });
    readCase("TwoUnits.cas");
    for (const UnitsBox& c : kUnitsBoxes) {
        SCOPED_TRACE(c.box);
        reopen(c.entry);
        QLineEdit* box = on<QLineEdit>(QString::fromLatin1(c.box));
        EXPECT_EQ(box->text(), "2");
        emptyWithTheKeys(box);
        settle();
        EXPECT_EQ(box->text(), "");
        prompter->clear();
        press(c.store);
        const std::string warning =
            "You have to enter following data:\r\rPlease enter \"" + std::string(c.missing) + "\".";
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{warning});
        EXPECT_EQ(unitsHeld(c.facility), 1);
        EXPECT_EQ(box->text(), "1");
        EXPECT_TRUE(model().stored[c.facility].TechDet);
        // Stored again with nothing typed: no warning, one unit kept.
        prompter->clear();
        press(c.store);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(unitsHeld(c.facility), 1);
    }
}

// The consumables are given for one unit of the NPP or the plant, and the
// engines carry each first load its advance period ahead at the real
// discount rate in 4-byte reals (largest figure 3.4028235E+38). A catalyst
// of 1 kg at 1 a kg, 923 years ahead at a real 10 % (oneCatalystAtTenPercent):
// 1.1^923 = e^(923 x 0.0953102) = e^87.9713 = 1.6046E+38 a unit; 2 units
// give 3.2092E+38, held, 3 units 4.8138E+38, not. So a third unit, typed on the
// main page or on the technical details, is refused where typed with the
// count before kept (the sample's 1 NPP unit, 2 plant units), and 2 are
// taken.
TEST_F(UnitCountsTest, ACountItsConsumablesCannotBeHeldForIsRefusedWhereTyped) {
    writeSampleAs("Catalyst.cas", [](CaseModel& m) { oneCatalystAtTenPercent(m, 923); });
    auto refusal = [](const std::string& what, Facility f, const std::string& menuEntry) {
        const std::string t(tag(f));
        return "\"" + what + "\" of " + t + " cannot be 3: the consumables of " + t +
               " are given for one unit, and for 3 units the cost of its consumable \"Catalyst\" (923 years ahead), "
               "carried ahead at the real discount rate the estimate takes, 10 % (from \"Finance Details\" on the "
               "main page), grows beyond what the calculation can hold. With these consumables it takes at most 2 "
               "units.\rThe consumables are set on the consumables screen of " + t +
               " (the menu \"Additional inputs\", \"Cost Components\", \"Operating Cost\", \"" + menuEntry +
               "\", \"Consumable Cost\").\r\rThe previous value is kept.";
    };
    readCase("Catalyst.cas");
    for (const auto& [f, kept, menuEntry] : {std::tuple{Facility::NPP, "1", "Nuclear Power Plant"},
                                              std::tuple{Facility::Z2IZ, "2", "Hydrogen Generation Plant"}}) {
        SCOPED_TRACE(tag(f));
        const Held before = held();
        prompter->clear();
        typeIntoCell(f, 4, "3");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{refusal("Number of units", f, menuEntry)});
        EXPECT_EQ(cell(f, 4), kept);
        EXPECT_TRUE(held() == before);
    }

    for (const UnitsBox& c : kUnitsBoxes) {
        SCOPED_TRACE(c.box);
        reopen(c.entry);
        const Held before = held();
        const QString kept = on<QLineEdit>(QString::fromLatin1(c.box))->text();
        prompter->clear();
        typeIntoBox(c.box, "3");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{refusal(c.what, c.facility, c.menuEntry)});
        EXPECT_EQ(on<QLineEdit>(QString::fromLatin1(c.box))->text(), kept);
        EXPECT_TRUE(held() == before);
    }

    // Two NPP units are held, and taken.
    reopen("mnuTDNPP");
    prompter->clear();
    typeIntoBox("TxtNU_NPP", "2");
    press("CmdStore_TDNPP");
    for (const std::string& text : prompter->texts()) EXPECT_EQ(text.find("cannot be"), std::string::npos) << text;
    EXPECT_EQ(model().techNPP.Units, 2);
}

}  // namespace
}  // namespace ovix::test
