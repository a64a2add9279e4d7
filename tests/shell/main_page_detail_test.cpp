// How an "Edit" cell of the main page opens a detail screen: the page is
// captured, the facility set, and the screen prepared before the page is
// left. The detail screens stand in here as small screens that offer the
// parts the preparations use and record the routines a request runs.

#include <QLineEdit>

#include "main_page_fixture.h"
#include "base/numtext.h"
#include "platform/twips.h"
#include "screens/detail_request.h"

namespace ovix::test {
namespace {

using Calls = std::vector<std::string>;

// A detail screen with the named frames, buttons and boxes the main page
// prepares, recording every preparing routine a request runs and whether the
// main page was still loaded then.
class FakeDetailScreen : public QWidget, public PreparedScreen {
    Q_OBJECT
public:
    // The screen keeps a reference to the caller's call list rather than a copy, so the list must
    // outlive any use of the screen. The object name comes from the form, and the child widgets
    // below are given names because both the tests and the page find them by name.
    FakeDetailScreen(ScreenContext& ctx, ScreenName form, Calls& calls) : ctx_(ctx), calls_(calls), form_(form) {
        setObjectName(QLatin1String(formName(form)));
        // These frames are hidden explicitly, since a child left alone would appear together with
        // its parent. A later "shown" result therefore means that the preparation revealed the
        // frame.
        for (const char* frame : {"FrameCCMH", "FrameCCSH", "FrameFMH", "FrameFSH", "FrameOMYW", "FrameDecomYW",
                                  "FrameOMH2S", "FrameOMH2SParam", "FrameOMH2SC"}) {
            auto* w = new QWidget(this);
            w->setObjectName(QLatin1String(frame));
            w->hide();
        }
        // Unlike the frames above, this one is not hidden, so it shows with the screen itself. The
        // test that opens the capital cost unprepared relies on that.
        auto* cashFlow = new QWidget(this);
        cashFlow->setObjectName(QStringLiteral("FrameBCCF"));
        // The dash is a neutral starting caption, so a caption expectation can pass only after the
        // button text has been set.
        for (const char* b : {"cmdBCComp", "cmdBCCF", "cmdAnnualOM", "cmdAnnualDecom", "cmdOMH2SParam"})
            (new QPushButton(QStringLiteral("-"), this))->setObjectName(QLatin1String(b));
        // The four radio buttons share one parent, and Qt makes sibling radio buttons exclusive by
        // default. Checking one of either pair therefore unchecks the other three, so a test can
        // expect only one of them to be checked at a time.
        for (int i = 0; i < 2; ++i) {
            (new QRadioButton(this))->setObjectName(arrayName(QStringLiteral("OptFEBE"), i));
            (new QRadioButton(this))->setObjectName(arrayName(QStringLiteral("OptECost_H2S"), i));
        }
        (new QCheckBox(this))->setObjectName(QStringLiteral("chkOMECost"));
        (new QLineEdit(this))->setObjectName(QStringLiteral("TxtOMEcost"));
        // The two energy grids, 900 and 600 twips high.
        placeTw(sub("FrameOMH2SParam"), 0, 300, 4000, 100);
        // The grids are children of their frames and sit at the frame's top. Their heights feed
        // the expected frame sizes, so changing 900 or 600 here changes the sums in the storage
        // energy test. The frame's own height of 100 is only a start value that the preparation
        // must replace.
        auto* param = new QWidget(sub("FrameOMH2SParam"));
        param->setObjectName(QStringLiteral("FGOMH2SParam"));
        placeTw(param, 0, 0, 3000, 900);
        auto* cost = new QWidget(sub("FrameOMH2SC"));
        cost->setObjectName(QStringLiteral("FGOMH2SC"));
        placeTw(cost, 0, 0, 3000, 600);
    }
    // The search is recursive, so it also finds the grids nested inside frames. An unknown name
    // gives null, which the callers dereference without a check.
    QWidget* sub(const char* name) const { return findChild<QWidget*>(QLatin1String(name)); }

    // Records the routines a real screen runs for the request, under their
    // names, with the fuel type and head it selects.
    bool prepare(const DetailRequest& r) override {
        // A request meant for another screen is refused before anything is recorded.
        if (r.screen != form_) return false;
        const std::string row = std::to_string(r.row), head = std::to_string(r.head);
        const std::string suffix(tag(r.facility));
        // The order of the recorded names matters because the tests compare the whole list. The
        // two fuel views fill before they set up, while the other views set up first.
        switch (r.view) {
            case DetailView::CapCostMajorHeads:
                record("SetupCapCostMajorHeadGrid");
                record("FillCapCostMajorHeadGrid");
                break;
            case DetailView::CapCostCashFlow:
                record("SetupBCCashFlowGrid");
                record("FillBCCashFlowGrid");
                break;
            case DetailView::FuelMainHeads:
                // This is a dynamic property that the fuel test reads back. The main head view
                // stores only the fuel type row, and the sub head view only the head, so both
                // values are present only after both requests.
                setProperty("FTRow", r.row);
                record("FillFuelMainHeadGrid " + row);
                record("SetupFuelMainHeadGrid " + row);
                break;
            case DetailView::FuelSubHeads:
                setProperty("FMHRow", r.head);
                // The head comes before the row in the text: head 1 of fuel type row 0 is recorded
                // as "FillFuelSubHeadGrid 1 0".
                record("FillFuelSubHeadGrid " + head + " " + row);
                record("SetupFuelSubHeadGrid " + head + " " + row);
                break;
            case DetailView::YearwiseOM:
                record("SetupYearwiseOMGrid");
                record("FillYearwiseOMGrid");
                break;
            case DetailView::YearwiseDecom:
                record("SetupYearwiseDecomGrid");
                record("FillYearwiseDecomGrid");
                break;
            case DetailView::EnergyParamGrid:
                record("SetupEnergyParamGrid" + suffix);
                record("FillEnergyParamGrid" + suffix);
                break;
            case DetailView::EnergyCostGrid:
                record("SetupEnergyCostGrid" + suffix);
                record("FillEnergyCostGrid" + suffix);
                break;
        }
        return true;
    }

private:
    void record(const std::string& call) {
        // A value of -1 means the main page is still loaded. With any other value the text gets a
        // suffix, so each exact comparison of names also checks that the preparation ran before
        // the page was left.
        calls_.push_back(call + (ctx_.state.MainPageLoaded == -1 ? "" : " (page already left)"));
    }
    ScreenContext& ctx_;
    Calls& calls_;
    ScreenName form_;
};

class MainPageDetailTest : public MainPageTest {
protected:
    void SetUp() override {
        // The four factories join the list before the base set-up runs. Each captures its form by
        // value, because the loop variable is gone by the time a screen is created.
        for (ScreenName form : {ScreenName::CapCost, ScreenName::FuelCost, ScreenName::OMCost, ScreenName::DecomCost})
            extraScreens.emplace_back(formName(form), [this, form](ScreenContext& ctx) {
                auto* s = new FakeDetailScreen(ctx, form, calls);
                // Only the latest screen is remembered, so the helpers below describe that one.
                // They need a screen to have been opened first, as the pointer starts as null.
                opened = s;
                return s;
            });
        MainPageTest::SetUp();
    }
    FakeDetailScreen* screen() const { return opened; }
    // isHidden reports the child's own state, whereas isVisible would also depend on its parents
    // being on screen.
    bool shown(const char* child) const { return !opened->sub(child)->isHidden(); }
    std::string captionOf(const char* button) const {
        return opened->findChild<QPushButton*>(QLatin1String(button))->text().toStdString();
    }

    Calls calls;
    FakeDetailScreen* opened = nullptr;
};

TEST_F(MainPageDetailTest, TheElectricityShareOpensTheCapitalCostWithItsCashFlow) {
    newCase();
    tick(Facility::NPP);
    // The box takes a percentage and the model holds a fraction, so 4 becomes 0.04.
    typeInto("TxtInflR", "4");
    clickCell(Facility::NPP, 8, 2);
    ASSERT_EQ(currentForm(), "frmCapCost");
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.04f) << "the page was captured first";
    EXPECT_EQ(state().CurFacility, FacilityCode::NPP);
    EXPECT_EQ(state().CurFacilityTag, "NPP");
    EXPECT_EQ(calls, (Calls{"SetupBCCashFlowGrid", "FillBCCashFlowGrid"}));
    EXPECT_FALSE(shown("FrameCCMH"));
    EXPECT_FALSE(shown("FrameCCSH"));
    EXPECT_TRUE(shown("FrameBCCF"));
    EXPECT_EQ(captionOf("cmdBCCF"), "Hide Base cost Cash flow");
    EXPECT_EQ(captionOf("cmdBCComp"), "View/Edit Base Cost Components");
    // The recorded names above carry no suffix, so the flag was still -1 during the preparation
    // and dropped to 0 only afterwards.
    EXPECT_EQ(state().MainPageLoaded, 0);
}

TEST_F(MainPageDetailTest, TheCapitalCostOpensUnpreparedForASpecificCostAndWithItsHeadsForComponents) {
    newCase();
    tick(Facility::NPP);
    clickCell(Facility::NPP, 7, 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(shown("FrameBCCF"));

    menu("mnuMainPage");
    // The option is set directly in the model after the return to the main page, so the same cell
    // now takes the components branch. The call list needs no clearing because it was just found
    // empty.
    model()[Facility::NPP].cap.CapCostOption = 1;
    clickCell(Facility::NPP, 7, 2);
    EXPECT_EQ(calls, (Calls{"SetupCapCostMajorHeadGrid", "FillCapCostMajorHeadGrid"}));
    EXPECT_TRUE(shown("FrameCCMH"));
    EXPECT_EQ(captionOf("cmdBCComp"), "Hide Base Cost Components");
}

TEST_F(MainPageDetailTest, TheFuelCostOpensOnThePurchaseHeadOfTheFirstFuelType) {
    newCase();
    tick(Facility::NPP);
    clickCell(Facility::NPP, 9, 2);
    ASSERT_EQ(currentForm(), "frmFuelCost");
    EXPECT_TRUE(screen()->findChild<QRadioButton*>("OptFEBE_0")->isChecked());
    // Two requests arrive in turn: the main heads for row 0, then the sub heads for head 1 of that
    // row.
    EXPECT_EQ(calls, (Calls{"FillFuelMainHeadGrid 0", "SetupFuelMainHeadGrid 0", "FillFuelSubHeadGrid 1 0",
                            "SetupFuelSubHeadGrid 1 0"}));
    EXPECT_EQ(screen()->property("FTRow").toInt(), 0);
    EXPECT_EQ(screen()->property("FMHRow").toInt(), 1);
    EXPECT_TRUE(shown("FrameFMH"));
    EXPECT_TRUE(shown("FrameFSH"));
}

// The energy-use frame stands at 4320, 2640; its parts are sized from the
// two grids (900 and 600 twips): 900 + 480, 600 + 480, and the whole
// 1380 + 1080 + 1320.
TEST_F(MainPageDetailTest, TheStorageEnergyCostOpensTheOMScreenWithItsEnergyFrame) {
    newCase();
    for (Facility f : {Facility::Z2IZ, Facility::H2S}) tick(f);
    const OMCostData& om = model()[Facility::H2S].om;
    // These three values select the branch under test. Asserting them stops the test here if the
    // defaults of a new case change, instead of failing later on missing calls.
    ASSERT_EQ(om.OMOption, 0);
    ASSERT_EQ(om.OMEnergyCalc, 1);
    ASSERT_EQ(om.OMEnergyInputMode, 0);
    clickCell(Facility::H2S, 5, 2);
    ASSERT_EQ(currentForm(), "frmOMCost");
    EXPECT_EQ(state().CurFacility, FacilityCode::H2S);
    EXPECT_EQ(state().CurFacilityTag, "H2S");
    EXPECT_EQ(calls, (Calls{"SetupEnergyParamGridH2S", "FillEnergyParamGridH2S", "SetupEnergyCostGridH2S",
                            "FillEnergyCostGridH2S"}));
    EXPECT_TRUE(screen()->findChild<QRadioButton*>("OptECost_H2S_0")->isChecked());
    EXPECT_EQ(screen()->sub("FrameOMH2SParam")->height(), tw(1380));
    EXPECT_EQ(screen()->sub("FrameOMH2SC")->height(), tw(1080));
    // The cost frame moves below the resized parameter frame: top 300, height 1380 and a gap of
    // 240 give 1920 twips.
    EXPECT_EQ(screen()->sub("FrameOMH2SC")->y(), tw(300 + 1380 + 240));
    EXPECT_EQ(screen()->sub("FrameOMH2S")->height(), tw(1380 + 1080 + 1320));
    EXPECT_EQ(screen()->sub("FrameOMH2S")->pos(), QPoint(tw(4320), tw(2640)));
    EXPECT_TRUE(shown("FrameOMH2S"));
    EXPECT_EQ(captionOf("cmdOMH2SParam"), "Hide parameters affecting operating cost of H2 Storage");
    EXPECT_TRUE(screen()->findChild<QCheckBox*>("chkOMECost")->isChecked());
    EXPECT_EQ(screen()->findChild<QLineEdit*>("TxtOMEcost")->text().toStdString(),
              formatScientific(om.OMEnergyCost, SciFormat::HashHash));
}

TEST_F(MainPageDetailTest, YearWiseCostsOpenWithTheirYearWiseFrames) {
    newCase();
    tick(Facility::Z2IZ);
    model()[Facility::Z2IZ].decom.DecomOption = 1;
    // Row numbers depend on the facility: row 8 is decommissioning here but the electricity share
    // for NPP.
    clickCell(Facility::Z2IZ, 8, 2);
    ASSERT_EQ(currentForm(), "frmDecomCost");
    EXPECT_EQ(calls, (Calls{"SetupYearwiseDecomGrid", "FillYearwiseDecomGrid"}));
    EXPECT_TRUE(shown("FrameDecomYW"));
    EXPECT_EQ(captionOf("cmdAnnualDecom"), "Hide yearwise Decommissioning Cost");

    // Without this the decommissioning calls would still head the list, and the exact comparison
    // below would fail.
    calls.clear();
    menu("mnuMainPage");
    model()[Facility::Z2IZ].om.OMOption = 1;
    clickCell(Facility::Z2IZ, 7, 2);
    ASSERT_EQ(currentForm(), "frmOMCost");
    EXPECT_EQ(calls, (Calls{"SetupYearwiseOMGrid", "FillYearwiseOMGrid"}));
    EXPECT_TRUE(shown("FrameOMYW"));
    // Qt reads a single ampersand in a button text as a shortcut marker, so a literal one is
    // doubled, and text() returns it still doubled.
    EXPECT_EQ(captionOf("cmdAnnualOM"), "Hide yearwise O&&M Cost");
}

}  // namespace
}  // namespace ovix::test

#include "main_page_detail_test.moc"
