// What the main page's four grids share: their frame of header and "Edit"
// cells, the one in-place editor with what accepting a value does, the
// "Edit" cells' way to a detail screen, the capture of the whole page and
// the check of the grids before an estimate or a store.

#include <algorithm>
#include <initializer_list>

#include <QGroupBox>

#include "model/app_state.h"
#include "model/case_model.h"
#include "decom/yearwise_decom.h"
#include "base/numtext.h"
#include "om/yearwise_om.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/twips.h"
#include "shell/frm_main_page.h"
#include "shell/main_page_widgets.h"
#include "shell/screen_switch.h"

namespace ovix {

using namespace mainpage;

namespace {

bool among(int row, std::initializer_list<int> rows) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

// Rows whose accepted value is shown in "#.##E+##".
bool scientificRow(Facility f, int row) {
    switch (f) {
        case Facility::NPP: return row == 7;
        case Facility::Z2IZ: return among(row, {1, 5, 6});
        case Facility::H2S: return row >= 1 && row <= 5;
        case Facility::H2T: return among(row, {2, 3});
    }
    return false;
}

// Rows that must not be 0 for an estimate or a store of the case.
bool keyRow(Facility f, int row) {
    switch (f) {
        case Facility::NPP: return among(row, {1, 4, 7});
        case Facility::Z2IZ: return among(row, {1, 4});
        case Facility::H2S: return row == 4;
        case Facility::H2T: return row == 2;
    }
    return false;
}

constexpr const char* kAddInp = "Add.Inp.";
constexpr const char* kAddInpNoPoint = "Add.Inp";

// The NPP's editor is a little wider than its value column.
constexpr int kNppEditorExtraTw = 60;
constexpr int kEditorInsetTw = 40;

}  // namespace

// ---- dispatch to the four grids ----

void FrmMainPage::LayoutGrid(Facility f) {
    switch (f) {
        case Facility::NPP: layoutGridNPP(); break;
        case Facility::Z2IZ: layoutGridZ2IZ(); break;
        case Facility::H2S: layoutGridH2S(); break;
        case Facility::H2T: layoutGridH2T(); break;
    }
}

void FrmMainPage::FillGridValues(Facility f) {
    switch (f) {
        case Facility::NPP: fillGridNPP(); break;
        case Facility::Z2IZ: fillGridZ2IZ(); break;
        case Facility::H2S: fillGridH2S(); break;
        case Facility::H2T: fillGridH2T(); break;
    }
}

void FrmMainPage::StoreMainPageFacility(Facility f) {
    switch (f) {
        case Facility::NPP: StoreMainPageNPP(); break;
        case Facility::Z2IZ: StoreMainPageZ2IZ(); break;
        case Facility::H2S: StoreMainPageH2S(); break;
        case Facility::H2T: StoreMainPageH2T(); break;
    }
}

bool FrmMainPage::rowLocked(Facility f, int row) const {
    switch (f) {
        case Facility::NPP: return rowLockedNPP(row);
        case Facility::Z2IZ: return rowLockedZ2IZ(row);
        case Facility::H2S: return rowLockedH2S(row);
        case Facility::H2T: return rowLockedH2T(row);
    }
    return true;
}

void FrmMainPage::layOutGridFrame(CellGrid* g, int rows, const std::array<int, 3>& widthsTw) {
    g->setRows(rows);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightTw(0, 480);
    for (int c = 0; c < 3; ++c) g->setColWidthTw(c, widthsTw[static_cast<std::size_t>(c)]);
    for (int r = 1; r < rows; ++r) g->setRowHeightTw(r, 240);
    const std::array<const char*, 3> headers{"Parameter", "Value", "Add. data"};
    for (int c = 0; c < 3; ++c) {
        g->setCellText(0, c, headers[static_cast<std::size_t>(c)]);
        g->setCellFontBold(0, c, true);
    }
    for (int r = 1; r < rows; ++r) {
        g->setCellText(r, 2, "Edit");
        g->setCellBackColor(r, 2, CellGrid::buttonShadowColor());
        g->setCellAlignment(r, 2, Qt::AlignCenter);
    }
}

// ---- the cost rows of the hydrogen grids ----

void FrmMainPage::fillCostRows(Facility f, const CostRows& rows, bool energyRounded) {
    CellGrid* g = grid_[idx(f)];
    const OMCostData& om = m_[f].om;
    if (om.OMEnergyCalc == 0) {
        if (energyRounded)
            showRounded2(g, rows.energy, om.OMEnergyCost);
        else
            showSci(g, rows.energy, om.OMEnergyCost);
        paintWhite(g, rows.energy);
    } else if (om.OMEnergyCalc == 1) {
        // Computed on the O&M screen: shown, or marked when set out year by year.
        if (om.OMOption == 0)
            showSci(g, rows.energy, om.OMEnergyCost);
        else if (om.OMOption == 1)
            g->setCellText(rows.energy, kValueCol, kAddInp);
        paintFace(g, rows.energy);
    }
    if (om.OMOption != 0) {
        showMarker(g, rows.otherOM, kAddInp);
    } else {
        showPercent2(g, rows.otherOM, om.OMSpCost);
        paintWhite(g, rows.otherOM);
    }
    const DecomCostData& dc = m_[f].decom;
    if (dc.DecomOption != 0) {
        showMarker(g, rows.decom, kAddInpNoPoint);
    } else {
        showPercent2(g, rows.decom, dc.DecomSpCost);
        paintWhite(g, rows.decom);
    }
}

bool FrmMainPage::costRowLocked(Facility f, const CostRows& rows, int row) const {
    if (row == rows.energy) return m_[f].om.OMEnergyCalc == 1;
    if (row == rows.otherOM) return m_[f].om.OMOption == 1;
    if (row == rows.decom) return m_[f].decom.DecomOption == 1;
    return false;
}

void FrmMainPage::storeCostRows(Facility f, const CostRows& rows, bool decomStoredWhenYearWise) {
    Prompter& p = ctx_.prompter;
    CellGrid* g = grid_[idx(f)];
    OMCostData& om = m_[f].om;
    if (om.OMEnergyCalc == 0 || (om.OMEnergyCalc == 1 && om.OMOption == 0))
        takeFloat(g, rows.energy, om.OMEnergyCost, p);
    if (om.OMOption == 0) {
        takeFloat(g, rows.otherOM, om.OMSpCost, p, 0.01);
        CalcYearwiseOMH2(m_, f, p, om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost);
    }
    m_.stored[f].OMCost = true;

    DecomCostData& dc = m_[f].decom;
    if (dc.DecomOption == 0) {
        takeFloat(g, rows.decom, dc.DecomSpCost, p, 0.01);
        CalcYearwiseDecom(m_, f, p, dc.DecomSpCost);
    }
    if (dc.DecomOption == 0 || decomStoredWhenYearWise) m_.stored[f].DecomCost = true;
}

void FrmMainPage::openDetailH2(Facility f, int row, int capRow, const CostRows& rows) {
    CaseModel& m = m_;
    Prompter& p = ctx_.prompter;
    std::function<void(QWidget*)> prepare;
    const char* form = "frmTechDetOVIX";
    if (row == capRow) {
        form = "frmCapCost";
        prepare = [&m, f](QWidget* s) {
            if (m[f].cap.CapCostOption == 1) prepareMajorHeads(s);
        };
    } else if (row == rows.energy || row == rows.otherOM) {
        form = "frmOMCost";
        prepare = [&m, &p, f](QWidget* s) { prepareOMScreen(s, m, f, p); };
    } else if (row == rows.decom) {
        form = "frmDecomCost";
        prepare = [&m, f](QWidget* s) {
            if (m[f].decom.DecomOption == 1) prepareYearwiseDecom(s);
        };
    }
    openDetailScreen(toCode(f), form, prepare);
}

// ---- clicks, Enter and the editor ----

void FrmMainPage::gridClicked(Facility f, int row, int col) {
    if (row < 1 || row >= grid_[idx(f)]->rows()) return;
    if (col == kValueCol && !rowLocked(f, row)) {
        openEditor(f, row);
        return;
    }
    if (col != 2) return;
    switch (f) {
        case Facility::NPP: openDetailNPP(row); break;
        case Facility::Z2IZ: openDetailZ2IZ(row); break;
        case Facility::H2S: openDetailH2S(row); break;
        case Facility::H2T: openDetailH2T(row); break;
    }
}

void FrmMainPage::gridEnter(Facility f, int row, int col) {
    gridClicked(f, row, col);
    if (editor_->isOpen()) editor_->takeFocus();
}

void FrmMainPage::openEditor(Facility f, int row) {
    CellGrid* g = grid_[idx(f)];
    const int left = pixelsToTwips(g->x()) + g->colPosTw(kValueCol) + kEditorInsetTw;
    const int top = pixelsToTwips(g->y()) + g->rowPosTw(row) + kEditorInsetTw;
    const int width = g->colWidthTw(kValueCol) + (f == Facility::NPP ? kNppEditorExtraTw : 0);
    editor_->open(frameDetails_[idx(f)], left, top, width, g->rowHeightTw(row), g->cellText(row, kValueCol),
                  g->cellFontSize(row, kValueCol), EditorButtons::Above);
    editFacility_ = f;
    editRow_ = row;
}

void FrmMainPage::editAccepted(const QString& text, bool typed) {
    // The value goes into the cell the editor was opened over, even when
    // another cell of the grid was clicked meanwhile.
    const Facility f = editFacility_;
    const int row = editRow_;
    CellGrid* g = grid_[idx(f)];
    if (!g->hasCell(row, kValueCol)) return;
    if (typed) {
        if (!fitsADataFile(text)) {
            ctx_.prompter.message("The value may not contain a comma, a double quotation mark, a line break\r"
                                  "or a character outside Latin-1.\r\r"
                                  "Please enter a plain number with \".\" as decimal symbol.",
                                  MsgButtons::Ok, MsgIcon::Warning, "Invalid entry");
            return;
        }
        const double v = leadingNumber(text.toStdString());
        g->setCellValue(row, kValueCol, v,
                        scientificRow(f, row) ? formatScientific(v, SciFormat::HashHash) : ordinaryText(v));
    }
    // An accept without typing keeps the cell, and so the exact value behind it.
    markRowNotStored(f, row);
    g->setCurrent(row, kValueCol);
    StoreMainPageFacility(f);
    g->setCurrent(row, kValueCol);
    switch (f) {
        case Facility::NPP: recomputeAfterEditNPP(row); break;
        case Facility::Z2IZ: recomputeAfterEditZ2IZ(row); break;
        case Facility::H2S: recomputeAfterEditH2S(row); break;
        case Facility::H2T: recomputeAfterEditH2T(row); break;
    }
}

void FrmMainPage::markRowNotStored(Facility f, int row) {
    FacilityStoredFlags& flags = m_.stored[f];
    switch (f) {
        case Facility::NPP:
            if (row >= 1 && row <= 4) flags.TechDet = false;
            if (among(row, {7, 8})) flags.CapCost = false;
            if (among(row, {5, 6, 9})) m_.stored.FuelCostFE = false;
            if (row == 10) flags.OMCost = false;
            if (row == 11) flags.DecomCost = false;
            break;
        case Facility::Z2IZ:
            if (row >= 1 && row <= 4) flags.TechDet = false;
            if (row == 5) flags.CapCost = false;
            if (among(row, {6, 7})) flags.OMCost = false;
            if (row == 8) flags.DecomCost = false;
            break;
        case Facility::H2S:
            if (among(row, {2, 3})) flags.TechDet = false;
            if (row == 4) flags.CapCost = false;
            if (among(row, {5, 6})) flags.OMCost = false;
            if (row == 7) flags.DecomCost = false;
            break;
        case Facility::H2T:
            if (row == 1) flags.TechDet = false;
            if (row == 2) flags.CapCost = false;
            if (among(row, {3, 4})) flags.OMCost = false;
            if (row == 5) flags.DecomCost = false;
            break;
    }
}

void FrmMainPage::writeDerived(Facility f, int row, double value) {
    CellGrid* g = grid_[idx(f)];
    g->setCellValue(row, kValueCol, value, formatScientific(value, SciFormat::HashHash));
    g->setCurrent(row, kValueCol);
}

void FrmMainPage::openDetailScreen(FacilityCode code, const char* form, std::function<void(QWidget*)> prepare) {
    StoreMainPageData();
    st_.CurFacility = code;
    SetCurrentFacilityTag(st_, static_cast<int>(code));
    // The detail screen is loaded and prepared before this page is left.
    ctx_.shell.openScreen(form, prepare, false);
}

// ---- the whole page ----

void FrmMainPage::StoreMainPageData() {
    TakeChronologicalDetails();
    StoreMainPageFinance();
    for (Facility f : kAllFacilities)
        if (m_.selected(f)) StoreMainPageFacility(f);
}

void FrmMainPage::ValidateFacilityGrids() {
    st_.GridsValid = -1;
    for (Facility f : kAllFacilities) {
        if (!m_.selected(f)) continue;
        CellGrid* g = grid_[idx(f)];
        for (int r = 1; r < g->rows(); ++r) {
            g->setCurrent(r, kValueCol);
            if (g->cellText(r, kValueCol).isEmpty()) st_.GridsValid = 0;
            // The value judged is the one a capture would take.
            if (keyRow(f, r) && g->cellValue(r, kValueCol) == 0) st_.GridsValid = 0;
        }
    }
}

}  // namespace ovix
