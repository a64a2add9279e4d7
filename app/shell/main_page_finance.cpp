// The main page's finance rates and periods: the boxes, how equity and debt
// make 100 % together, their filling, and their capture into the case model.

#include "shell/main_page_finance.h"

#include <cmath>
#include <limits>

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/numtext.h"
#include "model/case_model.h"
#include "model/finance_capture.h"
#include "model/schedule_rules.h"
#include "model/section_marks.h"
#include "platform/prompter.h"
#include "platform/qt/numeric_box.h"
#include "shell/main_page_widgets.h"

namespace ovix {

using namespace mainpage;

namespace {

constexpr const char* kLimitTitle = "Warning message .....";

}  // namespace

MainPageFinance::MainPageFinance(QWidget* page, CaseModel& m, Prompter& p, std::function<void(int)> help,
                                 std::function<void()> additionalInputs)
    : QObject(page), m_(m), p_(p), help_(std::move(help)), additionalInputs_(std::move(additionalInputs)) {
    layOutFinance(page);
    layOutPeriods(page);
    // Every box is checked when its editing finishes, so a refused entry is
    // said at once and the kept value shown again.
    for (const RateBox& r : rateBoxes()) checkWhenEdited(r.box, r.kind, r.what, p_);
    checkWhenEdited(txtDepPeriod_, EntryKind::WholeNonNegative, "Depreciation period", p_);
    checkWhenEdited(
        txtTPConst_, [this] { return periodKind(txtTPConst_, kMaxConstYears); },
        [] { return std::string("Construction period"); }, p_);
    checkWhenEdited(
        txtTPOp_, [this] { return periodKind(txtTPOp_, operatingLimit(m_.schedule)); },
        [] { return std::string("Operating period"); }, p_);
    // A period beyond its limit is refused when the page is captured.
    limitWholeFigures(txtTPConst_, kMaxConstYears);
    limitWholeFigures(txtTPOp_, kMaxYears);
    // An entry accepted in a box gives the case section that holds it.
    for (const RateBox& r : rateBoxes()) givesWhenAccepted(r.box, CaseSection::CostGen);
    givesWhenAccepted(txtDepPeriod_, CaseSection::DepPeriod);
    givesWhenAccepted(txtTPConst_, CaseSection::Chronology);
    givesWhenAccepted(txtTPOp_, CaseSection::Chronology);
}

void MainPageFinance::givesWhenAccepted(QLineEdit* box, CaseSection s) {
    // Runs after the entry check: a refused entry has been replaced by the
    // kept text, which leaves the box unmodified, so only an accepted entry
    // the user typed gives the section.
    connect(box, &QLineEdit::editingFinished, this, [this, box, s] {
        if (box->isModified()) SectionGiven(m_, Facility::NPP, s);
    });
}

// ---- layout ----

void MainPageFinance::layOutFinance(QWidget* page) {
    // Every box is wide enough for the longest figure it holds (7 digits
    // with a sign, a leading "0." and the point, "-0.1234567"; the rest of
    // a hundred beside a share of 7 digits, "99.8765433"; the depreciation
    // period's ten-digit whole number), which the design's boxes are not in
    // the program's font: the boxes grow, and the frame with them, keeping
    // the design's order.
    QGroupBox* fin = frame(page, QStringLiteral("FrameFinDetails"), QStringLiteral("Finance Details"), 0, 0,
                           kFinanceFrameWidthTw, 1215);
    finance_ = fin;
    // The rate boxes stand between their captions' words and their "%",
    // which the captions put at their right ends: the captions start
    // nearer the frame's edge and end at the equity frame, so the words,
    // the boxes and the "%" each keep clear of the next.
    chkRealRates_ = checkBox(fin, QStringLiteral("ChkRealRates"), QStringLiteral("Use \"Real\" rates"), 60, 240,
                             2040, 255);
    label(fin, QStringLiteral("lblRealDiscR"), QStringLiteral("Discount rate:                    %"), 60, 570, 2205,
          255);
    txtRealDiscR_ = textBox(fin, QStringLiteral("TxtRealDiscR"), 1140, 540, 960, 285);
    label(fin, QStringLiteral("lblInflR"), QStringLiteral("Inflation rate:                      %"), 60, 900, 2205,
          255);
    txtInflR_ = textBox(fin, QStringLiteral("TxtInflR"), 1140, 870, 960, 285);

    QGroupBox* dbtEqt = frame(fin, QStringLiteral("FrameDbtEqt"), QStringLiteral("Equity : Debt"), 2280, 180, 2190, 975);
    label(dbtEqt, QStringLiteral("lblDbtEqt"), QStringLiteral("  (%)     (%)             :"), 60, 660, 2070, 255);
    txtEqt_ = textBox(dbtEqt, QStringLiteral("TxtEqt"), 60, 300, 1005, 285);
    txtDbt_ = textBox(dbtEqt, QStringLiteral("TxtDbt"), 1125, 300, 1005, 285);

    label(fin, QStringLiteral("lblBorrowInt"), QStringLiteral("Borrowing interest (%)"), 4530, 240, 1695, 255);
    txtBorrowInt_ = textBox(fin, QStringLiteral("TxtBorrowInt"), 6240, 210, 1050, 285);
    label(fin, QStringLiteral("lblTaxRate"), QStringLiteral("Tax Rate (%)"), 4530, 570, 1695, 255);
    txtTaxRate_ = textBox(fin, QStringLiteral("TxtTaxRate"), 6240, 540, 1050, 285);
    // Two lines, centred on its box: the caption is wider than its place.
    label(fin, QStringLiteral("lblDepPeriod"), QStringLiteral("Depreciation period (yrs)"), 4530, 810, 1695, 390);
    txtDepPeriod_ = textBox(fin, QStringLiteral("TxtDepPeriod"), 6240, 870, 1050, 285);

    // The return on equity is kept with the case but not offered here.
    QGroupBox* roe = frame(fin, QStringLiteral("FrameROE"), QString(), 4530, 0, 2760, 255);
    QLabel* lblROE = label(roe, QStringLiteral("lblROE"), QStringLiteral("Return on Equity (%)"), 0, 0, 1695, 255);
    txtROE_ = textBox(roe, QStringLiteral("TxtROE"), 1710, 0, 1050, 255);
    roe->hide();
    lblROE->hide();
    txtROE_->hide();

    QPushButton* help = button(fin, QStringLiteral("cmdHlpFin"), QStringLiteral("Help (?)"), 7305, 210, 435, 945);
    connect(help, &QPushButton::clicked, this, [this] { help_(kHelpFinance); });

    for (QLineEdit* box : {txtEqt_, txtDbt_}) {
        box->installEventFilter(this);
        // Each shows the rest of a hundred beside the share typed in the other.
        allowFigureDigits(box, 9);
    }
    connect(txtEqt_, &QLineEdit::textChanged, this, [this] { equityOrDebtChanged(true); });
    connect(txtDbt_, &QLineEdit::textChanged, this, [this] { equityOrDebtChanged(false); });
}

void MainPageFinance::layOutPeriods(QWidget* page) {
    QGroupBox* tps = frame(page, QStringLiteral("FrameTPs"), QStringLiteral("Chronological details (Years)"),
                           kPeriodsFrameLeftTw, 0, 4095, 1215);
    periods_ = tps;
    label(tps, QStringLiteral("lblTPConst"), QStringLiteral("Construction"), 120, 300, 1095, 255);
    txtTPConst_ = textBox(tps, QStringLiteral("TxtTPConst"), 1200, 270, 615, 285);
    label(tps, QStringLiteral("lblTPOp"), QStringLiteral("Operating"), 120, 660, 1095, 255);
    txtTPOp_ = textBox(tps, QStringLiteral("TxtTPOp"), 1200, 630, 615, 285);
    QLabel* pict = label(tps, QStringLiteral("PictTime"), QString(), 1920, 240, 480, 480);
    pict->setText(QString(QChar(0x25F7)));  // a clock face: the periods' emblem
    pict->setAlignment(Qt::AlignCenter);
    QPushButton* help = button(tps, QStringLiteral("cmdHlpTP"), QStringLiteral("Help (?)"), 2520, 240, 1455, 315);
    // A little wider to the left than the clock above it, so its caption keeps to one line.
    QPushButton* more = button(tps, QStringLiteral("CmdAdvIP_TP"), QStringLiteral("View/Edit Additional Inputs"), 1845,
                               780, 2130, 375);
    connect(help, &QPushButton::clicked, this, [this] { help_(kHelpPeriods); });
    connect(more, &QPushButton::clicked, this, [this] { additionalInputs_(); });
}

// ---- filling ----

void MainPageFinance::fillRateBox(QLineEdit* box, float fraction) {
    // The per cent of a float fraction is exact in a double, so a box left
    // alone gives back the very fraction it showed.
    setBoxValue(box, static_cast<double>(fraction) * 100.0, QString::fromStdString(percentText(fraction)));
}

std::array<MainPageFinance::RateBox, 7> MainPageFinance::rateBoxes() const {
    // In the order the boxes are filled: equity before debt.
    return {{{txtInflR_, &GeneralFinance::InflRate, EntryKind::RatePercent, "Inflation rate %"},
             {txtRealDiscR_, &GeneralFinance::DiscRate, EntryKind::DiscountPercent, "Discount rate %"},
             {txtEqt_, &GeneralFinance::EquityShare, EntryKind::SharePercent, "Equity %"},
             {txtDbt_, &GeneralFinance::DebtShare, EntryKind::SharePercent, "Debt %"},
             {txtROE_, &GeneralFinance::ReturnOnEquity, EntryKind::RatePercent, "Return on Equity (%)"},
             {txtTaxRate_, &GeneralFinance::TaxRate, EntryKind::TaxPercent, "Tax Rate (%)"},
             {txtBorrowInt_, &GeneralFinance::BorrowInt, EntryKind::RatePercent, "Borrowing interest (%)"}}};
}

void MainPageFinance::fillRates() {
    for (const RateBox& r : rateBoxes()) fillRateBox(r.box, m_.gen.*r.field);
}

void MainPageFinance::fillFinance() {
    const GeneralFinance& g = m_.gen;
    fillRates();
    setBoxValue(txtDepPeriod_, g.DepPeriod, QString::fromStdString(ordinaryText(g.DepPeriod)));
    // The box shows the choice the case holds, so a visit to another screen
    // does not turn real rates back into nominal ones.
    chkRealRates_->setChecked(g.UseRealRates == 1);
}

void MainPageFinance::fillPeriods() const {
    for (auto [box, period] : {std::pair{txtTPConst_, m_.schedule.ConstPeriod}, {txtTPOp_, m_.schedule.OperPeriod}}) {
        setBoxValue(box, period, QString::fromStdString(ordinaryText(period)));
    }
}

// ---- equity and debt ----

bool MainPageFinance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtEqt_) {
            equityFocus_ = true;
            debtFocus_ = false;
        } else if (watched == txtDbt_) {
            equityFocus_ = false;
            debtFocus_ = true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainPageFinance::equityOrDebtChanged(bool equity) {
    // Only the box that last had the focus drives its partner, so setting
    // the partner does not drive back.
    if (equity ? !equityFocus_ : !debtFocus_) return;
    QLineEdit* own = equity ? txtEqt_ : txtDbt_;
    QLineEdit* partner = equity ? txtDbt_ : txtEqt_;
    // A text that is not a share (yet) leaves the partner alone: the box is
    // checked when it is left, and a refused share shows the kept one again,
    // which sets the partner back.
    const EntryCheck share = checkNumericEntry(own->text().toStdString(), EntryKind::SharePercent);
    // The partner is the decimal 100 less the share typed (9.9 for 90.1,
    // 66.6666667 for 33.3333333), not the digits of a binary neighbour.
    if (share.accepted()) partner->setText(QString::fromStdString(differenceText(100, *share.value)));
}

// ---- capture ----

EntryKind MainPageFinance::periodKind(const QLineEdit* box, double limit) {
    const EntryCheck typed = checkNumericEntry(box->text().toStdString(), EntryKind::NonNegative);
    return typed.accepted() && *typed.value > limit ? EntryKind::NonNegative : EntryKind::WholeAtLeastOne;
}

double MainPageFinance::operatingLimit(const TimeSchedule& caseWide) {
    return OperatingPeriodLimit(caseWide.CoolBeforeDecomPeriod, caseWide.DecomPeriod);
}

std::optional<double> MainPageFinance::boxNumber(QLineEdit* box, EntryKind kind, const std::string& what,
                                                 Prompter* loud) {
    return loud ? takeNumericBox(box, kind, what, *loud) : peekNumericBox(box, kind);
}

bool MainPageFinance::capturePeriods() { return takePeriods(m_, &p_); }

void MainPageFinance::captureFinance() { takeFinance(m_, &p_); }

bool MainPageFinance::captureQuietly(CaseModel& m) const {
    const bool periods = takePeriods(m, nullptr);
    return takeFinance(m, nullptr) && periods;
}

bool MainPageFinance::takePeriods(CaseModel& m, Prompter* loud) const {
    TimeSchedule& cw = m.schedule;

    // Periods that would run past the year tables are refused here, with the
    // estimate's words for its limits, and the case keeps its periods.
    const std::optional<double> typedC =
        boxNumber(txtTPConst_, periodKind(txtTPConst_, kMaxConstYears), "Construction period", loud);
    const std::optional<double> typedOp =
        typedC ? boxNumber(txtTPOp_, periodKind(txtTPOp_, operatingLimit(cw)), "Operating period", loud)
               : std::nullopt;
    if (!typedC || !typedOp) {
        if (loud) fillPeriods();
        return false;
    }
    // Whole years here, or above their limit, which refuses them.
    if (const auto problem = SetMainPagePeriods(cw, *typedC, *typedOp)) {
        if (loud) {
            loud->message(*problem, MsgButtons::Ok, MsgIcon::None, kLimitTitle);
            fillPeriods();
        }
        return false;
    }
    CopyScheduleToFacilities(m);
    return true;
}

bool MainPageFinance::takeFinance(CaseModel& m, Prompter* loud) const {
    GeneralFinance& g = m.gen;
    bool whole = true;
    for (const RateBox& r : rateBoxes()) {
        // A refused rate, or one too large for the case's 4-byte fields,
        // keeps the one held, and the box shows it again.
        const std::optional<double> percent = boxNumber(r.box, r.kind, r.what, loud);
        if (percent && fitsFourBytes(*percent / 100)) {
            g.*r.field = static_cast<float>(*percent / 100);
        } else {
            whole = false;
            if (loud) fillRateBox(r.box, g.*r.field);
        }
    }
    const std::optional<double> dep =
        boxNumber(txtDepPeriod_, EntryKind::WholeNonNegative, "Depreciation period", loud);
    if (const auto years = dep ? toInt32(*dep) : std::nullopt) {
        g.DepPeriod = *years;
    } else {
        whole = false;
        if (loud) {
            if (dep)
                loud->message("The depreciation period \"" + txtDepPeriod_->text().toStdString() +
                                  "\" is too large.\rThe previous value is kept.",
                              MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            setBoxValue(txtDepPeriod_, g.DepPeriod, QString::fromStdString(ordinaryText(g.DepPeriod)));
        }
    }
    g.UseRealRates = chkRealRates_->isChecked() ? 1 : 0;

    // Only nominal rates are made real with the inflation rate, and one
    // below it becomes 0; a real rate is estimated as typed, so with real
    // rates the warnings would announce a change the estimate does not make.
    auto warnBelowInflation = [&](float rate, const char* text) {
        if (loud && g.UseRealRates != 1 && rate != 0 && rate < g.InflRate)
            loud->message(text, MsgButtons::Ok, MsgIcon::Information);
    };
    warnBelowInflation(g.DiscRate, "Inflation rate should be less than discount rate\rDiscount Rate will be made '0'");
    warnBelowInflation(g.BorrowInt,
                       "Inflation rate should be less than Borrowing interest\rBorrowing interest will be made '0'");
    warnBelowInflation(g.TaxRate, "Inflation rate should be less than tax rate\rTax Rate will be made '0'");

    CopyGeneralFinanceToFacilities(m);
    return whole;
}

}  // namespace ovix
