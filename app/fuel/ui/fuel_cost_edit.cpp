// The fuel cost screen's front-end store and the one cell editor every grid
// of the screen shares, with its commit: the checks an entry passes, where
// it goes and what is worked out again.

#include <memory>

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "base/entry_rules.h"
#include "model/section_marks.h"
#include "base/numtext.h"
#include "files/data_file.h"
#include "files/derived_figures.h"
#include "files/fuel_cost_section.h"
#include "fuel/front_end_cost.h"
#include "fuel/fuel_capture.h"
#include "fuel/ui/frm_fuel_cost.h"
#include "model/case_model.h"
#include "model/counted_lists.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "screens/detail_frame.h"
#include "platform/qt/numeric_box.h"

namespace ovix {

namespace {

std::string s(const QString& t) { return t.toStdString(); }

}  // namespace

// ---- the front-end store ----

void FrmFuelCost::StoreFuelFrontEndCost() {
    // A type removed from the grid goes with every figure it held, also
    // when a row was added in its place since.
    if (typesKept_ < m_.fuelFE.NFuelTypes) SetFuelTypeCount(m_.fuelFE, typesKept_);
    std::vector<FuelTypeRowTexts> rows(static_cast<std::size_t>(fgFT_->rows()));
    for (int r = 0; r < fgFT_->rows(); ++r)
        for (int c = 0; c < kFuelTypeCols; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = fgFT_->cellNumberString(r, c);
    // The recovery boxes are never shown: they give back the figures the
    // case holds, whatever they are, since no calculation uses them.
    ovix::StoreFuelTypeRows(m_, carriedBoxText(txtFuelChgRecoInt_), carriedBoxText(txtFuelRecoYrs_), rows,
                            ctx_.prompter);
    for (int r = 0; r < fgFT_->rows(); ++r) fgFT_->setCellText(r, 1, rows[static_cast<std::size_t>(r)][1]);
    typesKept_ = fgFT_->rows();
    WarnFuelTypesWithoutHeads(m_, ctx_.prompter);
    if (frameFSH_->isVisible()) {
        StoreFuelSubProcessRates(fmhRow_, ftRow_);
        frameFSH_->hide();
    }
    if (frameFMH_->isVisible()) {
        StoreFuelProcessCosts(ftRow_);
        frameFMH_->hide();
    }
    // Every type's heads and rates are captured again from what the model
    // holds, so the values derived from them agree for all types.
    for (int t = 1; t <= m_.fuelFE.NFuelTypes; ++t) {
        FillFuelMainHeadGrid(t - 1);
        SetupFuelMainHeadGrid(t - 1);
        for (int h = 1; h <= std::min(m_.fuelFE.FuelNMainHeads[t], kFuelProcessHeads); ++h) {
            FillFuelSubHeadGrid(h, t - 1);
            SetupFuelSubHeadGrid(h, t - 1);
            StoreFuelSubProcessRates(h, t - 1);
        }
        StoreFuelProcessCosts(t - 1);
    }
    // A type that goes through enrichment with assays that give no feed
    // factor is stored with its costs per kg as they stand: said, as the
    // capture's other warnings are, and the store goes on.
    for (int t = 1; t <= m_.fuelFE.NFuelTypes; ++t)
        if (auto said = EnrichmentWithoutFeedFactor(m_, t, AssaysSaidAt::Store))
            ctx_.prompter.message(*said, MsgButtons::Ok, MsgIcon::Information, "Warning message");
    StoreSection(m_, Facility::NPP, CaseSection::FuelCostFE);
    frame_->keepAsStored(0);
}

// ---- the shared editor ----

bool FrmFuelCost::refuse(const std::string& problem) {
    editor_->refuse();
    ctx_.prompter.message(withPreviousValueKept(problem), MsgButtons::Ok, MsgIcon::Warning,
                          kEntryRefusedTitle);
    return false;
}

std::optional<std::string> FrmFuelCost::moneyNotStorable(const QString& text, const std::string& what) const {
    return MoneyEntryNotStorable(leadingNumber(s(text)), m_.exchangeRate(), m_.currency.SelectedCurrency, what);
}

void FrmFuelCost::editAccepted(const QString& text, bool typed) {
    QWidget* f = editor_->frame();
    bool written = false;
    if (f == frameFTDet_) {
        written = commitFuelType(text);
    } else if (f == frameFMH_) {
        written = commitHead(text, typed);
    } else if (f == frameFSH_) {
        written = commitSubHead(text, typed);
    } else if (f == frameBEExpend_ || f == frameBERev_) {
        CellGrid* g = editor_->grid();
        if (auto problem = backEndValueRefusal(s(text))) return (void)refuse(*problem);
        // Every charge and value of the back end is filed as money.
        if (typed)
            if (auto problem = moneyNotStorable(text, g->cellString(editor_->row(), 0))) return (void)refuse(*problem);
        g->setCellText(editor_->row(), editor_->col(), text);
        g->setFocus();
        written = true;
    }
    if (!written) return;
    const int view = currentView();
    if (view == 0) frame_->markChanged(0);
    if (view == 1) frame_->markChanged(1);
}

bool FrmFuelCost::commitFuelType(const QString& text) {
    const int row = editor_->row(), col = editor_->col();
    const std::string t = s(text);
    // A start year before the first operating year (nothing, 0, a negative
    // year or no number at all), a start or end year after the last, and
    // years that leave the type no year of operation are said in the fuel
    // screen's own words, and the editor stays open with the refused text
    // for the user to correct; nothing is stored.
    const std::string otherYear = col == 2 || col == 3 ? s(fgFT_->cellText(row, col == 2 ? 3 : 2)) : std::string();
    std::optional<std::string> yearProblem = fuelYearRefusal(col, t, m_.schedule.OperPeriod, otherYear);
    if (yearProblem) {
        editor_->refuse();
        ctx_.prompter.message(*yearProblem, MsgButtons::Ok, MsgIcon::None);
        editor_->openOverCell(frameFTDet_, fgFT_, row, col, EditorButtons::Left);
        editor_->textBox()->setText(text);
        return false;
    }
    // What else is not a number, or not one the field can hold.
    std::optional<std::string> problem = col == 1 ? dataFileTextRefusal(t) : fuelTypeValueRefusal(col, t);
    if (problem) {
        return refuse(*problem);
    }
    fgFT_->setCellText(row, col, text);
    fgFT_->setFocus();
    fgFT_->setCurrent(ftRow_, ftCol_);
    return true;
}

bool FrmFuelCost::keepHeldFigure(CellGrid* g, int row, int col) {
    // Enter with nothing typed takes the figure held: nothing is written
    // and nothing worked out again. The costs per kg worked out anew would
    // be rounded to the cent of the chosen currency, not of the dollar the
    // case was filed in, and so move the case at any rate but 1.
    g->setFocus();
    g->setCurrent(row, col);
    return true;
}

void FrmFuelCost::recomputeType() {
    const int t = ftRow_ + 1;
    if (t < 1 || t > kMaxFuelTypes) return;
    const FuelCostFEData& fe = m_.fuelFE;
    if (validAssays(fe.EnrichAssay[t], fe.FeedAssay[t], fe.TailAssay[t])) CalcSWUFuelType(m_, t, ctx_.prompter);
}

bool FrmFuelCost::costsFollowEntry(const CaseModel& before, CellGrid* g, int row, int col, double keptValue,
                                   const QString& keptText, const std::string& entry) {
    const int t = ftRow_ + 1;
    // A cost the entry's figures cannot give would leave the one worked out
    // from the figures before it, which the estimate would then take for
    // the case's: the entry is refused whole, rate and cost kept.
    std::optional<std::string> problem =
        FuelCostEntryRefusal(before.fuelFE, m_.fuelFE, t, entry, m_.currency.SelectedCurrency);
    std::optional<DerivedFault> say;
    if (!problem) {
        CalcFrontEndCostPerKg(m_, t, ctx_.prompter);
        // The costs are filed as money: one no case file gives back is
        // refused here, not left for the store.
        const EntryJudgement j = JudgeEntryOf(before, m_, entry);
        if (j.stands) return true;
        say = j.say;
    }
    m_ = before;
    g->setCellValue(row, col, keptValue, keptText);
    if (problem) return refuse(*problem);
    editor_->refuse();
    if (say) SayDerivedFault(ctx_.prompter, *say);
    return false;
}

bool FrmFuelCost::commitHead(const QString& text, bool typed) {
    const int row = editor_->row(), col = editor_->col();
    if (!typed) return keepHeldFigure(fgFMH_, fmhRow_, fmhCol_);
    if (auto problem = fuelHeadValueRefusal(col, s(text))) {
        return refuse(*problem);
    }
    const auto before = std::make_unique<CaseModel>(m_);
    const double keptValue = fgFMH_->cellValue(row, col);
    const QString keptText = fgFMH_->cellText(row, col);
    fgFMH_->setCellText(row, col, text);
    StoreFuelProcessCosts(ftRow_);
    if (frameFSH_->isVisible()) StoreFuelSubProcessRates(fmhRow_, ftRow_);
    recomputeType();
    if (!costsFollowEntry(*before, fgFMH_, row, col, keptValue, keptText, fgFMH_->cellString(0, col))) return false;
    const int rows = fgFMH_->rows();
    FillFuelMainHeadGrid(ftRow_);
    if (fgFMH_->rows() != rows) SetupFuelMainHeadGrid(ftRow_);
    fgFMH_->setFocus();
    fgFMH_->setCurrent(fmhRow_, fmhCol_);
    return true;
}

bool FrmFuelCost::commitSubHead(const QString& text, bool typed) {
    const int row = editor_->row(), col = editor_->col();
    const std::string t = s(text);
    if (col == 0) {
        if (auto problem = dataFileTextRefusal(t)) {
            return refuse(*problem);
        }
        fgFSH_->setCellText(row, col, text);
        return true;
    }
    if (!typed) return keepHeldFigure(fgFSH_, fshRow_, fshCol_);
    if (auto problem = fuelSubHeadValueRefusal(m_, ftRow_ + 1, fmhRow_, row, t)) {
        return refuse(*problem);
    }
    if (typed && FuelSubHeadIsMoney(fmhRow_, row))
        if (auto problem = moneyNotStorable(text, "Cost")) return refuse(*problem);
    const auto before = std::make_unique<CaseModel>(m_);
    const double keptValue = fgFSH_->cellValue(row, col);
    const QString keptText = fgFSH_->cellText(row, col);
    fgFSH_->setCellText(row, col, text);
    StoreFuelSubProcessRates(fmhRow_, ftRow_);
    recomputeType();
    // The label as one line: separative work's breaks in two on the grid.
    const std::string entry = s(fgFSH_->cellText(row, 0).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (!costsFollowEntry(*before, fgFSH_, row, col, keptValue, keptText, entry)) return false;
    if (fmhRow_ == 3) fgFSH_->setCellFigure(4, 1, m_.fuelFE.SWUperKg[ftRow_ + 1]);
    const int rows = fgFMH_->rows();
    FillFuelMainHeadGrid(ftRow_);
    if (fgFMH_->rows() != rows) SetupFuelMainHeadGrid(ftRow_);
    fgFSH_->setFocus();
    fgFSH_->setCurrent(fshRow_, fshCol_);
    return true;
}

}  // namespace ovix
