// Every detail screen's store gives the section it stores: the "not read"
// mark a failed case read left on it goes, and that section's alone. The
// screens are opened by their menu entries on the sample case read from
// its file, as a user reaches them.

#include <string>

#include <QPushButton>

#include "detail_screen_fixture.h"
#include "model/section_marks.h"

namespace ovix::test {
namespace {

using StoreRoadsTest = DetailScreenTest;

TEST_F(StoreRoadsTest, EachScreensStoreGivesItsOwnSection) {
    using S = CaseSection;
    struct Road {
        const char* open;  // a menu entry, or a form the main page opens
        const char* store;
        Facility f;
        S section;
    } roads[] = {
        {"mnuTDNPP", "CmdStore_TDNPP", Facility::NPP, S::TechDet},
        {"mnuTDH2GP", "CmdStore_TDH2GP", Facility::Z2IZ, S::TechDet},
        {"mnuTDH2S", "CmdStore_TDH2S", Facility::H2S, S::TechDet},
        {"mnuTDH2T", "CmdStore_TDH2T", Facility::H2T, S::TechDet},
        {"mnuTS", "CmdStore_TSNPP", Facility::NPP, S::Chronology},
        {"frmCostGen", "CmdStore_CostGen", Facility::NPP, S::CostGen},
        {"mnuCCNPP", "CmdStore_CapCost", Facility::NPP, S::CapCost},
        {"mnuCCH2GP", "CmdStore_CapCost", Facility::Z2IZ, S::CapCost},
        {"mnuCCH2S", "CmdStore_CapCost", Facility::H2S, S::CapCost},
        {"mnuCCH2T", "CmdStore_CapCost", Facility::H2T, S::CapCost},
        {"mnuFEFC", "CmdStore_FuelCost_FE", Facility::NPP, S::FuelCostFE},
        {"mnuBEFC", "CmdStore_FuelCost_BE", Facility::NPP, S::FuelCostBE},
        {"mnuConsumCNPP", "CmdStore_ConCost", Facility::NPP, S::ConsumCost},
        {"mnuConsumCH2T", "CmdStore_ConCost", Facility::H2T, S::ConsumCost},
        {"mnuBPCH2GP", "CmdStore_BPCost", Facility::Z2IZ, S::BPCost},
        {"mnuOMCNPP", "CmdStore_OMCost", Facility::NPP, S::OMCost},
        {"mnuOMCH2GP", "CmdStore_OMCost", Facility::Z2IZ, S::OMCost},
        {"mnuOMCH2S", "CmdStore_OMCost", Facility::H2S, S::OMCost},
        {"mnuOMCH2T", "CmdStore_OMCost", Facility::H2T, S::OMCost},
        {"mnuDCNPP", "CmdStore_DCCost", Facility::NPP, S::DecomCost},
        {"mnuDCH2S", "CmdStore_DCCost", Facility::H2S, S::DecomCost},
    };
    readSample();
    for (const Road& r : roads) {
        SCOPED_TRACE(r.open);
        // Every section of every facility marked, as a read that stopped at
        // the general cost would leave them.
        for (Facility f : kAllFacilities)
            for (S s : kCaseSectionsInFileOrder) model().notRead.mark(f, s);
        if (std::string(r.open).starts_with("mnu"))
            menu(r.open);
        else
            mdi()->openScreen(r.open);
        settle();
        prompter->clear();
        press(r.store);
        EXPECT_FALSE(model().notRead.marked(r.f, r.section));
        // Nothing else is given by it.
        for (Facility f : kAllFacilities)
            for (S s : kCaseSectionsInFileOrder) {
                const bool given = (f == r.f || isCaseWide(s)) && s == r.section;
                const bool schedule = r.section == S::Chronology && s == S::TimeSch;
                if (!given && !schedule) {
                    EXPECT_TRUE(model().notRead.marked(f, s)) << tag(f) << " " << int(s);
                }
            }
    }
}

}  // namespace
}  // namespace ovix::test
