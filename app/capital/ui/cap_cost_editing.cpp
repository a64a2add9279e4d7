// The capital-cost screen's one floating editor: where a click on each grid
// (or on the typed-total box) places it, and what accepting it does for the
// grid it serves. A typed number is checked before it goes into a cell; a
// refused one is said and the cell keeps what it held.

#include <cmath>
#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/numtext.h"
#include "capital/equipment_cost.h"
#include "files/data_file.h"
#include "files/derived_figures.h"
#include "capital/equipment_entry.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kMarked(128, 128, 128);
// The cash flow's column of the NPP's electricity generating utility.
constexpr int kElecColumn = 2;
}  // namespace

// ---- placing the editor ----

void FrmCapCost::openEditorOver(QGroupBox* frame, CellGrid* g, int row, int col, bool buttonsLeft) {
    editor_->openOverCell(frame, g, row, col, buttonsLeft ? EditorButtons::Left : EditorButtons::Above);
}

int FrmCapCost::askDescription() {
    const MsgAnswer a = ctx_.prompter.message(
        "If you want to edit the description Click 'yes'\r     ELSE\rClick 'No' to delete.", MsgButtons::YesNoCancel,
        MsgIcon::Question, "Edit/Select");
    return a == MsgAnswer::Yes ? 1 : a == MsgAnswer::No ? 0 : -1;
}

void FrmCapCost::offerDeletion(CellGrid* g, int row, QPushButton* del, const char* text) {
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c <= 1; ++c) g->setCellBackColor(r, c, r == row ? kMarked : kWhite);
    del->show();
    (g == fgCCMH_ ? delMainRow_ : delSubRow_) = row;
    ctx_.prompter.message(text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

void FrmCapCost::gridClicked(CellGrid* g, int row, int col) {
    if (g == fgCCMH_) {
        if (!frameCCSH_->isHidden()) hideSubHeads();
        if (row < 1 || row >= g->rows()) return;
        CCMHRow = row;
        CCMHCol = col;
        if (col == 2) {
            FillSubHeadGrid(CCMHRow);
            SetupSubHeadGrid();
            frameCCSH_->show();
            for (int r = 1; r < g->rows(); ++r) g->setCellBackColor(r, 0, kWhite);
        } else if (col == 0) {
            const int answer = askDescription();
            if (answer == 1) openEditorOver(frameCCMH_, g, row, col);
            if (answer == 0) offerDeletion(g, row, cmdDelMainHead_, "Now Click 'Delete Selected major head'");
        }
        return;
    }
    if (g == fgCCSH_) {
        if (row < 1 || row >= g->rows()) return;
        CCSHRow = row;
        CCSHCol = col;
        if (col == 1) {
            openEditorOver(frameCCSH_, g, row, col, true);
            return;
        }
        const int answer = askDescription();
        if (answer == 1) openEditorOver(frameCCSH_, g, row, col);
        if (answer == 0) offerDeletion(g, row, cmdDelSubHead_, "Now Click 'Delete Selected sub-head'");
        return;
    }
    // The header row and the caption column take no entry.
    if (row < g->fixedRows() || col < g->fixedCols() || row >= g->rows() || col >= g->cols()) return;
    if (g == fgBCCF_) {
        // Every value cell takes the editor; what an accept there writes is
        // decided on accepting.
        BCCFRow = row;
        BCCFCol = col;
        openEditorOver(frameBCCF_, g, row, col);
    } else if (g == fgCCH2SParam_) {
        CCH2SParamRow = row;
        CCH2SParamCol = col;
        openEditorOver(frameH2SParam_, g, row, col);
    } else if (g == fgCCH2TParam_) {
        CCH2TParamRow = row;
        CCH2TParamCol = col;
        openEditorOver(frameH2TParam_, g, row, col);
    }
}

void FrmCapCost::gridEnter(CellGrid* g, int row, int col) {
    gridClicked(g, row, col);
    if (editor_->isOpen()) editor_->takeFocus();
}

// ---- accepting ----

bool FrmCapCost::acceptNumber(const QString& text, EntryKind kind, const std::string& what, double& value) {
    const EntryCheck c = checkFieldEntry(text.toStdString(), kind, what);
    if (!c.accepted()) {
        editor_->refuse();
        ctx_.prompter.message(c.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    }
    value = *c.value;
    return true;
}

bool FrmCapCost::equipmentEntryStands(const CaseModel& before, CellGrid* g, int row, int col, double keptValue,
                                      const QString& keptText) {
    // The equipment costs add up to the capital cost the estimate takes: an
    // entry whose costs cannot be worked out (a formula that gives no cost)
    // or added up is refused whole, as the main page refuses one, and the
    // kept figures are shown again.
    const EntryJudgement j = JudgeEntryOf(before, m_);
    if (j.stands) return true;
    m_ = before;
    g->setCellValue(row, col, keptValue, keptText);
    editor_->refuse();
    // The store of the parameters ran every formula of the equipment and
    // said, in its words, one that gives no cost.
    if (j.say && !j.say->formulaRefused) SayDerivedFault(ctx_.prompter, *j.say);
    return false;
}

bool FrmCapCost::headSumsHold(int subRow, double cost) {
    // The sums as SumSubHeadsIntoMajorHead will form them with the cost, and
    // as the store and the case file's reader add them up from the 4-byte
    // costs (SumCapitalCostHeads): either passing what 4 bytes hold is
    // refused.
    auto held = [](double v) { return fitsFourBytes(v) ? static_cast<float>(v) : HUGE_VALF; };
    double major = 0;
    float heldMajor = 0;
    for (int r = 1; r < fgCCSH_->rows(); ++r) {
        const double v = r == subRow ? cost : fgCCSH_->cellValue(r, 1);
        major += v;
        heldMajor += held(v);
    }
    double total = 0;
    float heldTotal = 0;
    for (int r = 1; r < fgCCMH_->rows(); ++r) {
        total += r == CCMHRow ? major : fgCCMH_->cellValue(r, 1);
        heldTotal += r == CCMHRow ? heldMajor : held(fgCCMH_->cellValue(r, 1));
    }
    if (!std::isfinite(heldTotal)) total = heldTotal;
    auto problem = CapitalCostBeyondFourBytes(f_, major);
    if (!problem) problem = CapitalCostBeyondFourBytes(f_, total);
    // The sub head and the total are filed as money: either one no file
    // gives back is refused here, not left for the store.
    const double rate = m_.exchangeRate();
    const std::string& currency = m_.currency.SelectedCurrency;
    if (!problem) problem = MoneyEntryNotStorable(cost, rate, currency, fgCCSH_->cellString(0, 1));
    if (!problem)
        problem = WorkedOutMoneyNotStorable(total, rate, currency, "the " + std::string(tag(f_)) + " capital cost");
    if (!problem) return true;
    editor_->refuse();
    ctx_.prompter.message(withPreviousValueKept(*problem), MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
    return false;
}

void FrmCapCost::editAccepted(const QString& text, bool typed) {
    QWidget* frame = editor_->frame();
    CellGrid* g = editor_->grid();
    const int row = editor_->row();
    const int col = editor_->col();
    double v = 0;
    auto numberOk = [&](EntryKind kind, const std::string& what) { return !typed || acceptNumber(text, kind, what, v); };
    auto descriptionOk = [&] {
        if (!typed || fitsADataFile(text.toStdString())) return true;
        editor_->refuse();
        ctx_.prompter.message(kNotForADataFileText, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    };

    if (frame == frameCCSH_ && g == fgCCSH_) {
        if (col == 1 ? !numberOk(EntryKind::NonNegative, "Cost") : !descriptionOk()) return;
        if (col == 1 && typed && !headSumsHold(row, v)) return;
        g->setCellText(row, col, text);
        SumSubHeadsIntoMajorHead();
        g->setCurrent(CCSHRow, CCSHCol);
    } else if (frame == frameCCMH_ && g == fgCCMH_) {
        if (col != 0 || !descriptionOk()) return;
        g->setCellText(row, col, text);
        g->setCurrent(CCMHRow, CCMHCol);
    } else if (frame == frameBCCF_ && g == fgBCCF_) {
        const int rows = g->rows();
        // Each year's part of the base cost (and of a utility's) is a share.
        if (col == 1 && row < rows - 2) {
            // Enter with nothing typed keeps the share and the later years'
            // shares as they stand: spread again, they would become an even
            // spread of the rest that no one typed.
            if (typed) {
                if (!numberOk(EntryKind::SharePercent, g->cellString(0, col))) return;
                if (!SpreadBCCashFlow(v)) {
                    editor_->refuse();
                    return;
                }
                g->setCellText(row, col, text);
            }
        } else if (col > 1 && row < rows - 1) {
            const double old = g->cellValue(row, col);
            if (!numberOk(EntryKind::SharePercent, g->cellString(0, col))) return;
            // A year's share of the electricity infrastructure while the NPP
            // makes no electricity: the main page would drop it to 0.
            if (col == kElecColumn && typed)
                if (const auto refusal = ElectricityShareRefusal(
                        m_.techNPP, v, "\"" + g->cellString(0, col) + "\" in " + g->cellString(row, 0))) {
                    editor_->refuse();
                    ctx_.prompter.message(*refusal, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
                    return;
                }
            g->setCellText(row, col, text);
            CheckCapCostFractions(old, row, col);
            SumCapCostFractionColumns();
        }
        // The last year's share (the rest of a hundred) and the totals are
        // worked out: what is accepted there leaves the grid as it was.
        g->setCurrent(BCCFRow, BCCFCol);
        cashFlowEdited_ = true;
    } else if (frame == frameH2SParam_ && g == fgCCH2SParam_) {
        const auto params = StorageParamRows(m_.techH2S.StorageMethod);
        const std::size_t i = static_cast<std::size_t>(row - 1);
        const EntryKind kind = i < params.size() ? params[i].kind : EntryKind::Number;
        if (!numberOk(kind, g->cellString(row, 0))) return;
        const auto before = std::make_unique<CaseModel>(m_);
        const double keptValue = g->cellValue(row, col);
        const QString keptText = g->cellText(row, col);
        g->setCellText(row, col, text);
        StoreRefEquipmentParamsH2S();
        // The store ran the formulas and said any that gives no cost.
        QuietSink quiet;
        if (RecalcStorageEquipmentForRow(m_, fgCCH2SParam_->row(), quiet)) FillStorageComponentCostGrid();
        if (!equipmentEntryStands(*before, g, row, col, keptValue, keptText)) {
            FillStorageComponentCostGrid();
            g->setCurrent(CCH2SParamRow, CCH2SParamCol);
            return;
        }
        setTotal(m_[f_].cap.TotCapCost);
        FillCostUnitList();
        g->setCurrent(CCH2SParamRow, CCH2SParamCol);
    } else if (frame == frameH2TParam_ && g == fgCCH2TParam_) {
        const auto params = TransportParamRows(m_.techH2T.TransportType);
        const std::size_t i = static_cast<std::size_t>(row - 1);
        const EntryKind kind = i < params.size() ? params[i].kind : EntryKind::Number;
        if (!numberOk(kind, g->cellString(row, 0))) return;
        const auto before = std::make_unique<CaseModel>(m_);
        const double keptValue = g->cellValue(row, col);
        const QString keptText = g->cellText(row, col);
        g->setCellText(row, col, text);
        StoreRefEquipmentParamsH2T();
        QuietSink quiet;
        if (RecalcTransportEquipmentForRow(m_, fgCCH2TParam_->row(), quiet)) FillH2TCompCostGrid();
        if (!equipmentEntryStands(*before, g, row, col, keptValue, keptText)) {
            FillH2TCompCostGrid();
            g->setCurrent(CCH2TParamRow, CCH2TParamCol);
            return;
        }
        setTotal(m_[f_].cap.TotCapCost);
        FillCostUnitList();
        g->setCurrent(CCH2TParamRow, CCH2TParamCol);
    } else if (frame == frameOpt_ && !g) {
        // Nothing typed: the box and the total keep the figure they hold,
        // whatever the editor's text of it reads back as (the largest 4-byte
        // figure's shortest text reads as a decimal just beyond it).
        if (typed) {
            const std::string what = lblSpCapCost_->text().toStdString();
            if (!acceptNumber(text, EntryKind::NonNegative, what, v)) return;
            if (const auto problem = MoneyEntryNotStorable(v, m_.exchangeRate(), m_.currency.SelectedCurrency, what)) {
                editor_->refuse();
                ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
                return;
            }
            setSpCapCost(v, QString::fromStdString(formatScientific(v, SciFormat::HashHash)));
            setTotal(v);
            FillCostUnitList();
        }
    }
    markNotStored();
}

}  // namespace ovix
