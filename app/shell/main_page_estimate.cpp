// "Estimate hydrogen cost" on the main page, and what the report copies of
// the page: the finance and period boxes and the facility grids as they
// stand, typed or not, and whether the results shown are still the case's.

#include <memory>

#include <QLineEdit>

#include "calc/calculation_run.h"
#include "calc/estimate_limits.h"
#include "base/numtext.h"
#include "calc/ui/results_frame.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_inputs.h"
#include "model/case_model.h"
#include "platform/qt/cell_grid.h"
#include "shell/frm_main_page.h"

namespace ovix {

void FrmMainPage::QuickEstimate() {
    if (!commitOpenEdit()) return;
    // Results of an earlier estimate are hidden, so an estimate that is
    // refused or fails shows none as the new case's; the views are
    // un-chosen, so the view a completed run chooses is a new choice.
    for (ResultView v : {ResultView::Hydrogen, ResultView::Thermal, ResultView::Electricity})
        frameResults_->setViewChosen(v, false);
    frameResults_->setResultsVisible(false);
    estimated_.reset();

    // Data a library file never gave are said before the grids are judged:
    // the defaults standing in for them may well fail that check, whose
    // words would not tell the user why.
    if (RefuseDataNotReadNow(m_, st_, ctx_.prompter)) return;
    ValidateFacilityGrids();
    if (EstimateGridVerdict(st_, ctx_.prompter, gridFaultText()) != EstimateOutcome::Ran) return;

    const EstimatePeriodResets resets =
        LimitEstimatePeriods(txtTPConst()->text().toStdString(), txtTPOp()->text().toStdString(),
                             m_.schedule.CoolBeforeDecomPeriod, m_.schedule.DecomPeriod, ctx_.prompter);
    if (resets.construction) txtTPConst()->setText(QString::fromStdString(*resets.construction));
    if (resets.operating) txtTPOp()->setText(QString::fromStdString(*resets.operating));

    StoreMainPageData();
    if (CalculateHydrogenCost(m_, st_, ctx_.prompter, ctx_.engines, *frameResults_) != RunOutcome::Completed) return;
    // After the run, so that what it wrote back into the case is part of
    // the case its results belong to.
    estimated_ = std::make_unique<CaseModel>(m_);
    KeepCaseInputs(*estimated_);
}

// ---- what the report copies ----

std::string FrmMainPage::boxText(ReportBox box) const {
    // The case as estimated, in the forms the page fills its boxes with: a
    // report is written only while the boxes give that very case, but a
    // box may spell a figure otherwise ("5.0" for 5).
    if (estimated_) {
        const GeneralFinance& g = estimated_->gen;
        switch (box) {
            case ReportBox::RealDiscR: return percentText(g.DiscRate);
            case ReportBox::InflR: return percentText(g.InflRate);
            case ReportBox::Eqt: return percentText(g.EquityShare);
            case ReportBox::Dbt: return percentText(g.DebtShare);
            case ReportBox::BorrowInt: return percentText(g.BorrowInt);
            case ReportBox::TaxRate: return percentText(g.TaxRate);
            case ReportBox::TPConst: return ordinaryText(estimated_->schedule.ConstPeriod);
            case ReportBox::TPOp: return ordinaryText(estimated_->schedule.OperPeriod);
        }
    }
    const QLineEdit* b = nullptr;
    switch (box) {
        case ReportBox::RealDiscR: b = txtRealDiscR(); break;
        case ReportBox::InflR: b = txtInflR(); break;
        case ReportBox::Eqt: b = txtEqt(); break;
        case ReportBox::Dbt: b = txtDbt(); break;
        case ReportBox::BorrowInt: b = txtBorrowInt(); break;
        case ReportBox::TaxRate: b = txtTaxRate(); break;
        case ReportBox::TPConst: b = txtTPConst(); break;
        case ReportBox::TPOp: b = txtTPOp(); break;
    }
    return b ? b->text().toStdString() : std::string();
}

int FrmMainPage::facilityGridRows(Facility f) const { return grid_[idx(f)]->rows(); }

ReportRow FrmMainPage::facilityGridRow(Facility f, int row) const {
    const CellGrid* g = grid_[idx(f)];
    return {g->cellString(row, 0), g->cellString(row, 1)};
}

bool FrmMainPage::resultsVisible() const { return frameResults_->resultsVisible(); }

bool FrmMainPage::caseAsEstimated() const {
    if (!estimated_) return false;
    // The grids, ticks and options are in the case with every entry, their
    // knock-on figures followed; the finance and period boxes only when
    // captured, so a text typed there and not yet captured is taken into a
    // copy, as the estimate would take it. A change put back gives the case
    // estimated again.
    // A box the estimate would refuse or lower to its limit (a text, a
    // fraction of a year, a period above its maximum) shows a case that was
    // not estimated.
    const std::unique_ptr<CaseModel> now = caseWithPageEntries();
    if (!now) return false;
    KeepCaseInputs(*now);
    return *now == *estimated_;
}

std::unique_ptr<CaseModel> FrmMainPage::caseWithPageEntries() const {
    auto now = std::make_unique<CaseModel>(m_);
    if (!finance_->captureQuietly(*now)) return nullptr;
    return now;
}

}  // namespace ovix
