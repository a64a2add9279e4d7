// Every road from a main-page "Edit" cell to a detail screen that the page
// prepares, on the real screens with the sample case: the screen opens with
// the grid the user came for laid out and filled from the case, and no
// request of the page is refused. A screen asked for a view it does not have
// refuses it instead of doing nothing.

#include <functional>
#include <set>
#include <string>

#include <QtGlobal>

#include "detail_screen_fixture.h"
#include "base/numtext.h"
#include "fuel/ui/frm_fuel_cost.h"
#include "om/om_capture.h"
#include "screens/detail_request.h"

namespace ovix::test {
namespace {

// What a road expects of the grid it shows.
struct GridShown {
    std::string frame;
    std::string grid;
    // The rows the grid has and its first cell, from the case; left empty
    // where the road does not say.
    std::function<int(const CaseModel&)> rows;
    std::function<std::string(const CaseModel&)> firstCell;
    std::function<std::string(const CaseModel&)> firstValue = {};  // the cell beside it
};

struct Road {
    const char* name;
    Facility facility;
    int row;  // the "Edit" cell's row on the facility grid
    std::function<void(CaseModel&)> setUp;
    ScreenName screen;
    std::vector<GridShown> grids;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

// Year rows under a header row, the first holding the first year.
GridShown yearGrid(const char* frame, const char* grid, int TimeSchedule::*first, int TimeSchedule::*last,
                   Facility f) {
    return {frame, grid, [=](const CaseModel& m) { return m[f].ts.*last - m[f].ts.*first + 2; },
            [=](const CaseModel& m) { return std::to_string(m[f].ts.*first); }};
}

// Two major heads given by the user, shown one a row under the header.
void twoMajorHeads(CaseModel& m, Facility f) {
    CapCostData& cap = m[f].cap;
    cap.CapCostOption = 1;
    cap.NMainHeads = 2;
    cap.MainHeadDesc[1] = "Civil works";
    cap.MainHeadDesc[2] = "Plant equipment";
    cap.MainHeadCost[1] = 100;
    cap.MainHeadCost[2] = 200;
}
GridShown majorHeads() {
    return {"FrameCCMH", "FGCCMH", [](const CaseModel&) { return 3; },
            [](const CaseModel&) { return std::string("Civil works"); }};
}
Road majorHeadRoad(const char* name, Facility f, int row) {
    return {name, f, row, [f](CaseModel& m) { twoMajorHeads(m, f); }, ScreenName::CapCost, {majorHeads()}};
}

void yearwiseOM(CaseModel& m, Facility f) { m[f].om.OMOption = 1; }
void yearwiseDecom(CaseModel& m, Facility f) { m[f].decom.DecomOption = 1; }
Road omRoad(const char* name, Facility f, int row) {
    return {name,
            f,
            row,
            [f](CaseModel& m) { yearwiseOM(m, f); },
            ScreenName::OMCost,
            {yearGrid("FrameOMYW", "FGOMYW", &TimeSchedule::StartOpYr, &TimeSchedule::EndOpYr, f)}};
}
Road decomRoad(const char* name, Facility f, int row) {
    return {name,
            f,
            row,
            [f](CaseModel& m) { yearwiseDecom(m, f); },
            ScreenName::DecomCost,
            {yearGrid("FrameDecomYW", "FGDecomYW", &TimeSchedule::StartDecomYr, &TimeSchedule::SiteClosureYr, f)}};
}

// The energy-use panel of a hydrogen facility whose energy cost is worked
// out: with the built-in rates (mode 0) its parameters and the cost, with
// typed charges (mode 1) the cost alone.
Road energyRoad(const char* name, Facility f, int row, const char* gridStem, int inputMode) {
    const std::string frame = std::string("FrameOM") + gridStem, grid = std::string("FGOM") + gridStem;
    // The rows the case's plant, storage or transport has, one a row.
    auto shownAs = [&](const std::string& name, EnergyGrid (*layout)(const CaseModel&, Facility)) {
        return GridShown{frame, name,
                         [f, layout](const CaseModel& m) { return static_cast<int>(layout(m, f).rows.size()) + 1; },
                         [f, layout](const CaseModel& m) { return layout(m, f).rows.at(0).label; },
                         [f, layout](const CaseModel& m) { return ordinaryText(layout(m, f).rows.at(0).value); }};
    };
    std::vector<GridShown> grids{shownAs(grid + "C", energyCostGrid)};
    if (inputMode == 0) grids.push_back(shownAs(grid + "Param", energyParamGrid));
    return {name, f, row,
            [f, inputMode](CaseModel& m) {
                OMCostData& om = m[f].om;
                om.OMOption = 0;
                om.OMEnergyCalc = 1;
                om.OMEnergyInputMode = inputMode;
            },
            ScreenName::OMCost, grids};
}

// The facility grids' rows (main page): NPP capital cost 7, electricity
// share 8, fuel cost 9, O&M 10, decommissioning 11; Z2IZ capital cost 5,
// energy 6, other O&M 7, decommissioning 8; H2S 4 to 7; H2T 2 to 5.
const std::vector<Road>& roads() {
    static const std::vector<Road> table = {
        majorHeadRoad("NppCapitalCostHeads", Facility::NPP, 7),
        {"NppElectricityShareCashFlow", Facility::NPP, 8, {}, ScreenName::CapCost,
         {{"FrameBCCF", "FGBCCF", {},
           [](const CaseModel& m) { return std::to_string(m[Facility::NPP].ts.StartConstYr); }}}},
        {"NppFuelCostPurchaseHead", Facility::NPP, 9, {}, ScreenName::FuelCost,
         {{"FrameFMH", "FGFMH", {}, {}}, {"FrameFSH", "FGFSH", {}, {}}}},
        omRoad("NppYearwiseOM", Facility::NPP, 10),
        decomRoad("NppYearwiseDecom", Facility::NPP, 11),
        majorHeadRoad("Z2izCapitalCostHeads", Facility::Z2IZ, 5),
        energyRoad("Z2izEnergyBuiltIn", Facility::Z2IZ, 6, "H2G", 0),
        omRoad("Z2izYearwiseOM", Facility::Z2IZ, 7),
        decomRoad("Z2izYearwiseDecom", Facility::Z2IZ, 8),
        majorHeadRoad("H2sCapitalCostHeads", Facility::H2S, 4),
        energyRoad("H2sEnergyBuiltIn", Facility::H2S, 5, "H2S", 0),
        omRoad("H2sYearwiseOM", Facility::H2S, 6),
        decomRoad("H2sYearwiseDecom", Facility::H2S, 7),
        majorHeadRoad("H2tCapitalCostHeads", Facility::H2T, 2),
        energyRoad("H2tEnergyTyped", Facility::H2T, 3, "H2T", 1),
        omRoad("H2tYearwiseOM", Facility::H2T, 4),
        decomRoad("H2tYearwiseDecom", Facility::H2T, 5),
    };
    return table;
}

// The views each screen serves; every other one it refuses.
std::set<DetailView> viewsOf(ScreenName s) {
    switch (s) {
        case ScreenName::CapCost: return {DetailView::CapCostMajorHeads, DetailView::CapCostCashFlow};
        case ScreenName::FuelCost: return {DetailView::FuelMainHeads, DetailView::FuelSubHeads};
        case ScreenName::OMCost:
            return {DetailView::YearwiseOM, DetailView::EnergyParamGrid, DetailView::EnergyCostGrid};
        case ScreenName::DecomCost: return {DetailView::YearwiseDecom};
        default: return {};
    }
}
constexpr std::array kAllViews{DetailView::CapCostMajorHeads, DetailView::CapCostCashFlow, DetailView::FuelMainHeads,
                               DetailView::FuelSubHeads,      DetailView::YearwiseOM,      DetailView::EnergyParamGrid,
                               DetailView::EnergyCostGrid,    DetailView::YearwiseDecom};

std::vector<std::string> criticalMessages;
void keepCritical(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) criticalMessages.push_back(text.toStdString());
}

class DetailPreparationTest : public DetailScreenTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        DetailScreenTest::SetUp();
        criticalMessages.clear();
        previousHandler_ = qInstallMessageHandler(keepCritical);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        DetailScreenTest::TearDown();
    }

private:
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_P(DetailPreparationTest, TheEditCellOpensTheScreenWithItsGridShown) {
    const Road& road = GetParam();
    readSample();
    if (road.setUp) road.setUp(model());
    page()->FillMainPage();
    clickCell(road.facility, road.row, 2);
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(screen()->objectName().toStdString(), formName(road.screen));
    EXPECT_TRUE(criticalMessages.empty()) << ::testing::PrintToString(criticalMessages);

    for (const GridShown& g : road.grids) {
        SCOPED_TRACE(g.grid);
        EXPECT_TRUE(shown(g.frame.c_str()));
        ASSERT_TRUE(shown(g.grid.c_str()));
        CellGrid* shownGrid = grid(g.grid.c_str());
        EXPECT_GT(shownGrid->rows(), 1) << "laid out";
        if (g.rows) {
            EXPECT_EQ(shownGrid->rows(), g.rows(model()));
        }
        if (g.firstCell) {
            EXPECT_EQ(shownGrid->cellString(1, 0), g.firstCell(model()));
        }
        if (g.firstValue) {
            EXPECT_EQ(shownGrid->cellString(1, 1), g.firstValue(model()));
        }
    }
    if (road.screen == ScreenName::FuelCost) {
        auto* fuel = dynamic_cast<FrmFuelCost*>(screen());
        ASSERT_NE(fuel, nullptr);
        EXPECT_EQ(fuel->ftRow(), 0);
        EXPECT_EQ(fuel->fmhRow(), 1);
        // The sample's first fuel type: its purchase head's first rate.
        EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "200");
    }

    // What the screen does not show, or a request meant for another
    // screen, is refused.
    auto* prepared = dynamic_cast<PreparedScreen*>(screen());
    ASSERT_NE(prepared, nullptr);
    const std::set<DetailView> served = viewsOf(road.screen);
    for (DetailView v : kAllViews) {
        if (!served.count(v)) {
            EXPECT_FALSE(prepared->prepare({road.screen, road.facility, v})) << viewName(v);
        }
        EXPECT_FALSE(prepared->prepare({ScreenName::TechDet, road.facility, v})) << viewName(v);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, DetailPreparationTest, ::testing::ValuesIn(roads()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ovix::test
