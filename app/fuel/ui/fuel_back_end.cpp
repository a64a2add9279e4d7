// The fuel cost screen's back end: the option of direct disposal or
// reprocessing, the expenditure and revenue grids and their capture.

#include <QGroupBox>
#include <QRadioButton>

#include "fuel/fuel_capture.h"
#include "fuel/ui/frm_fuel_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace controls;

namespace {

const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
// Description, cost and unit columns in twips, shared by both grids. They add up to 6000; with the
// 115 the setups add, a grid is 6115 wide, which fits its 7095 wide frame from the left offset of
// 240.
constexpr int kBackEndColTw[3] = {4200, 960, 840};

}  // namespace

// ---- back end ----

void FrmFuelCost::layOutBackEnd() {
    frameBEFCOpt_ = frame(this, QStringLiteral("FrameBEFCOpt"), QStringLiteral("Options for Back End of Fuel Cycle"),
                          120, 1440, 4575, 855);
    optBEFC_[0] = option(frameBEFCOpt_, QStringLiteral("OptBEFC_0"), QStringLiteral("Direct Disposal"), 240, 360,
                         2055, 375);
    optBEFC_[1] =
        option(frameBEFCOpt_, QStringLiteral("OptBEFC_1"), QStringLiteral("Reprocessing"), 2520, 360, 1815, 375);
    for (QRadioButton* o : optBEFC_) {
        // Index 1 stands for the back end and 0 for the front end, in markChanged as in
        // keepAsStored.
        onMouseDown(o, [this] { frame_->markChanged(1); });
        onClick(o, [this] { backEndOptionClicked(); });
    }
    frameBEFC_ = frame(this, QStringLiteral("FrameBEFC"), QStringLiteral("Cost Details of Back End of Fuel Cycle"),
                       120, 2520, 14895, 5655);
    frameBEExpend_ =
        frame(frameBEFC_, QStringLiteral("FrameBEExpend"), QStringLiteral("Back End Expenditures"), 120, 480, 7095, 4575);
    frameBERev_ = frame(frameBEFC_, QStringLiteral("FrameBERev"), QStringLiteral("Back End Revenue"), 7560, 600, 7095, 4575);
    fgBEE_ = new CellGrid(QStringLiteral("FGBEE"), frameBEExpend_);
    fgBER_ = new CellGrid(QStringLiteral("FGBER"), frameBERev_);
    // The setups size each grid to the sum of its rows and columns, so there is nothing to scroll
    // to.
    for (CellGrid* g : {fgBEE_, fgBER_}) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Each grid passes its own frame along, because editAccepted tells from the editor's frame
    // which checks and which write an entry gets.
    connect(fgBEE_, &CellGrid::gridClicked, this, [this](int r, int c) { backEndClicked(fgBEE_, frameBEExpend_, r, c); });
    connect(fgBER_, &CellGrid::gridClicked, this, [this](int r, int c) { backEndClicked(fgBER_, frameBERev_, r, c); });
    connect(fgBEE_, &CellGrid::enterPressed, this, [this](int r, int c) {
        backEndClicked(fgBEE_, frameBEExpend_, r, c);
        editor_->takeFocus();
    });
    connect(fgBER_, &CellGrid::enterPressed, this, [this](int r, int c) {
        backEndClicked(fgBER_, frameBERev_, r, c);
        editor_->takeFocus();
    });
}

// Writes titles, units and sizes but no cost cell; those come from FillBackEndExpenditureGrid. It
// runs again at a change of option, since the height of row 2 depends on it.
void FrmFuelCost::SetupBackEndExpenditureGrid() {
    CellGrid* g = fgBEE_;
    g->setRows(4);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(0);
    for (int c = 0; c < 3; ++c) g->setColWidthTw(c, kBackEndColTw[c]);
    g->setRowHeightTw(0, 480);
    for (int r = 1; r < 4; ++r) g->setRowHeightTw(r, 360);
    // Direct disposal folds the reprocessing row to height 0 and does not remove it, so row 3
    // keeps its number for the fill and the store. This has to follow the loop above, which would
    // set 360 again. The grid is then 115 + 480 + 2 * 360 = 1315 twips high, against 1675 with
    // reprocessing.
    if (optBEFC_[0]->isChecked()) g->setRowHeightTw(2, 0);
    g->setCellText(0, 0, "Description");
    g->setCellText(0, 1, "Cost");
    g->setCellText(0, 2, "Unit");
    g->setCellText(1, 0, "Spent Fuel Transportation Charges");
    g->setCellText(2, 0, "Spent Fuel Re-processing Charges");
    g->setCellText(3, 0, "Waste Disposal Charges");
    for (int r = 1; r < 4; ++r) g->setCellText(r, 2, m_.currency.SelectedCurrency + "/kg");
    placeTw(g, 240, 480, 115 + g->sumColWidthsTw(), 115 + g->sumRowHeightsTw());
}

void FrmFuelCost::SetupBackEndRevenueGrid() {
    CellGrid* g = fgBER_;
    g->setRows(4);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(0);
    for (int c = 0; c < 3; ++c) g->setColWidthTw(c, kBackEndColTw[c]);
    g->setRowHeightTw(0, 480);
    for (int r = 1; r < 4; ++r) g->setRowHeightTw(r, 360);
    g->setCellText(0, 0, "Description");
    g->setCellText(0, 1, "Cost");
    g->setCellText(0, 2, "Unit");
    g->setCellText(1, 0, "Cost of Reprocessed Uranium");
    g->setCellText(2, 0, "Cost of recovered Pu");
    g->setCellText(3, 0, "Cost of recovered Thorium");
    for (int r = 1; r < 4; ++r) g->setCellText(r, 2, "Cur/kg");
    placeTw(g, 240, 480, 115 + g->sumColWidthsTw(), 115 + g->sumRowHeightsTw());
}

// Fills the reprocessing charge in row 2 under either option, so the figure is already in place
// when the row is unfolded.
void FrmFuelCost::FillBackEndExpenditureGrid() {
    const FuelCostBEData& be = m_.fuelBE;
    fgBEE_->setCellFigure(1, 1, be.SpentFuelTransCharge);
    fgBEE_->setCellFigure(2, 1, be.ReprocessCharge);
    fgBEE_->setCellFigure(3, 1, be.WasteDisposalCharge);
}

void FrmFuelCost::FillBackEndRevenueGrid() {
    const FuelCostBEData& be = m_.fuelBE;
    // Revenue goes with option 1, reprocessing. With another option the cells are left as they
    // stand.
    if (be.BackEndOption != 1) return;
    fgBER_->setCellFigure(1, 1, be.RecoveredUValue);
    fgBER_->setCellFigure(2, 1, be.RecoveredPuValue);
    fgBER_->setCellFigure(3, 1, be.RecoveredThValue);
}

// Brings the screen into line with the checked button: the reprocessing row folds or unfolds and
// the revenue frame hides or shows. With neither button checked it returns before anything is
// marked as changed.
void FrmFuelCost::backEndOptionClicked() {
    if (optBEFC_[0]->isChecked()) {
        SetupBackEndExpenditureGrid();
        frameBERev_->hide();
    } else if (optBEFC_[1]->isChecked()) {
        SetupBackEndExpenditureGrid();
        frameBERev_->show();
    } else {
        return;
    }
    // A change of option by keyboard is an edit as much as one by mouse.
    if (!filling_) frame_->markChanged(1);
}

// Shared by both grids for clicks and for Enter. The cost column opens the editor; a click on
// another column shades its row dark grey and turns the other rows white. The title row is
// ignored.
void FrmFuelCost::backEndClicked(CellGrid* g, QGroupBox* frame, int row, int col) {
    if (row < 1 || row >= g->rows()) return;
    if (col == 1) {
        editor_->openOverCell(frame, g, row, col, EditorButtons::Left);
        return;
    }
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c < 3; ++c) g->setCellBackColor(r, c, r == row ? kDarkGrey : kWhite);
}

void FrmFuelCost::StoreFuelBackEndCost() {
    // With neither button checked, option keeps the value BackEndTexts starts with.
    BackEndTexts x;
    if (optBEFC_[0]->isChecked()) x.option = 0;
    else if (optBEFC_[1]->isChecked()) x.option = 1;
    // Grid rows count from 1 below the title, the arrays from 0. Both grids are read whatever the
    // option, folded row and hidden frame included.
    for (int r = 1; r <= 3; ++r) {
        x.expenditure[static_cast<std::size_t>(r - 1)] = fgBEE_->cellNumberString(r, 1);
        x.revenue[static_cast<std::size_t>(r - 1)] = fgBER_->cellNumberString(r, 1);
    }
    // The qualifier is needed: the method has the same name as the free function and would hide it
    // here.
    ovix::StoreFuelBackEndCost(m_, x, ctx_.prompter);
    frame_->keepAsStored(1);
}

}  // namespace ovix
