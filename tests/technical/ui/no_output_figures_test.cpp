// Figures of the technical details that leave the NPP or the generation
// plant no output (no units, a capacity or availability factor of 0): a
// factor of 0 typed is refused where typed, as units of 0 are.

#include <memory>
#include <string>
#include <vector>

#include "tech_det_screen_fixture.h"

namespace ovix::test {
namespace {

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
}

}  // namespace
}  // namespace ovix::test
