// How the main page's "Edit" cells prepare the detail screen they open: the
// parts of it that show the figure the user came for.

#include <QString>
#include <QWidget>

#include "model/case_model.h"
#include "base/numtext.h"
#include "om/energy_cost.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"
#include "shell/main_page_widgets.h"

namespace ovix::mainpage {

namespace {

// The names of the O&M screen's energy-use parts for each hydrogen facility.
struct EnergyFrames {
    // Passed with the case's energy input mode to arrayName, which gives the name of the one
    // option to select.
    const char* option;      // OptECost_...
    const char* paramFrame;
    const char* paramGrid;
    const char* costFrame;
    const char* costGrid;
    const char* frame;
    const char* hideCaption;
};

// Gives one facility's set of names, so that prepareOMScreen can run the same steps for each
// facility.
EnergyFrames energyFramesOf(Facility f) {
    switch (f) {
        case Facility::Z2IZ:
            return {"OptECost_H2G", "FrameOMH2GParam", "FGOMH2GParam", "FrameOMH2GC",
                    "FGOMH2GC", "FrameOMH2G", "Hide parameters affecting operating cost of H2 Generation && Storage"};
        case Facility::H2S:
            return {"OptECost_H2S", "FrameOMH2SParam", "FGOMH2SParam", "FrameOMH2SC",
                    "FGOMH2SC", "FrameOMH2S", "Hide parameters affecting operating cost of H2 Storage"};
        // Any facility not named above, NPP included, gets the H2T names; one with parts of its
        // own needs its own case.
        default:
            return {"OptECost_H2T", "FrameOMH2TParam", "FGOMH2TParam", "FrameOMH2TC",
                    "FGOMH2TC", "FrameOMH2T", "Hide parameters affecting operating cost of H2 Transport"};
    }
}

// Where the energy-use frame stands on the O&M screen.
constexpr int kEnergyFrameLeftTw = 4320;
constexpr int kEnergyFrameTopTw = 2640;

}  // namespace

void prepareMajorHeads(QWidget* s, Facility f) {
    showChild(s, "FrameBCCF", false);
    prepareScreen(s, {ScreenName::CapCost, f, DetailView::CapCostMajorHeads});
    showChild(s, "FrameCCMH");
    setCaption(s, "cmdBCComp", QStringLiteral("Hide Base Cost Components"));
}

void prepareYearwiseOM(QWidget* s, Facility f) {
    prepareScreen(s, {ScreenName::OMCost, f, DetailView::YearwiseOM});
    showChild(s, "FrameOMYW");
    // In a Qt button caption "&&" shows as one "&"; a single one would mark a shortcut key
    // instead.
    setCaption(s, "cmdAnnualOM", QStringLiteral("Hide yearwise O&&M Cost"));
}

void prepareYearwiseDecom(QWidget* s, Facility f) {
    prepareScreen(s, {ScreenName::DecomCost, f, DetailView::YearwiseDecom});
    showChild(s, "FrameDecomYW");
    setCaption(s, "cmdAnnualDecom", QStringLiteral("Hide yearwise Decommissioning Cost"));
}

// An OMOption of 1 opens the yearwise view and 0 the energy-use parts; any other value leaves the
// screen untouched.
void prepareOMScreen(QWidget* s, CaseModel& m, Facility f, Prompter& p) {
    const OMCostData& om = m[f].om;
    if (om.OMOption == 1) {
        prepareYearwiseOM(s, f);
        return;
    }
    if (om.OMOption != 0) return;
    if (om.OMEnergyCalc == 1) {
        const EnergyFrames e = energyFramesOf(f);
        // The cost is worked out before the cost grid is prepared. As om refers into m, a cost
        // written to the case here is the one shown at the end.
        if (om.OMEnergyInputMode == 0) {
            prepareScreen(s, {ScreenName::OMCost, f, DetailView::EnergyParamGrid});
            CalcEnergyCost(m, f, p);
        }
        prepareScreen(s, {ScreenName::OMCost, f, DetailView::EnergyCostGrid});
        selectChild(s, arrayName(QString::fromLatin1(e.option), om.OMEnergyInputMode));
        // The order matters, as each step reads sizes set before it. With a parameter grid 1200
        // high and a cost grid 900 high, the frames become 1680 and 1380, the cost frame starts
        // 1920 below the parameter frame's top, and the outer frame is 4380 high.
        setHeightTw(s, e.paramFrame, heightTw(s, e.paramGrid) + 480);
        setTopTw(s, e.costFrame, topTw(s, e.paramFrame) + heightTw(s, e.paramFrame) + 240);
        setHeightTw(s, e.costFrame, heightTw(s, e.costGrid) + 480);
        setHeightTw(s, e.frame, heightTw(s, e.paramFrame) + heightTw(s, e.costFrame) + 1320);
        placeAtTw(s, e.frame, kEnergyFrameLeftTw, kEnergyFrameTopTw);
        showChild(s, e.frame);
        // The same child is addressed for every facility; only its caption differs.
        setCaption(s, "cmdOMH2SParam", QString::fromLatin1(e.hideCaption));
    }
    // Also reached when the energy calculation is off: the box is then unticked and the cost held
    // in the case is still shown.
    checkChild(s, "chkOMECost", om.OMEnergyCalc == 1);
    setChildText(s, "TxtOMEcost", QString::fromStdString(formatScientific(om.OMEnergyCost, SciFormat::HashHash)));
}

}  // namespace ovix::mainpage
