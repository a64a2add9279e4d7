// The capture of the capital-cost screen: what its boxes and grids hold,
// read into the capture's form, and the screen shown again after it.

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "capital/cap_cost_capture.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/numeric_box.h"

namespace ovix {

namespace {

const char* const kShowCashFlow = "Show/Edit Base cost Cash flow";
const char* const kViewComponents = "View/Edit Base Cost Components";

int selectedIndex(const QRadioButton* const* options, int n) {
    for (int i = 0; i < n; ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

}  // namespace

// A refused box shows again the value the facility keeps.
void FrmCapCost::showKeptFinanceValues(const std::array<bool, kFinanceBoxes>& refused) {
    const auto texts = FinanceBoxTexts(m_[f_].fin);
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        if (!refused[i]) continue;
        const bool eq = equityFocus_, db = debtFocus_;
        equityFocus_ = debtFocus_ = false;
        setBoxValue(financeBoxes_[i], texts[i].second, QString::fromStdString(texts[i].first));
        equityFocus_ = eq;
        debtFocus_ = db;
    }
}

// ---- the capture ----

void FrmCapCost::StoreCapitalCost() {
    CapCostData& cap = m_[f_].cap;
    if (f_ != Facility::NPP) markNotStored();
    // Heads shown while the cost is given another way stay the case's as
    // hiding their frames keeps them; the store leaves them hidden.
    if (!componentLevel()) storeOpenHeads();

    CapCostForm form;
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        form.finance[i].text = financeBoxes_[i]->text().toStdString();
        form.finance[i].exact = exactBoxValue(financeBoxes_[i]);
    }
    form.realRates = chkRealRates_->isChecked();
    if (!exactBoxValue(txtBCRefYr_))
        form.refYrText = numberBoxText(txtBCRefYr_, EntryKind::WholeNonNegative, "Base cost reference year", ctx_.prompter);
    if (!exactBoxValue(txtBCEscal_))
        form.escalText = numberBoxText(txtBCEscal_, EntryKind::RatePercent, "Base cost escalation (%)", ctx_.prompter);
    form.builtIn = chkCapCostCal_->isChecked();
    if (const int idx = selectedIndex(optCapCost_.data(), 2); idx >= 0) form.option = idx;
    // A figure left typed in the box goes through the entry rule; a refused
    // one leaves the value the box keeps.
    const std::optional<double> entered =
        keptNumericBox(txtSpCapCost_, EntryKind::NonNegative, lblSpCapCost_->text().toStdString(), ctx_.prompter,
                       [this](double v) { return specificCostRefusal(v); });
    form.entered = {txtSpCapCost_->text().isEmpty(), entered.value_or(0.0)};
    form.total = tcc_;
    if (f_ == Facility::H2S && !frameCCH2S_->isHidden())
        form.equipment = EquipmentGrids{fgCCH2SParam_->rows(), valueCells(fgCCH2SParam_), valueCells(fgCCH2SC_)};
    if (f_ == Facility::H2T && !frameCCH2T_->isHidden())
        form.equipment = EquipmentGrids{fgCCH2TParam_->rows(), valueCells(fgCCH2TParam_), valueCells(fgCCH2TC_)};
    form.useDefaultStorageParams = [this] { return askUseDefaultStorageParams(); };
    if (!frameCCSH_->isHidden()) form.subHeads = std::pair{CCMHRow, headRows(fgCCSH_)};
    if (!frameCCMH_->isHidden()) form.mainHeads = headRows(fgCCMH_);
    form.cashFlowShown = !frameBCCF_->isHidden();
    if (form.cashFlowShown && fgBCCF_->rows() == constructionYears() + 2) form.cashFlow = cashFlowRows();
    form.idcOption = selectedIndex(optIDC_.data(), 4);

    const CapCostStoreResult r = ovix::StoreCapitalCost(m_, f_, form, ctx_.prompter);
    showKeptFinanceValues(r.refusedFinance);
    // An empty box, warned about and taken as 0, shows that 0.
    for (QLineEdit* box : financeBoxes_) showZeroOnceTaken(box);

    // The store leaves the cash flow hidden; one that was hidden was taken
    // from the case, which closes the heads as showing it does.
    if (!form.cashFlowShown) {
        frameCCMH_->hide();
        frameCCSH_->hide();
        cmdBCComp_->setText(QString::fromLatin1(kViewComponents));
    }
    if (cap.IDCOption >= 0 && cap.IDCOption <= 3) optIDC_[static_cast<std::size_t>(cap.IDCOption)]->setChecked(true);
    frameBCCF_->hide();
    cmdBCCF_->setText(QString::fromLatin1(kShowCashFlow));
    // The equipment's sum is the total now held.
    if (static_cast<float>(tcc_) != cap.TotCapCost) {
        setTotal(cap.TotCapCost);
        FillCostUnitList();
    }
    storedFlag() = r.stored;
}

}  // namespace ovix
