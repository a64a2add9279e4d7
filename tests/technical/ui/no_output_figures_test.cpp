// Figures of the technical details that leave the NPP or the generation
// plant no output (no units, a capacity or availability factor of 0): a
// factor of 0 typed is refused where typed, as units of 0 are; one the
// screen shows (read from a file, or a new case's NPP) is stored as it is
// and said at the Store; and the estimate names the figure and where it is
// set.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tech_det_screen_fixture.h"

namespace ovix::test {
namespace {

constexpr const char* kNppRoad =
    "It is set on the screen \"Technical Details of facilities for nuclear hydrogen generation\" (the menu "
    "\"Additional inputs\", \"Technical Details\", \"Nuclear Power Plant\", or \"Edit\" in the row \"Number of "
    "units\" of NPP on the main page), in its row of \"Technical Parameters of NPP\".";
constexpr const char* kPlantRoad =
    "It is set on the screen \"Technical Details of facilities for nuclear hydrogen generation\" (the menu "
    "\"Additional inputs\", \"Technical Details\", \"Hydrogen Generation Plant\", or \"Edit\" in the row \"Number "
    "of units\" of Z2IZ on the main page), in its row of the grid in \"H2 Generation Plant details\".";
constexpr const char* kNoPlantOutput =
    "Z2IZ: the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x number "
    "of units) is zero or negative.\r";

std::string refusedAsWhole(const std::string& tagText, const std::string& text) {
    return text + "\r\rNo cost of " + tagText + " can be calculated with it.\rPlease correct the entry and run again.";
}

class NoOutputFiguresTest : public TechDetScreenTest {
protected:
    static std::string factorRefusal(const std::string& caption, const std::string& typed, bool heldAsZero = false) {
        return "\"" + caption + "\" must lie above 0 % and at most 100 % (\"" + typed + "\"" +
               (heldAsZero ? " is held as 0 %" : "") + ").\r\rThe previous value is kept.";
    }
    // The four factors as the case holds them.
    struct Held {
        float nppCapacity, nppAvailability, plantCapacity, plantAvailability;
        bool operator==(const Held&) const = default;
    };
    Held held() {
        return {model().techNPP.CapacityFactor, model().techNPP.AvailFactor, model().techZ2IZ.CapacityFactor,
                model().techZ2IZ.AvailFactor};
    }
};

// The sample's factors: the NPP's 90 % and 100 %, the plant's 90 % and 95 %.
// A factor of 0 leaves the facility no output whatever its other figures,
// so it is refused where typed, as a figure held as 0 is and one above
// 100 %; the factor shown and held stays, and the Store takes it.
TEST_F(NoOutputFiguresTest, AFactorOfNoneIsRefusedWhereTyped) {
    struct Case {
        const char* entry;
        const char* grid;
        int row;
        const char* typed;
        const char* kept;
        std::string refusal;
        const char* store;
    } cases[] = {
        {"mnuTDNPP", "FGTDNPP", 4, "0", "90", factorRefusal("Capacity factor (%)", "0"), "CmdStore_TDNPP"},
        {"mnuTDNPP", "FGTDNPP", 5, "0", "100", factorRefusal("Availability factor (%)", "0"), "CmdStore_TDNPP"},
        {"mnuTDNPP", "FGTDNPP", 5, "1e-50", "100", factorRefusal("Availability factor (%)", "1e-50", true),
         "CmdStore_TDNPP"},
        {"mnuTDNPP", "FGTDNPP", 5, "-5", "100", factorRefusal("Availability factor (%)", "-5"), "CmdStore_TDNPP"},
        {"mnuTDH2GP", "FGH2GDet", 3, "0", "90", factorRefusal("Unit capacity factor (%)", "0"), "CmdStore_TDH2GP"},
        {"mnuTDH2GP", "FGH2GDet", 4, "0", "95", factorRefusal("Unit availability factor (%)", "0"),
         "CmdStore_TDH2GP"},
        {"mnuTDH2GP", "FGH2GDet", 4, "101", "95", factorRefusal("Unit availability factor (%)", "101"),
         "CmdStore_TDH2GP"},
        // The NPP holds its factors as fractions, so 1e-45 % is held as 0
        // (1E-47 is below half the smallest 4-byte figure, 2^-150 = 7.0E-46);
        // the plant holds its own in per cent, so only a figure below 7.0E-46
        // % is held as 0 there.
        {"mnuTDNPP", "FGTDNPP", 4, "1e-45", "90", factorRefusal("Capacity factor (%)", "1e-45", true),
         "CmdStore_TDNPP"},
        {"mnuTDH2GP", "FGH2GDet", 3, "5e-46", "90", factorRefusal("Unit capacity factor (%)", "5e-46", true),
         "CmdStore_TDH2GP"},
    };
    readCase("Sample_FourFacilities.cas");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " row " + std::to_string(c.row) + " \"" + c.typed + "\"");
        reopen(c.entry);
        const Held before = held();
        prompter->clear();
        typeIntoT(c.grid, c.row, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(tcell(c.grid, c.row), c.kept);
        EXPECT_FALSE(screen()->cellEditor().isOpen());
        prompter->clear();
        press(c.store);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_TRUE(held() == before);
    }
    // A figure above 0 is taken (a plant available half the year draws less
    // heat than before, so the balance says nothing).
    reopen("mnuTDH2GP");
    prompter->clear();
    typeIntoT("FGH2GDet", 4, "50");
    press("CmdStore_TDH2GP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.AvailFactor, 50.0f);
    // And so is 1e-45 % of the plant, held in per cent as the smallest
    // 4-byte figure, 2^-149 (its output is for the estimate to judge).
    typeIntoT("FGH2GDet", 3, "1e-45");
    press("CmdStore_TDH2GP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.CapacityFactor, std::numeric_limits<float>::denorm_min());
}

// A case file whose NPP, or whose plant, is available 0 % of the year: the
// technical details show 0, their Store keeps it and says that no estimate
// takes it and where it is, and the estimate, refusing the facility, names
// the figure and where it is set.
TEST_F(NoOutputFiguresTest, AnAvailabilityOfNoneReadFromAFileIsStoredSaidAndNamedByTheEstimate) {
    struct Case {
        Facility facility;
        const char* entry;
        const char* grid;
        int row;
        const char* store;
        std::string notice;
        std::string refusal;
    } cases[] = {
        {Facility::NPP, "mnuTDNPP", "FGTDNPP", 5, "CmdStore_TDNPP",
         noOutputNotice(Facility::NPP,
                        {"\"Availability factor (%)\" is 0 (its row of \"Technical Parameters of NPP\")"}),
         refusedAsWhole("NPP", std::string("NPP: the availability factor is zero or negative.\r\"Availability factor "
                                           "(%)\" of NPP is 0. ") +
                                   kNppRoad)},
        {Facility::Z2IZ, "mnuTDH2GP", "FGH2GDet", 4, "CmdStore_TDH2GP",
         noOutputNotice(Facility::Z2IZ, {"\"Unit availability factor (%)\" is 0 (its row of the grid in \"H2 "
                                         "Generation Plant details\")"}),
         refusedAsWhole("Z2IZ",
                        std::string(kNoPlantOutput) + "\"Unit availability factor (%)\" of Z2IZ is 0. " + kPlantRoad)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tag(c.facility));
        start(ShellSetup{});
        writeSampleAs("NoAvailability.cas", [&c](CaseModel& m) {
            if (c.facility == Facility::NPP)
                m.techNPP.AvailFactor = 0;
            else
                m.techZ2IZ.AvailFactor = 0;
        });
        readCase("NoAvailability.cas");
        EXPECT_EQ(estimate(), std::vector<std::string>{c.refusal});

        menu(c.entry);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(tcell(c.grid, c.row), "0");
        const std::string bytes = WriteCaseBytes(model());
        prompter->clear();
        press(c.store);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{c.notice});
        EXPECT_EQ(WriteCaseBytes(model()), bytes) << "the figure stays as read";
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(estimate(), std::vector<std::string>{c.refusal});
    }
}

// A new case's NPP, its technical details opened from the menu: the units
// box shows the 0 units the case holds. The thermal rating typed, the Store
// keeps the 0 units and says so; the estimate then names them and where
// they are set.
TEST_F(NoOutputFiguresTest, ANewCasesNppStoredWithNoUnitsSaysSo) {
    newCase();
    tick(Facility::NPP);
    menu("mnuTDNPP");
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(on<QLineEdit>(QStringLiteral("TxtNU_NPP"))->text(), "0");
    typeIntoT("FGTDNPP", 1, "3000");
    prompter->clear();
    press("CmdStore_TDNPP");
    const std::vector<std::string> said = prompter->texts();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), noOutputNotice(Facility::NPP, {kNoNppUnits}));
    EXPECT_EQ(model().techNPP.Units, 0);
    EXPECT_EQ(model().techNPP.ThermalPower, 3000.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cell(Facility::NPP, 4), "0");
    const std::vector<std::string> estimated = estimate();
    ASSERT_FALSE(estimated.empty());
    EXPECT_EQ(estimated.front(),
              "Please check data entered in the tables\r\r\"Number of units\" of NPP is 0, which no estimate can "
              "take.\rPlease type a figure in its row on this page, or set it on the technical details screen (click "
              "\"Edit\" in its row).");
}

}  // namespace
}  // namespace ovix::test
