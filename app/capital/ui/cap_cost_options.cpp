// The capital-cost screen's choice of how the base cost is given, the total
// and its display unit, and the facility's finance boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "capital/cash_flow.h"
#include "capital/equipment_cost.h"
#include "capital/ui/cap_cost_widgets.h"
#include "capital/ui/frm_cap_cost.h"
#include "files/data_file.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"

namespace ovix {

using namespace capcost;

namespace {

// The label of a typed total and its top, per facility.
struct TotalLabel {
    const char* text;
    int top;
};
TotalLabel typedTotalLabel(Facility f) {
    switch (f) {
        case Facility::NPP: return {"Capital cost of nuclear power plant", 840};
        case Facility::Z2IZ: return {"Capital cost of hydrogen storage plant", 900};
        case Facility::H2T: return {"Capital cost of hydrogen transportation", 900};
        case Facility::H2S: return {"Capital cost of hydrogen storage facility", 900};
    }
    return {"", 900};
}

const char* const kElecFractionCaption = "Capital cost fraction for electricity generating infrastructure (%)";
const char* const kParamShowH2S = "Enter/Edit Parameters for capital cost of hydrogen storage";
const char* const kParamShowH2T = "Enter/Edit Parameters for capital cost of hydrogen transportation";
const char* const kShowCashFlow = "Show/Edit Base cost Cash flow";
const char* const kViewComponents = "View/Edit Base Cost Components";

void unselect(const std::array<QRadioButton*, 2>& options) {
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

}  // namespace

// ---- layout ----

void FrmCapCost::layOutOptions(QGroupBox* capCost) {
    frameOpt_ = frame(capCost, "FrameOptforBCDet", "Options to provide Capital (Base) Cost Details", 120, 300, 8895, 2115);
    chkCapCostCal_ = checkBox(frameOpt_, "chkCapCostCal", "Use built-in features to calculate capital cost", 120, 240,
                              2295, 615);
    optCapCost_[0] = option(frameOpt_, arrayName(QStringLiteral("OptCapCost"), 0),
                            QStringLiteral("Use Specific Cost (Cost of unit capacity)"), 2640, 240, 4215, 660);
    optCapCost_[1] = option(frameOpt_, arrayName(QStringLiteral("OptCapCost"), 1),
                            QStringLiteral("Use component level details"), 6960, 240, 1815, 540);
    lblSpCapCost_ = label(frameOpt_, "lblSpCapCost", "Specific Capital Cost", 30, 840, 2475, 345);
    lblSpCapCost_->setAlignment(Qt::AlignCenter);
    txtSpCapCost_ = textBox(frameOpt_, "TxtSpCapCost", 2640, 900, 1575, 360);
    lblSpCapCostCur_ = label(frameOpt_, "lblSpCapCostCur", "Cur/MW", 4320, 960, 1455, 285);
    cmdParam_ = button(frameOpt_, "cmdParam", "Enter/Edit Parameters", 5640, 900, 3135, 540);
    cmdBCComp_ = button(frameOpt_, "cmdBCComp", kViewComponents, 5760, 900, 2955, 540);
    lblCCFractionEle_ = label(frameOpt_, "lblCCFractionEle", "Label1", 4560, 1200, 975, 375);
    txtCCFractionEle_ = textBox(frameOpt_, "TxtCCFractionEle", 5640, 1200, 900, 375);
    showFiguresForReference(txtCCFractionEle_, EntryKind::SharePercent);  // the cash flow gives the share
    for (QWidget* w : std::initializer_list<QWidget*>{lblSpCapCost_, txtSpCapCost_, lblSpCapCostCur_, cmdParam_,
                                                      cmdBCComp_})
        w->hide();

    lblTotalCapCost_ = label(frameOpt_, "lblTotalCapCost", QString(), 120, 1440, 5415, 615);
    QFont bold = lblTotalCapCost_->font();
    bold.setBold(true);
    lblTotalCapCost_->setFont(bold);
    txtTCC_ = textBox(frameOpt_, "TxtTCC", 5640, 1560, 1815, 285);
    txtTCC_->hide();  // the total in money, held as text; TxtTotalCC shows it
    txtTotalCC_ = textBox(frameOpt_, "TxtTotalCC", 5640, 1560, 1815, 375);
    // The total is worked out, never typed: it looks read-only as every box
    // that takes no typing does, a click on it takes the focus from the box
    // typed in before, and keys typed then change nothing.
    showFiguresForReference(txtTotalCC_, EntryKind::NonNegative);
    QFont big = txtTotalCC_->font();
    big.setBold(true);
    big.setPointSizeF(10);
    txtTotalCC_->setFont(big);
    lblNote_ = label(frameOpt_, "lblNote", QString(), 7560, 1560, 1170, 300);
    lblNote_->setAlignment(Qt::AlignCenter);
    lblNote_->setFont(bold);
    lblNote_->setAutoFillBackground(true);
    QPalette np = lblNote_->palette();
    np.setColor(QPalette::Window, QColor(192, 192, 255));
    lblNote_->setPalette(np);
    cboUnit_ = new QComboBox(frameOpt_);
    cboUnit_->setObjectName(QStringLiteral("CboUnit"));
    placeTw(cboUnit_, 7560, 1560, 1170, 315);
    cboUnit_->hide();
    cboUnit_->installEventFilter(this);
    cmdEditMultiplier_ = button(frameOpt_, "CmdEditMultiplier", "Select unit", 7560, 1860, 1170, 230);

    connect(chkCapCostCal_, &QCheckBox::toggled, this, [this] { capCostCalClicked(); });
    for (int i = 0; i < 2; ++i) {
        onClick(optCapCost_[static_cast<std::size_t>(i)], [this, i] { optionClicked(i); });
        onMouseDown(optCapCost_[static_cast<std::size_t>(i)], [this] { markNotStored(); });
    }
    connect(txtSpCapCost_, &QLineEdit::textChanged, this, [this] { spCapCostChanged(); });
    // A specific cost typed into the box itself is checked when it is left.
    checkWhenEdited(
        txtSpCapCost_, EntryKind::NonNegative, [this] { return lblSpCapCost_->text().toStdString(); }, ctx_.prompter,
        [this](double v) { return specificCostRefusal(v); });
    onMouseDown(txtSpCapCost_, [this] { openTotalEditor(); });
    connect(cboUnit_, qOverload<int>(&QComboBox::activated), this, [this](int pos) { unitChosen(pos); });
    connect(cmdEditMultiplier_, &QPushButton::clicked, this, [this] {
        cboUnit_->show();
        cboUnit_->raise();
        cboUnit_->setFocus();
    });
    // A figure left typed in the editor is taken first, as Store takes it:
    // hiding a frame never drops it.
    connect(cmdParam_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) paramClicked(); });
    connect(cmdBCComp_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) componentsClicked(); });
}

void FrmCapCost::layOutFinance(QGroupBox* capCost) {
    // Every box is wide enough for the longest figure it holds (a rate of 7
    // digits with its sign, a leading "0." and the point, -0.1234567; the
    // rest of a hundred beside a share of 7 digits, 99.8765433; the
    // depreciation period's ten digits): the share boxes' frame grows, the
    // borrowings' closes up beside it (its period's caption on two lines)
    // and the tax rate's grows, so the frame ends clear of the scroll bar a
    // low display lays over the screen's right edge.
    QGroupBox* fin = frame(capCost, "FrameFinOpt", "Finance Options of Base Cost", 9000, 300, 5640, 2115);
    QGroupBox* de = frame(fin, "FrameDbtEqt", QString(), 120, 390, 2190, 1095);
    txtEqt_ = textBox(de, "TxtEqt", 60, 600, 1005, 405);
    txtDbt_ = textBox(de, "TxtDbt", 1125, 600, 1005, 405);
    // Each shows the rest of a hundred beside the share typed in the other.
    for (QLineEdit* box : {txtEqt_, txtDbt_}) allowFigureDigits(box, 9);
    // The design's one spaced-out caption, on one line above the two boxes.
    QLabel* lde = label(de, "lblDbtEqt", "Equity:Debt (%)", 60, 240, 2070, 255);
    lde->setAlignment(Qt::AlignCenter);
    QGroupBox* bi = frame(fin, "FrameBorrowInt", QString(), 2295, 390, 2265, 1095);
    txtBorrowInt_ = textBox(bi, "TxtBorrowInt", 105, 690, 960, 375);
    txtBorrowretYrs_ = textBox(bi, "TxtBorrowretYrs", 1425, 690, 495, 375);
    // "Market Borrowings" over both boxes, each box's own caption above it.
    QLabel* lbi = label(bi, "lblBorrowInt", "Market Borrowings", 60, 60, 2145, 255);
    lbi->setAlignment(Qt::AlignCenter);
    QLabel* lbr = label(bi, "lblBorrowIntRate", "Int. Rate (%)", 60, 285, 1050, 405);
    lbr->setAlignment(Qt::AlignCenter);
    QLabel* lby = label(bi, "lblBorrowRetYrs", "Return period (yrs)", 1110, 285, 1125, 405);
    lby->setAlignment(Qt::AlignCenter);
    QGroupBox* tr = frame(fin, "FrameTaxRate", QString(), 4545, 390, 1020, 1095);
    txtTaxRate_ = textBox(tr, "TxtTaxRate", 60, 600, 900, 405);
    QLabel* ltr = label(tr, "lblTaxRate", "Tax Rate (%)", 60, 120, 900, 495);
    ltr->setAlignment(Qt::AlignCenter);
    QGroupBox* dp = frame(fin, "FrameDepPeriod", QString(), 1920, 1440, 3480, 600);
    txtDepPeriod_ = textBox(dp, "TxtDepPeriod", 2340, 120, 1050, 405);
    QLabel* ldp = label(dp, "lblDepPeriod", "Depreciation period (yrs)", 120, 150, 2160, 375);
    ldp->setAlignment(Qt::AlignCenter);
    chkRealRates_ = checkBox(fin, "ChkRealRates", "Use \"Real\" rates", 3420, 120, 2100, 255);
    QFont bold = chkRealRates_->font();
    bold.setBold(true);
    chkRealRates_->setFont(bold);
    QGroupBox* roe = frame(fin, "FrameROE", QString(), 3360, 1800, 1095, 1095);
    txtROE_ = textBox(roe, "TxtROE", 105, 600, 885, 405);
    label(roe, "lblROE", "Return on Equity (%)", 120, 120, 900, 735);
    roe->hide();
    cmdBCCF_ = button(fin, "cmdBCCF", kShowCashFlow, 120, 1500, 1515, 540);
    cmdBCCF_->hide();
    // A share left typed in a cell is taken first, as Store and Proceed take it.
    connect(cmdBCCF_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) cashFlowClicked(); });

    financeBoxes_ = {txtEqt_, txtDbt_, txtROE_, txtBorrowInt_, txtBorrowretYrs_, txtTaxRate_, txtDepPeriod_};
    static constexpr std::array<EntryKind, kFinanceBoxes> kKinds{
        EntryKind::SharePercent, EntryKind::SharePercent, EntryKind::RatePercent, EntryKind::RatePercent,
        EntryKind::WholeNonNegative, EntryKind::TaxPercent, EntryKind::WholeNonNegative};
    static constexpr std::array<const char*, kFinanceBoxes> kWhat{
        "Equity share (%)", "Debt share (%)", "Return on equity (%)", "Interest rate of market borrowings (%)",
        kRepayPeriodWhat, "Tax Rate (%)", "Depreciation period (yrs)"};
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        QLineEdit* box = financeBoxes_[i];
        if (box == txtBorrowretYrs_) {
            // A period is judged beside the equity share the screen shows:
            // the borrowings the store would take.
            checkWhenEdited(
                box, kKinds[i], [] { return std::string(kRepayPeriodWhat); }, ctx_.prompter,
                [this](double years) { return RepaymentPeriodRefusal(years, equityShown(), kRepayPeriodWhat); });
            limitWholeFigures(box, kMaxRepayYears);
        } else {
            checkWhenEdited(box, kKinds[i], kWhat[i], ctx_.prompter);
        }
        // Any typed change leaves the capital cost not stored.
        connect(box, &QLineEdit::textEdited, this, [this] { markNotStored(); });
    }
    for (QLineEdit* box : {txtEqt_, txtDbt_, txtBorrowInt_, txtBorrowretYrs_, txtROE_})
        onMouseDown(box, [this] { markNotStored(); });
    for (QLineEdit* box : {txtEqt_, txtDbt_}) box->installEventFilter(this);
    connect(txtEqt_, &QLineEdit::textChanged, this, [this] { equityOrDebtChanged(true); });
    connect(txtDbt_, &QLineEdit::textChanged, this, [this] { equityOrDebtChanged(false); });
    connect(chkRealRates_, &QCheckBox::clicked, this, [this] { markNotStored(); });
}

// ---- how the base cost is given ----

void FrmCapCost::capCostCalClicked() {
    CapCostData& cap = m_[f_].cap;
    // A figure left typed in the editor belongs to the way of giving the
    // cost it was typed for.
    editor_->commit();
    boxEntry_ = chkCapCostCal_->isChecked() ? BoxEntry::None : BoxEntry::TypedTotal;
    if (chkCapCostCal_->isChecked()) {
        for (QRadioButton* o : optCapCost_) o->show();
        const int index = cap.CapCostOption == 1 ? 1 : 0;
        optCapCost_[static_cast<std::size_t>(index)]->setChecked(true);
    } else {
        unselect(optCapCost_);
        for (QRadioButton* o : optCapCost_) o->hide();
        const TotalLabel tl = typedTotalLabel(f_);
        lblSpCapCost_->setText(QString::fromLatin1(tl.text));
        placeTw(lblSpCapCost_, 30, tl.top, 2475, 540);
        lblSpCapCostCur_->setText(QString::fromStdString(m_.currency.SelectedCurrency));
        placeTw(lblSpCapCostCur_, 4320, 960, 1455, 285);
        lblSpCapCost_->show();
        lblSpCapCostCur_->show();
        txtSpCapCost_->show();
        cmdParam_->hide();
        // The typed total comes back as it was: the case's total, or the
        // one typed since the screen opened or was last stored.
        setSpCapCost(typedTotal_.value, typedTotal_.text);
    }
    // The typed total goes in through the cell editor only, so it is checked.
    txtSpCapCost_->setReadOnly(!chkCapCostCal_->isChecked());
    cap.CapCostBuiltIn = chkCapCostCal_->isChecked() ? 1 : 0;
}

void FrmCapCost::placeElecFraction(bool besideSpecificCost) {
    lblCCFractionEle_->setText(QString::fromLatin1(kElecFractionCaption));
    if (besideSpecificCost) {
        // Right of the unit label, wrapped onto three lines, so that neither
        // hides the other.
        placeTw(lblCCFractionEle_, 5835, 780, 2085, 600);
        placeTw(txtCCFractionEle_, 7935, 900, 900, 375);
    } else {
        placeTw(lblCCFractionEle_, 30, 840, 3300, 540);
        placeTw(txtCCFractionEle_, 3330, 900, 900, 375);
    }
    lblCCFractionEle_->show();
    txtCCFractionEle_->show();
}

float FrmCapCost::capacity() const {
    return f_ == Facility::NPP ? m_.techNPP.ThermalPower : m_.techZ2IZ.RatedAnnualProd;
}

void FrmCapCost::optionClicked(int index) {
    CapCostData& cap = m_[f_].cap;
    const bool elecShare = f_ == Facility::NPP && m_.techNPP.Applications[kElec] == 1;
    const bool perUnit = f_ == Facility::NPP || f_ == Facility::Z2IZ;
    // A figure left typed in the editor is taken for the way it was typed
    // for; the heads shown are stored as hiding them stores them.
    editor_->commit();
    storeOpenHeads();
    if (index == 1) storeOpenEquipment();
    boxEntry_ = index == 0 && perUnit ? BoxEntry::SpecificCost : BoxEntry::None;
    if (index == 0) {
        txtSpCapCost_->show();
        lblSpCapCostCur_->show();
        lblSpCapCost_->show();
        cmdBCComp_->hide();
        cmdBCCF_->show();
        if (f_ == Facility::NPP || f_ == Facility::Z2IZ) {
            cmdParam_->hide();
            txtSpCapCost_->setEnabled(true);
            const bool npp = f_ == Facility::NPP;
            lblSpCapCost_->setText(npp ? QStringLiteral("Specific capital cost of nuclear power plant")
                                       : QStringLiteral("Specific capital cost of hydrogen generation plant"));
            placeTw(lblSpCapCost_, 30, 840, 2475, 540);
            lblSpCapCostCur_->setText(QString::fromStdString(m_.currency.SelectedCurrency) +
                                      (npp ? QStringLiteral("/MWth") : QStringLiteral("/kg of H2")));
            placeTw(lblSpCapCostCur_, 4320, 960, 1455, 285);
            if (elecShare) {
                placeElecFraction(true);
            } else {
                lblCCFractionEle_->hide();
                txtCCFractionEle_->hide();
            }
            if (specificCost_) {
                // The specific cost comes back as it was (the case's, or the
                // one typed since), and with it its total: choosing another
                // way and back changes no figure.
                setSpCapCost(specificCost_->value, specificCost_->text);
            } else {
                // The case holds no specific cost: the total shown becomes
                // one of 4 decimals, and the total that cost times the
                // capacity: the specific cost shown is the one held, stored
                // and estimated, so the screen, the main page, the estimate
                // and the case read back take the one total. A capacity of 0
                // gives no specific cost: the case's own is shown.
                const float cap0 = capacity();
                const double sp =
                    cap0 != 0.0f ? roundHalfEven((Decimal::held(tcc_) / Decimal::of(cap0)).value(), 4) : 0.0;
                const float held = cap0 != 0.0f && fitsFourBytes(sp) ? static_cast<float>(sp) : cap.SpCapCost;
                setSpCapCost(held, QString::fromStdString(ordinaryText(held)));
            }
            FillCostUnitList();
        } else {
            cmdParam_->setText(QString::fromLatin1(f_ == Facility::H2S ? kParamShowH2S : kParamShowH2T));
            cmdParam_->show();
            for (QWidget* w : std::initializer_list<QWidget*>{txtSpCapCost_, lblSpCapCost_, lblSpCapCostCur_,
                                                              txtCCFractionEle_, lblCCFractionEle_})
                w->hide();
            // The equipment's total comes back with its way of giving the
            // cost, as the store takes it.
            setTotal(equipmentTotal());
            FillCostUnitList();
        }
    } else {
        if (elecShare) {
            placeElecFraction(false);
        } else {
            lblCCFractionEle_->hide();
            txtCCFractionEle_->hide();
        }
        txtSpCapCost_->hide();
        lblSpCapCostCur_->hide();
        lblSpCapCost_->hide();
        cmdBCComp_->show();
        cmdBCCF_->show();
        cmdParam_->hide();
    }
    cap.CapCostOption = index;
    // At component level the capital is the sum of the heads (those the
    // frames just closed stored included), as the store, the estimate and
    // the file take it.
    showHeadsTotal();
}

bool FrmCapCost::componentLevel() const { return chkCapCostCal_->isChecked() && optCapCost_[1]->isChecked(); }

float FrmCapCost::equipmentTotal() const {
    return f_ == Facility::H2S ? StorageEquipmentTotal(m_) : TransportEquipmentTotal(m_);
}

void FrmCapCost::takeBoxFiguresOfTheCase() {
    const CapCostData& cap = m_[f_].cap;
    typedTotal_ = {figureValue(cap.TotCapCost), QString::fromStdString(ordinaryText(cap.TotCapCost))};
    specificCost_.reset();
    if ((f_ == Facility::NPP || f_ == Facility::Z2IZ) && cap.SpCapCost != 0.0f)
        specificCost_ = BoxFigure{figureValue(cap.SpCapCost), QString::fromStdString(ordinaryText(cap.SpCapCost))};
    // The box keeps its own text for the way it shows now.
    noteBoxFigure();
}

void FrmCapCost::noteBoxFigure() {
    const BoxFigure shown{spCapCostValue(), txtSpCapCost_->text()};
    if (boxEntry_ == BoxEntry::TypedTotal) typedTotal_ = shown;
    if (boxEntry_ == BoxEntry::SpecificCost) specificCost_ = shown;
}

void FrmCapCost::setSpCapCost(double exact, const QString& shown) {
    // The box shows its text before it holds the value behind it: the total
    // follows the value once it is held, never the rounded text (12345.68
    // shown for 12345.678).
    fillingSpCapCost_ = true;
    setBoxValue(txtSpCapCost_, exact, shown);
    fillingSpCapCost_ = false;
    spCapCostChanged();
}

void FrmCapCost::setSpCapCost(float figure, const QString& shown) { setSpCapCost(figureValue(figure), shown); }

double FrmCapCost::spCapCostValue() const {
    // While a new figure is being typed the total follows what is typed so
    // far; the box's check on leaving says whether it is taken.
    if (const auto exact = exactBoxValue(txtSpCapCost_)) return *exact;
    return leadingNumber(txtSpCapCost_->text().toStdString());
}

std::optional<std::string> FrmCapCost::specificCostRefusal(double specific) const {
    // Only a specific cost gives a total; a total typed is held as typed.
    const bool npp = f_ == Facility::NPP;
    if (!chkCapCostCal_->isChecked() || !optCapCost_[0]->isChecked() || (!npp && f_ != Facility::Z2IZ))
        return std::nullopt;
    const double total = BuiltUpCapitalCost(specific, capacity());
    if (auto beyond = CapitalCostBeyondFourBytes(f_, total)) return beyond;
    // The total is filed as money: one no file gives back is refused here.
    return WorkedOutMoneyNotStorable(total, m_.exchangeRate(), m_.currency.SelectedCurrency,
                                     "the " + std::string(tag(f_)) + " capital cost");
}

void FrmCapCost::spCapCostChanged() {
    if (fillingSpCapCost_) return;
    const bool ticked = chkCapCostCal_->isChecked();
    if (ticked && optCapCost_[0]->isChecked()) {
        if (f_ == Facility::NPP || f_ == Facility::Z2IZ) setTotal(BuiltUpCapitalCost(spCapCostValue(), capacity()));
    } else if (!ticked) {
        // The typed total is the screen's total.
        setTotal(spCapCostValue());
    }
    FillCostUnitList();
    noteBoxFigure();
    // The screen fills the box itself when it opens or an option is set: the
    // stored flag is the user's typing's to clear (the frame hears it), or
    // the accepted entry's, never the fill's.
}

void FrmCapCost::openTotalEditor() {
    if (chkCapCostCal_->isChecked() || txtSpCapCost_->isHidden()) return;
    const QRect r = txtSpCapCost_->geometry();
    editor_->open(frameOpt_, pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
                  pixelsToTwips(r.height()), txtSpCapCost_->text(), txtSpCapCost_->font().pointSizeF());
}

// ---- the total and its unit ----

void FrmCapCost::setTotal(double total) {
    tcc_ = total;
    txtTCC_->setText(QString::fromStdString(ordinaryText(total)));
}

void FrmCapCost::setTotal(float total) {
    tcc_ = total;
    txtTCC_->setText(QString::fromStdString(ordinaryText(total)));
}

void FrmCapCost::FillCostUnitList() {
    cboUnit_->blockSignals(true);
    cboUnit_->clear();
    cboUnit_->addItem(QString());
    const int n = CostUnitCount(tcc_);
    if (n > 1) cboUnit_->addItem(QStringLiteral("Million"));
    if (n > 2) cboUnit_->addItem(QStringLiteral("Billion"));
    cboUnit_->setCurrentIndex(n - 1);
    cboUnit_->blockSignals(false);
    unitChosen(n - 1);
    cmdEditMultiplier_->setVisible(n > 1);
}

void FrmCapCost::unitChosen(int position) {
    if (position < 0) return;
    cboUnit_->setCurrentIndex(position);
    const QString currency = QString::fromStdString(m_.currency.SelectedCurrency);
    lblNote_->setText(position == 0 ? currency : cboUnit_->itemText(position) + QLatin1Char(' ') + currency);
    ShowTotalCapCostInUnit();
    cboUnit_->hide();
}

void FrmCapCost::ShowTotalCapCostInUnit() {
    const int pos = cboUnit_->currentIndex();
    if (pos < 0) return;
    txtTotalCC_->setText(QString::fromStdString(ordinaryText(TotalInUnit(tcc_, pos))));
}

// ---- finance options ----

void FrmCapCost::fillFinanceBoxes() {
    // Filling is not typing: neither share box drives the other meanwhile.
    equityFocus_ = debtFocus_ = false;
    const auto texts = FinanceBoxTexts(m_[f_].fin);
    for (std::size_t i = 0; i < financeBoxes_.size(); ++i) {
        setBoxValue(financeBoxes_[i], texts[i].second, QString::fromStdString(texts[i].first));
    }
    chkRealRates_->setChecked(m_.gen.UseRealRates == 1);
}

float FrmCapCost::equityShown() const {
    // The share the store would take: the box's figure when it is one, else
    // the one the facility keeps (a refused entry keeps it too).
    if (const auto percent = peekNumericBox(txtEqt_, EntryKind::SharePercent))
        return static_cast<float>(*percent / 100.0);
    return m_[f_].fin.EquityShare;
}

void FrmCapCost::equityOrDebtChanged(bool equity) {
    if (equity ? !equityFocus_ : !debtFocus_) return;
    QLineEdit* own = equity ? txtEqt_ : txtDbt_;
    QLineEdit* partner = equity ? txtDbt_ : txtEqt_;
    partner->setText(QString::fromStdString(ComplementShare(own->text().toStdString())));
}

// ---- filling ----

void FrmCapCost::FillCapCostForm() {
    CapCostData& cap = m_[f_].cap;
    unselect(optCapCost_);
    for (QRadioButton* o : optCapCost_) o->hide();
    txtSpCapCost_->show();
    lblSpCapCost_->show();
    lblSpCapCostCur_->show();
    cmdBCCF_->show();
    const TotalLabel tl = typedTotalLabel(f_);
    lblSpCapCost_->setText(QString::fromLatin1(tl.text));
    placeTw(lblSpCapCost_, 30, tl.top, 2475, 540);
    lblSpCapCostCur_->setText(QString::fromStdString(m_.currency.SelectedCurrency));
    placeTw(lblSpCapCostCur_, 4320, 960, 1455, 285);
    if (m_.techNPP.Applications[kElec] == 0) {
        lblCCFractionEle_->hide();
        txtCCFractionEle_->hide();
    }
    fillFinanceBoxes();
    if (f_ == Facility::NPP && m_.techNPP.Applications[kElec] == 1) {
        placeElecFraction(true);
        txtCCFractionEle_->setText(QString::fromStdString(ordinaryText(cap.CapCostPctUtil[kElec])));
    } else {
        lblCCFractionEle_->hide();
        txtCCFractionEle_->hide();
    }
    const bool ticked = cap.CapCostBuiltIn == 1;
    boxEntry_ = ticked ? BoxEntry::None : BoxEntry::TypedTotal;
    chkCapCostCal_->setChecked(ticked);
    txtSpCapCost_->setReadOnly(!ticked);
    if (ticked) {
        for (QRadioButton* o : optCapCost_) o->show();
        optCapCost_[cap.CapCostOption == 1 ? 1 : 0]->setChecked(true);
    }
    setBoxValue(txtBCRefYr_, cap.BaseCostRefYr, QString::fromStdString(ordinaryText(cap.BaseCostRefYr)));
    setBoxValue(txtBCEscal_, static_cast<double>(cap.BaseCostEscal) * 100.0,
                QString::fromStdString(percentText(cap.BaseCostEscal)));

    if (!ticked) {
        setSpCapCost(cap.TotCapCost, QString::fromStdString(formatScientific(cap.TotCapCost, SciFormat::HashHash)));
        setTotal(cap.TotCapCost);
    } else if (cap.CapCostOption != 1) {
        switch (f_) {
            case Facility::NPP:
            case Facility::Z2IZ:
                setSpCapCost(cap.SpCapCost, QString::fromStdString(ordinaryText(cap.SpCapCost)));
                break;
            case Facility::H2T:
                SetupH2TParamGrid();
                FillH2TParamGrid();
                SetupH2TCompCostGrid();
                FillH2TCompCostGrid();
                SumTransportComponentCost(m_);
                setTotal(cap.TotCapCost);
                break;
            case Facility::H2S:
                SetupH2SParamGrid();
                FillH2SParamGrid();
                SetupH2SCompCostGrid();
                FillStorageComponentCostGrid();
                SumStorageComponentCost(m_);
                setTotal(cap.TotCapCost);
                break;
        }
    } else {
        setTotal(CapitalCostOfHeads(cap));
    }
    FillCostUnitList();
}

}  // namespace ovix
