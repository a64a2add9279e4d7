// The capital-cost screen's built-in formulas of storage and transport: the
// reference-equipment parameters the user edits and the equipment costs the
// formulas give, one frame per facility, shown and hidden by one button.

#include <QGroupBox>
#include <QPushButton>

#include "base/numtext.h"
#include "capital/equipment_cost.h"
#include "capital/equipment_entry.h"
#include "capital/ui/cap_cost_widgets.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"

namespace ovix {

using namespace capcost;

namespace {

// Lays out, fills and stores the parameter grid and the cost grid of hydrogen storage and of
// hydrogen transport. The storage method or transport type held in the case picks a list of rows,
// which gives both the captions and the case fields behind the values. A Setup method sizes a grid
// before its Fill method writes to it, since filling stops at the grid's row count. Parameters go
// from grid to case, the formulas work on the case, and the costs come back into the second grid.
// The caption of cmdParam_ is the open or closed state, compared with these four texts, so a
// changed wording must go through these constants.
const char* const kShowH2S = "Enter/Edit Parameters for capital cost of hydrogen storage";
const char* const kHideH2S = "Hide Parameters for capital cost of hydrogen storage";
const char* const kShowH2T = "Enter/Edit Parameters for capital cost of hydrogen transportation";
const char* const kHideH2T = "Hide Parameters for capital cost of hydrogen transportation";
constexpr int kRowTw = 360;
constexpr int kParamRowsShown = 7;

// The currency is worked into the captions here, so a grid keeps its old captions until it is set
// up again.
std::vector<std::string> captionsOf(const std::vector<EquipmentRow>& rows, const std::string& currency) {
    std::vector<std::string> out;
    for (const EquipmentRow& r : rows) out.push_back(r.caption(currency));
    return out;
}

// Lays a grid out for `rows` rows (1 + the captions; a method the grids do
// not know keeps the row count and gets no captions).
void setUpGrid(CellGrid* g, const std::vector<std::string>& captions, int col0, int col1, bool paramGrid,
               bool known) {
    if (known) g->setRows(static_cast<int>(captions.size()) + 1);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidthTw(0, col0);
    g->setColWidthTw(1, col1);
    for (int r = 0; r < g->rows(); ++r) g->setRowHeightTw(r, kRowTw);
    g->setCellText(0, 0, "Parameter Description");
    g->setCellText(0, 1, "Value");
    for (int c = 0; c <= 1; ++c) g->setCellFontBold(0, c, true);
    // Row 0 is the header, so caption i goes to row i + 1.
    for (std::size_t i = 0; i < captions.size() && static_cast<int>(i) + 1 < g->rows(); ++i)
        g->setCellText(static_cast<int>(i) + 1, 0, captions[i]);
    int width = 110 + col0 + col1;
    int height = 110;
    // A parameter grid of more than seven rows, header included, is cut to the height of seven:
    // 110 + 7 * 360 = 2630 twips, which from a top of 360 ends at 2990, inside the 3135 of its
    // frame. The width grows by 240 to 110 + 4320 + 1080 + 240 = 5750.
    if (paramGrid && g->rows() > kParamRowsShown) {
        for (int r = 0; r < kParamRowsShown; ++r) height += g->rowHeightTw(r);
        width += 240;
    } else {
        height += g->sumRowHeightsTw();
    }
    placeTw(g, 120, 360, width, height);
}

// The rows must be the list the grid was set up with, or values land beside the wrong captions.
// Rows beyond the grid's count are passed over.
void fillGrid(CellGrid* g, CaseModel& m, const std::vector<EquipmentRow>& rows, bool costGrid) {
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < g->rows(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const float v = rows[i].field(m);
        g->setCellValue(r, 1, v, ordinaryText(v));
        // The colour marks costs as worked out; layOutEquipment gives the cost grids no click
        // handler, so no editor opens on them.
        if (costGrid) g->setCellBackColor(r, 1, CellGrid::derivedColor());
    }
}

}  // namespace

void FrmCapCost::layOutEquipment(QGroupBox* capCost) {
    // The pointer members are references to the form's own members, so assigning through a const
    // Parts still sets the form's pointers.
    struct Parts {
        QGroupBox*& frame;
        QGroupBox*& paramFrame;
        QGroupBox*& costFrame;
        CellGrid*& paramGrid;
        CellGrid*& costGrid;
        const char* names[5];
        const char* captions[3];
        int left;
    };
    const Parts parts[] = {
        {frameCCH2S_, frameH2SParam_, frameCCH2SC_, fgCCH2SParam_, fgCCH2SC_,
         {"FrameCCH2S", "FrameH2SParam", "FrameCCH2SC", "FGCCH2SParam", "FGCCH2SC"},
         {"Capital cost for hydrogen storage", "Parameters for calculation of storage cost",
          "Capital cost of equipments for H2 storage"},
         4080},
        {frameCCH2T_, frameH2TParam_, frameCCH2TC_, fgCCH2TParam_, fgCCH2TC_,
         {"FrameCCH2T", "FrameH2TParam", "FrameCCH2TC", "FGCCH2TParam", "FGCCH2TC"},
         {"Programme estimated Capital cost for H2 transport", "Parameters for calculation of transport cost",
          "Capital cost of equipments for H2 transport"},
         4920},
    };
    for (const Parts& p : parts) {
        p.frame = frame(capCost, p.names[0], p.captions[0], p.left, 2400, 6135, 6135);
        p.paramFrame = frame(p.frame, p.names[1], p.captions[1], 120, 360, 5895, 3135);
        p.costFrame = frame(p.frame, p.names[2], p.captions[2], 120, 3600, 5895, 2415);
        p.paramGrid = new CellGrid(QString::fromLatin1(p.names[3]), p.paramFrame);
        placeTw(p.paramGrid, 120, 360, 4455, 2655);
        p.costGrid = new CellGrid(QString::fromLatin1(p.names[4]), p.costFrame);
        placeTw(p.costGrid, 120, 360, 4455, 1815);
        p.frame->hide();
        // A copy of the pointer for the lambdas to capture by value: they outlive parts, which is
        // local to this method.
        CellGrid* g = p.paramGrid;
        connect(g, &CellGrid::gridClicked, this, [this, g](int r, int c) { gridClicked(g, r, c); });
        connect(g, &CellGrid::enterPressed, this, [this, g](int r, int c) { gridEnter(g, r, c); });
    }
}

// ---- set-up and fill ----

void FrmCapCost::SetupH2SParamGrid() {
    const int method = m_.techH2S.StorageMethod;
    const auto rows = StorageParamRows(method);
    setUpGrid(fgCCH2SParam_, captionsOf(rows, m_.currency.SelectedCurrency), 4320, 1080, true, !rows.empty());
}

// The offer comes after the fill because it looks for empty value cells in the grid.
void FrmCapCost::FillH2SParamGrid() {
    fillGrid(fgCCH2SParam_, m_, StorageParamRows(m_.techH2S.StorageMethod), false);
    offerDefaultStorageParams();
}

void FrmCapCost::SetupH2SCompCostGrid() {
    const int method = m_.techH2S.StorageMethod;
    const auto rows = StorageCostRows(method);
    const bool hydrides = method == kMetalHydrides;
    // Both pairs of widths add up to 5640 twips, so the grid is equally wide for every method;
    // metal hydrides trade caption width for value width.
    setUpGrid(fgCCH2SC_, captionsOf(rows, m_.currency.SelectedCurrency), hydrides ? 3720 : 4320,
              hydrides ? 1920 : 1320, false, !rows.empty());
}

void FrmCapCost::FillStorageComponentCostGrid() {
    fillGrid(fgCCH2SC_, m_, StorageCostRows(m_.techH2S.StorageMethod), true);
}

void FrmCapCost::SetupH2TParamGrid() {
    const auto rows = TransportParamRows(m_.techH2T.TransportType);
    setUpGrid(fgCCH2TParam_, captionsOf(rows, m_.currency.SelectedCurrency), 4320, 1080, true, !rows.empty());
}

void FrmCapCost::FillH2TParamGrid() {
    fillGrid(fgCCH2TParam_, m_, TransportParamRows(m_.techH2T.TransportType), false);
}

void FrmCapCost::SetupH2TCompCostGrid() {
    const auto rows = TransportCostRows(m_.techH2T.TransportType);
    setUpGrid(fgCCH2TC_, captionsOf(rows, m_.currency.SelectedCurrency), 4320, 1320, false, !rows.empty());
}

void FrmCapCost::FillH2TCompCostGrid() {
    fillGrid(fgCCH2TC_, m_, TransportCostRows(m_.techH2T.TransportType), true);
}

// The built-in parameters are offered when a value cell is empty or the case
// holds no parameters for the storage method at all.
void FrmCapCost::offerDefaultStorageParams() {
    CellGrid* g = fgCCH2SParam_;
    bool missing = false;
    for (int r = 1; r < g->rows(); ++r) missing = missing || g->cellText(r, 1).isEmpty();
    // With the header row alone no cell counts as missing, and the case's own parameters decide.
    if (!missing && !StorageParamsMissing(m_)) return;
    if (!askUseDefaultStorageParams()) return;
    SetDefaultStorageCostParams(m_);
    // The defaults went into the case, so the grid is filled from it again. Calling fillGrid
    // directly, not FillH2SParamGrid, keeps the question from being asked a second time.
    fillGrid(g, m_, StorageParamRows(m_.techH2S.StorageMethod), false);
}

// Any answer but Yes counts as a refusal. StoreCapitalCost hands this same question to the store
// as a callback.
bool FrmCapCost::askUseDefaultStorageParams() {
    return ctx_.prompter.message("Do you want to use defult parameters\rto calculate cost of storage components?",
                                 MsgButtons::YesNo, MsgIcon::Warning,
                                 "Information on use of default parameters", MsgAnswer::Yes) == MsgAnswer::Yes;
}

// Entry 0 is grid row 1, so a grid of 4 rows gives 3 entries. Each carries whether its text is
// empty beside its number, so that a blank cell can be told from a typed 0.
std::vector<CellEntry> FrmCapCost::valueCells(const CellGrid* g) const {
    std::vector<CellEntry> cells;
    for (int r = 1; r < g->rows(); ++r) cells.push_back({g->cellText(r, 1).isEmpty(), g->cellValue(r, 1)});
    return cells;
}

// ---- capture ----

void FrmCapCost::StoreRefEquipmentParamsH2S() {
    // The ovix:: is needed: inside the class the plain name finds this member, not the free
    // function. The row count passed includes the header, one more than the number of cells.
    ovix::StoreRefEquipmentParamsH2S(m_, fgCCH2SParam_->rows(), valueCells(fgCCH2SParam_), ctx_.prompter);
}

void FrmCapCost::StoreRefEquipmentParamsH2T() {
    ovix::StoreRefEquipmentParamsH2T(m_, fgCCH2TParam_->rows(), valueCells(fgCCH2TParam_), ctx_.prompter);
}

void FrmCapCost::StoreEquipmentCostH2S() { ovix::StoreEquipmentCostH2S(m_, valueCells(fgCCH2SC_), ctx_.prompter); }

void FrmCapCost::StoreEquipmentCostH2T() { ovix::StoreEquipmentCostH2T(m_, valueCells(fgCCH2TC_), ctx_.prompter); }

// ---- the button ----

void FrmCapCost::storeOpenEquipment() {
    // Presses the button for the user when the equipment is open. Requiring both a visible frame
    // and a Hide caption means paramClicked can take just its storing branch here and cannot open
    // the frame; for the other facilities shown is false.
    const bool shown = f_ == Facility::H2S ? !frameCCH2S_->isHidden() : f_ == Facility::H2T && !frameCCH2T_->isHidden();
    const QString caption = cmdParam_->text();
    if (shown && (caption == QLatin1String(kHideH2S) || caption == QLatin1String(kHideH2T))) paramClicked();
}

void FrmCapCost::paramClicked() {
    const QString caption = cmdParam_->text();
    if (f_ == Facility::H2S) {
        if (caption == QLatin1String(kShowH2S)) {
            SetupH2SParamGrid();
            FillH2SParamGrid();
            SetupH2SCompCostGrid();
            // Reads the parameters back from the grid, so the grid must be filled by now, with any
            // defaults the user agreed to. The calculation below then works from what was stored.
            StoreRefEquipmentParamsH2S();
            // The formulas run once more, as the grids were laid out anew.
            CalcStorageEquipmentCosts(m_, ctx_.prompter);
            // Must follow the calculation, as the grid shows the costs held in the case.
            FillStorageComponentCostGrid();
            SumStorageComponentCost(m_);
            placeTw(frameCCH2S_, 4080, 2400, 6135, 6135);
            frameCCH2S_->show();
            cmdParam_->setText(QString::fromLatin1(kHideH2S));
        } else if (caption == QLatin1String(kHideH2S)) {
            // Parameters are stored before costs, and the sum is formed last, from the costs as
            // stored. Both grids must still hold their cells here.
            StoreRefEquipmentParamsH2S();
            StoreEquipmentCostH2S();
            SumStorageComponentCost(m_);
            frameCCH2S_->hide();
            cmdParam_->setText(QString::fromLatin1(kShowH2S));
        }
        // Reached after opening and closing alike, so the total on the screen follows the one in
        // the case; the unit list is filled after the total is set.
        setTotal(m_[f_].cap.TotCapCost);
        FillCostUnitList();
    } else if (f_ == Facility::H2T) {
        if (caption == QLatin1String(kShowH2T)) {
            SetupH2TParamGrid();
            SetupH2TCompCostGrid();
            FillH2TParamGrid();
            StoreRefEquipmentParamsH2T();
            StoreEquipmentCostH2T();
            // Has to stay after the store of the cost cells, which have not yet been filled for
            // this opening, and before the fill that shows the new costs.
            CalcTransportEquipmentCosts(m_, ctx_.prompter);
            FillH2TCompCostGrid();
            // Showing the frame moves it from the left edge of 4920 given at layout to 4080, the
            // same place as the storage frame.
            placeTw(frameCCH2T_, 4080, 2400, 6135, 6135);
            frameCCH2T_->show();
            cmdParam_->setText(QString::fromLatin1(kHideH2T));
        } else if (caption == QLatin1String(kHideH2T)) {
            StoreRefEquipmentParamsH2T();
            StoreEquipmentCostH2T();
            SumTransportComponentCost(m_);
            frameCCH2T_->hide();
            cmdParam_->setText(QString::fromLatin1(kShowH2T));
        }
        setTotal(m_[f_].cap.TotCapCost);
        FillCostUnitList();
    }
}

}  // namespace ovix
