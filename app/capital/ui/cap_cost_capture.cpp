// The capture of the capital-cost screen into the case model: the finance
// options, how the cost is given, the total behind its display unit, the
// equipment or heads behind it, and the cash flow with the option for
// interest during construction; and whether the capital cost then counts as
// stored.

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "capital/equipment_cost.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"

namespace ovix {

namespace {

const char* totalItem(Facility f) {
    switch (f) {
        case Facility::NPP: return "Capital cost of nuclear power plant";
        case Facility::Z2IZ: return "capital cost of H2 generation plant";
        case Facility::H2S: return "capital cost of H2 storage facility";
        case Facility::H2T: return "capital cost for H2 transportation";
    }
    return "";
}

const char* const kShowCashFlow = "Show/Edit Base cost Cash flow";
const char* const kHideCashFlow = "Hide Base cost Cash flow";
const char* const kViewComponents = "View/Edit Base Cost Components";

int selectedIndex(const QRadioButton* const* options, int n) {
    for (int i = 0; i < n; ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

}  // namespace

void FrmCapCost::storeFinanceOptions() {
    std::array<BoxEntry, kFinanceBoxes> boxes;
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        const QString t = financeBoxes_[i]->text();
        boxes[i].text = t.toStdString();
        if (t == financeShown_[i]) boxes[i].exact = financeExact_[i];
    }
    const auto refused = StoreFinanceOptions(m_, f_, boxes, chkRealRates_->isChecked(), ctx_.prompter);
    // A refused box shows again the value the facility keeps.
    const auto texts = FinanceBoxTexts(m_[f_].fin);
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        if (!refused[i]) continue;
        const bool eq = equityFocus_, db = debtFocus_;
        equityFocus_ = debtFocus_ = false;
        financeShown_[i] = QString::fromStdString(texts[i].first);
        financeExact_[i] = texts[i].second;
        financeBoxes_[i]->setText(financeShown_[i]);
        equityFocus_ = eq;
        debtFocus_ = db;
    }
}

// ---- the capture ----

void FrmCapCost::storeEquipmentForCapture() {
    if (f_ == Facility::H2S) {
        if (!frameCCH2S_->isHidden()) {
            StoreRefEquipmentParamsH2S();
            StoreEquipmentCostH2S();
            SumStorageComponentCost(m_);
        } else {
            SetupH2SParamGrid();
            FillH2SParamGrid();
            StoreRefEquipmentParamsH2S();
            SetupH2SCompCostGrid();
            FillStorageComponentCostGrid();
            StoreEquipmentCostH2S();
        }
    } else {
        if (!frameCCH2T_->isHidden()) {
            StoreRefEquipmentParamsH2T();
            StoreEquipmentCostH2T();
            SumTransportComponentCost(m_);
        } else {
            SetupH2TParamGrid();
            FillH2TParamGrid();
            StoreRefEquipmentParamsH2T();
            SetupH2TCompCostGrid();
            FillH2TCompCostGrid();
            StoreEquipmentCostH2T();
        }
    }
}

void FrmCapCost::StoreCapitalCost() {
    CapCostData& cap = m_[f_].cap;
    Prompter& p = ctx_.prompter;
    if (f_ != Facility::NPP) markNotStored();
    if (f_ == Facility::H2S) {
        StorageEquipmentH2S& eq = m_.storageEq;
        eq.CalcDoneCompressor = eq.CalcDoneTank = eq.CalcDoneDewar = eq.CalcDoneLiquefier = eq.CalcDoneHydride = true;
    }
    if (f_ == Facility::H2T) {
        TransportEquipmentH2T& eq = m_.transportEq;
        eq.CalcDoneCompressor = eq.CalcDonePipeline = eq.CalcDoneVehicles = true;
    }
    storeFinanceOptions();

    // The base-cost year and escalation are carried through unchanged unless
    // their boxes were given new texts.
    if (txtBCRefYr_->text() != refYrShown_)
        if (const auto y = toInt32(roundHalfEven(leadingNumber(txtBCRefYr_->text().toStdString()), 0)))
            cap.BaseCostRefYr = *y;
    if (txtBCEscal_->text() != escalShown_)
        cap.BaseCostEscal = static_cast<float>(leadingNumber(txtBCEscal_->text().toStdString()) / 100.0);

    const int v = chkCapCostCal_->isChecked() ? 1 : 0;
    cap.CapCostBuiltIn = v;
    if (f_ == Facility::H2T) {
        if (m_.techH2T.TransportType == kPipeline) cap.CapCostBuiltInPipe = v;
        if (m_.techH2T.TransportType == kVehicle) cap.CapCostBuiltInVehicle = v;
    }
    if (v == 1) {
        const int idx = selectedIndex(optCapCost_.data(), 2);
        if (idx < 0)
            WarnMissingOption(p, "entering capital cost");
        else
            cap.CapCostOption = idx;
    } else {
        cap.CapCostOption = 0;
    }

    if (v == 0) {
        if (txtSpCapCost_->text().isEmpty()) WarnMissingData(p, totalItem(f_));
        cap.TotCapCost = static_cast<float>(spCapCostValue());
    } else if (optCapCost_[0]->isChecked()) {
        if (f_ == Facility::NPP || f_ == Facility::Z2IZ) {
            if (txtSpCapCost_->text().isEmpty())
                WarnMissingData(p, f_ == Facility::NPP ? "specific cost of nuclear power plant"
                                                       : "specific cost of H2 generation plant");
            cap.SpCapCost = static_cast<float>(spCapCostValue());
        } else {
            storeEquipmentForCapture();
        }
    } else if (optCapCost_[1]->isChecked()) {
        if (cap.NMainHeads == 0) {
            WarnMissingData(p, "major and minor heads of capital cost");
        } else {
            for (int k = 1; k <= std::min(cap.NMainHeads, kMaxCapHeads); ++k)
                if (cap.NSubHeads[k] == 0) WarnMissingData(p, "minor heads for major head " + cap.MainHeadDesc[k]);
        }
        StoreCapitalCostHeads();
    }

    // The total shown in its unit stands for the exact total behind it.
    cap.TotCapCost = static_cast<float>(tcc_);

    const bool frameWasHidden = cmdBCCF_->text() == QLatin1String(kShowCashFlow);
    if (frameWasHidden) {
        frameCCMH_->hide();
        frameCCSH_->hide();
        frameBCCF_->show();
        SetupBCCashFlowGrid();
        FillBCCashFlowGrid();
        cmdBCCF_->setText(QString::fromLatin1(kHideCashFlow));
        cmdBCComp_->setText(QString::fromLatin1(kViewComponents));
    }
    const TimeSchedule& ts = m_[f_].ts;
    if (fgBCCF_->rows() == static_cast<long long>(ts.StartOpYr) - ts.StartConstYr + 2) StoreBaseCostCashFlow();
    int idc = -1;
    for (int i = 0; i < 4; ++i)
        if (optIDC_[static_cast<std::size_t>(i)]->isChecked()) idc = i;
    if (idc < 0)
        WarnMissingOption(p, f_ == Facility::H2S && frameWasHidden ? "interest as part of equity or debt"
                                                                   : "interest as part of euity or debt");
    else
        cap.IDCOption = idc;
    frameBCCF_->hide();
    cmdBCCF_->setText(QString::fromLatin1(kShowCashFlow));

    if (f_ == Facility::H2S) {
        StorageEquipmentH2S& eq = m_.storageEq;
        storedFlag() = eq.CalcDoneCompressor && eq.CalcDoneTank && eq.CalcDoneDewar && eq.CalcDoneLiquefier &&
                       eq.CalcDoneHydride;
        eq.FormulaRefused = !storedFlag();
    } else if (f_ == Facility::H2T) {
        TransportEquipmentH2T& eq = m_.transportEq;
        storedFlag() = eq.CalcDoneCompressor && eq.CalcDonePipeline && eq.CalcDoneVehicles;
        eq.FormulaRefused = !storedFlag();
    } else {
        storedFlag() = true;
    }
}

}  // namespace ovix
