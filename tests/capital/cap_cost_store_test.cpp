// The capital-cost store on the real screen: the built-in formulas of
// storage and transport chosen and stored without opening their grids, and
// the case estimated, written, read back and estimated again; and the unit
// list that stays while its drop-down is open.

#include <filesystem>

#include <QFocusEvent>
#include <QTabBar>
#include <QTabWidget>

#include "cap_cost_fixture.h"
#include "engines/in_temp_folder.h"

namespace ovix::test {
namespace {

class CapCostStoreTest : public CapCostTest {
protected:
    std::vector<std::string> estimate() {
        leaveToMainPage();
        prompter->clear();
        page()->findChild<QPushButton*>(QStringLiteral("CmdQuickEst"))->click();
        settle();
        return prompter->texts();
    }
    // The results grid's hydrogen view, every figure as shown.
    std::vector<std::string> resultsGrid() {
        QTabBar* bar = page()->findChild<QTabWidget*>(QStringLiteral("SSTResults"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        auto* g = page()->findChild<CellGrid*>(QStringLiteral("FGFacilityCost"));
        std::vector<std::string> figures;
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c) figures.push_back(g->cellString(r, c));
        return figures;
    }
    // The sum of the storage method's or the transport type's equipment.
    float equipmentSum(Facility f) {
        const StorageEquipmentH2S& s = model().storageEq;
        const TransportEquipmentH2T& t = model().transportEq;
        if (f == Facility::H2S) {
            switch (model().techH2S.StorageMethod) {
                case kCompressedGas: return s.TankCost + s.CompressorCost;
                case kLiquefaction: return s.DewarCost + s.LiquefierCost;
                default: return s.HydrideStoreCost;
            }
        }
        return model().techH2T.TransportType == kPipeline ? t.CompressorCost + t.PipelineCost : t.VehiclesCost;
    }
    InTempFolder engineTraces;
};

// A typed total of 375,000,000, then "Use built-in features" ticked and the
// store pressed with the equipment grids never opened: the case holds the
// equipment's sum, and the case file, which computes that sum again when it
// is read, gives the same estimate.
TEST_F(CapCostStoreTest, BuiltInEquipmentStoredUnopenedHoldsTheEquipmentSumThroughTheCaseFile) {
    readSampleCase();
    for (const Facility f : {Facility::H2S, Facility::H2T}) {
        SCOPED_TRACE(tag(f));
        openWith(f, [&] {
            cap(f).CapCostBuiltIn = 0;
            cap(f).CapCostOption = 0;
            cap(f).TotCapCost = 3.75e8f;
        });
        ASSERT_EQ(text("TxtSpCapCost"), "3.75E+8");
        get<QCheckBox>("chkCapCostCal")->click();
        ASSERT_TRUE(get<QRadioButton>("OptCapCost_0")->isChecked());
        ASSERT_FALSE(shown(f == Facility::H2S ? "FrameCCH2S" : "FrameCCH2T"));
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_TRUE(model().stored[f].CapCost);
        EXPECT_EQ(cap(f).CapCostBuiltIn, 1);
        const float sum = equipmentSum(f);
        EXPECT_GT(sum, 0);
        EXPECT_NE(sum, 3.75e8f);
        EXPECT_EQ(cap(f).TotCapCost, sum);
        // The screen shows the total it stored.
        EXPECT_EQ(screen()->totalHeld(), static_cast<double>(sum));
    }

    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    ASSERT_EQ(estimate(), completed);
    const std::vector<std::string> before = resultsGrid();

    const std::string file = program.file("CaseFile/BuiltIn.cas");
    prompter->clear();
    prompter->queuePath(file);
    page()->findChild<QPushButton*>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    ASSERT_TRUE(std::filesystem::exists(file));
    page()->findChild<QPushButton*>(QStringLiteral("CmdGoPrevious"))->click();
    settle();
    prompter->clear();
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(estimate(), completed);
    EXPECT_EQ(resultsGrid(), before);
}

// "Select unit" shows the unit list. Opened with the mouse, its drop-down
// takes the focus from the list, which must stay until the unit is picked;
// the focus going anywhere else puts the list away.
TEST_F(CapCostStoreTest, UnitListStaysWhileItsDropDownIsOpen) {
    readSampleCase();
    openWith(Facility::NPP, [&] {
        cap(Facility::NPP).CapCostBuiltIn = 0;
        cap(Facility::NPP).TotCapCost = 2.5e9f;
    });
    ASSERT_TRUE(shown("CmdEditMultiplier"));
    auto* cbo = get<QComboBox>("CboUnit");
    press("CmdEditMultiplier");
    ASSERT_TRUE(cbo->isVisibleTo(screen()));
    QFocusEvent toDropDown(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(cbo, &toDropDown);
    EXPECT_TRUE(cbo->isVisibleTo(screen())) << "the list is not hidden by its own drop-down";
    // The drop-down's pick: currency units, the total in full.
    cbo->setCurrentIndex(0);
    emit cbo->activated(0);
    settle();
    EXPECT_EQ(text("lblNote"), model().currency.SelectedCurrency);
    EXPECT_FALSE(cbo->isVisibleTo(screen())) << "picked, the list goes";

    press("CmdEditMultiplier");
    ASSERT_TRUE(cbo->isVisibleTo(screen()));
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(cbo, &away);
    EXPECT_FALSE(cbo->isVisibleTo(screen())) << "left with the keyboard, the list goes";
}

}  // namespace
}  // namespace ovix::test
