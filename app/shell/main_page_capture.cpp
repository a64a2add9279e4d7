// What the main page does with its four grid parts: the one in-place editor
// with what accepting a value does, the "Edit" cells' way to a detail
// screen, the capture of the whole page and the check of the grids before
// an estimate or a store.

#include <memory>

#include <QGroupBox>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "base/numtext.h"
#include "files/case_file.h"
#include "files/derived_figures.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/frm_main_page.h"
#include "shell/main_page_grid.h"
#include "shell/main_page_widgets.h"
#include "shell/screen_switch.h"
#include "technical/heat_balance.h"

namespace ovix {

using namespace mainpage;

namespace {

// The NPP's editor is a little wider than its value column.
constexpr int kNppEditorExtraTw = 60;

}  // namespace

// ---- what the page asks of its grid parts ----

void FrmMainPage::LayoutGrid(Facility f) { gridPart(f).layOut(); }

void FrmMainPage::FillGridValues(Facility f) { gridPart(f).fill(); }

void FrmMainPage::StoreMainPageFacility(Facility f) { gridPart(f).capture(); }

// ---- clicks, Enter and the editor ----

void FrmMainPage::gridClicked(Facility f, int row, int col) {
    typedOnLocked_.reset();
    if (row < 1 || row >= grid_[idx(f)]->rows()) return;
    if (col == kValueCol && !gridPart(f).rowLocked(row)) {
        openEditor(f, row);
        return;
    }
    if (col != 2) return;
    openDetailScreen(toCode(f), gridPart(f).detailRoad(row));
}

bool FrmMainPage::takesNoTyping(Facility f, int row, int col) {
    return col == kValueCol && row >= 1 && row < grid_[idx(f)]->rows() && gridPart(f).rowLocked(row);
}

void FrmMainPage::gridEnter(Facility f, int row, int col) {
    if (takesNoTyping(f, row, col)) {
        sayWorkedOutElsewhere(f, row);
        return;
    }
    gridClicked(f, row, col);
    if (editor_->isOpen()) editor_->takeFocus();
}

void FrmMainPage::gridKeyTyped(Facility f, int row, int col) {
    // Only a figure worked out elsewhere keeps the typing from an editor; a
    // key on any other cell does nothing, as on every grid.
    if (!takesNoTyping(f, row, col)) return;
    if (typedOnLocked_ == std::pair{f, row}) return;
    typedOnLocked_ = std::pair{f, row};
    sayWorkedOutElsewhere(f, row);
}

std::string FrmMainPage::detailScreenOf(Facility f, int row) const {
    switch (gridPart(f).detailRoad(row).form) {
        case ScreenName::TechDet: return "the technical details screen";
        case ScreenName::CapCost: return "the capital cost screen";
        case ScreenName::FuelCost: return "the fuel cost screen";
        case ScreenName::OMCost: return "the O&M cost screen";
        case ScreenName::DecomCost: return "the decommissioning cost screen";
        default: return "its detail screen";
    }
}

void FrmMainPage::sayWorkedOutElsewhere(Facility f, int row) {
    // A figure typed there would otherwise go without a word: the grey cell
    // alone says that it takes none.
    ctx_.prompter.message("\"" + grid_[idx(f)]->cellString(row, 0) + "\" of " + std::string(tag(f)) + " is set on " +
                              detailScreenOf(f, row) + ", so it takes no typing here.\r\r"
                              "Click \"Edit\" in its row (column \"Add. data\") to change it there.",
                          MsgButtons::Ok, MsgIcon::Information, "Set on a detail screen");
}

void FrmMainPage::openEditor(Facility f, int row) {
    // Laid over the whole cell, from its first pixel: the second click of a
    // double-click anywhere on the cell lands in the box the first opened
    // (inset by 40 twips, a click on the cell's top or left edge missed it,
    // and the keys typed after it went to the grid).
    editor_->openOverCell(frameDetails_[idx(f)], grid_[idx(f)], row, kValueCol, EditorButtons::Above,
                          f == Facility::NPP ? kNppEditorExtraTw : 0);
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
            editor_->refuse();
            ctx_.prompter.message("The value may not contain a comma, a double quotation mark, a line break\r"
                                  "or a character outside Latin-1.\r\r"
                                  "Please enter a plain number with \".\" as decimal symbol.",
                                  MsgButtons::Ok, MsgIcon::Warning, "Invalid entry");
            return;
        }
        // Every value of the summary grids is a quantity that cannot be
        // negative, some a share of a whole, some a whole count; a refused
        // entry leaves the cell showing the kept value.
        const EntryCheck check = checkNumericEntry(text.toStdString(), gridPart(f).entryKind(row), g->cellString(row, 0));
        if (!check.accepted()) {
            editor_->refuse();
            ctx_.prompter.message(check.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            return;
        }
        const double v = *check.value;
        if (const auto refusal = gridPart(f).entryRefusal(row, v)) {
            editor_->refuse();
            ctx_.prompter.message(*refusal, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            return;
        }
        const double keptValue = g->cellValue(row, kValueCol);
        const std::string keptText = g->cellString(row, kValueCol);
        const auto before = std::make_unique<CaseModel>(m_);
        showEntered(g, row, gridPart(f).shownAs(row), v);
        // A value the case's fields cannot hold is refused by the capture,
        // which keeps the field: the cell shows the kept value again.
        const int refusedBefore = valuesRefused();
        gridPart(f).markRowNotStored(row);
        g->setCurrent(row, kValueCol);
        StoreMainPageFacility(f);
        if (valuesRefused() != refusedBefore) {
            editor_->refuse();
            g->setCellValue(row, kValueCol, keptValue, keptText);
            StoreMainPageFacility(f);
        } else {
            gridPart(f).rowGiven(row);
        }
        g->setCurrent(row, kValueCol);
        gridPart(f).recomputeAfterEdit(row);
        // An entry whose knock-on figures cannot be worked out is refused as
        // a whole, like a figure its field cannot hold.
        if (!entryFollowedBy(*before, g->cellString(row, 0))) {
            editor_->refuse();
            g->setCellValue(row, kValueCol, keptValue, keptText);
            g->setCurrent(row, kValueCol);
            return;
        }
        if (const auto notice = gridPart(f).entryNotice(row))
            ctx_.prompter.message(*notice, MsgButtons::Ok, MsgIcon::Warning, "Warning message");
        heatBalanceAfterEntry(f, row);
        return;
    }
    // An accept without typing keeps the cell, and so the exact value behind
    // it: the user takes the value shown for the case's.
    const auto before = std::make_unique<CaseModel>(m_);
    gridPart(f).markRowNotStored(row);
    gridPart(f).rowGiven(row);
    g->setCurrent(row, kValueCol);
    StoreMainPageFacility(f);
    g->setCurrent(row, kValueCol);
    gridPart(f).recomputeAfterEdit(row);
    if (!entryFollowedBy(*before, g->cellString(row, 0))) {
        editor_->refuse();
        return;
    }
    heatBalanceAfterEntry(f, row);
}

void FrmMainPage::heatBalanceAfterEntry(Facility f, int row) {
    // The heat accepted in its cell is the heat given from now on.
    if (gridPart(f).givesPlantHeat(row)) PlantHeatFiled(st_);
    // The page judges the balance as the technical details and the estimate
    // do, so a case it holds is one the estimate takes.
    if (!gridPart(f).weighsInHeatBalance(row)) return;
    keepHeatBalance();
}

void FrmMainPage::keepHeatBalance() {
    if (grid_[idx(Facility::Z2IZ)]->rows() <= 1) return;
    gridPart(Facility::Z2IZ).keepHeatBalance(st_);
    followDerivedFigures();
}

bool FrmMainPage::entryFollowedBy(const CaseModel& before, const std::string& entry) {
    const std::optional<DerivedFault> fault = FollowDerivedFigures(m_);
    EntryJudgement j = fault ? JudgeEntry(DerivedFaultOf(before), fault) : EntryJudgement{};
    // A figure no case file could give back is refused where it is typed,
    // not left for the store to refuse.
    if (j.stands)
        if (const auto refusal = EntryNotStorableText(before, m_, entry)) j = {false, NotStorableFault(*refusal)};
    if (!fault && j.stands) {
        showDerivedFigures();
        return true;
    }
    if (!j.stands) m_ = before;
    showDerivedFigures();
    if (j.say) SayDerivedFault(ctx_.prompter, *j.say);
    return j.stands;
}

void FrmMainPage::followDerivedFigures() {
    FollowDerivedFigures(m_);
    showDerivedFigures();
}

void FrmMainPage::showDerivedFigures() {
    // A grid not laid out yet shows its figures when it is filled.
    for (Facility f : kAllFacilities)
        if (m_.selected(f) && grid_[idx(f)]->rows() > 1) gridPart(f).showDerived();
}

void FrmMainPage::openDetailScreen(FacilityCode code, const DetailRoad& road) {
    if (!commitOpenEdit()) return;
    StoreMainPageData();
    st_.CurFacility = code;
    SetCurrentFacilityTag(st_, static_cast<int>(code));
    // The detail screen is loaded and prepared before this page is left.
    ctx_.shell.openScreen(road.form, road.prepare, false);
}

// ---- the whole page ----

void FrmMainPage::StoreMainPageData() {
    TakeChronologicalDetails();
    storePageAfterPeriods();
}

void FrmMainPage::storePageAfterPeriods() {
    StoreMainPageFinance();
    for (Facility f : kAllFacilities)
        if (m_.selected(f)) StoreMainPageFacility(f);
    // The captures work some figures out again (the pipeline's power from
    // the distance): those that follow them are shown as the case now has them.
    followDerivedFigures();
}

void FrmMainPage::ValidateFacilityGrids() {
    st_.GridsValid = -1;
    gridFault_.reset();
    for (Facility f : kAllFacilities) {
        if (!m_.selected(f)) continue;
        CellGrid* g = grid_[idx(f)];
        for (int r = 1; r < g->rows(); ++r) {
            g->setCurrent(r, kValueCol);
            const bool empty = g->cellText(r, kValueCol).isEmpty();
            // The value judged is the one a capture would take, as its
            // 4-byte field holds it: 1e-50 is held as 0, and refused as 0 is.
            const bool zero = gridPart(f).keyRow(r) && Decimal::held(g->cellValue(r, kValueCol)).value() == 0;
            if (!empty && !zero) continue;
            st_.GridsValid = 0;
            if (!gridFault_) gridFault_ = GridFault{f, r, empty};
        }
    }
}

std::string FrmMainPage::gridFaultText() const {
    if (!gridFault_) return {};
    const auto [f, row, empty] = *gridFault_;
    // A figure a file gave (0 units read from a case) is judged by no box:
    // the refusal says which figure stops the estimate and where to set it.
    const std::string figure = "\"" + grid_[idx(f)]->cellString(row, 0) + "\" of " + std::string(tag(f));
    const std::string where = detailScreenOf(f, row);
    return figure + (empty ? " is empty: no cost can be estimated without it.\r"
                           : " is 0, which no estimate can take.\r") +
           (gridPart(f).rowLocked(row) ? "It is set on " + where + " (click \"Edit\" in its row on this page)."
                                       : "Please type a figure in its row on this page, or set it on " + where +
                                             " (click \"Edit\" in its row).");
}

}  // namespace ovix
