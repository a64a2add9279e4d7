#include "capital/ui/frm_cost_gen.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "base/numtext.h"
#include "capital/cap_cost_entry.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/spaced_label.h"
#include "platform/qt/wrap_button.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

namespace {

// What a rate box was filled with, so a box left alone gives back the
// case's very fraction.

struct Captions {
    const char* screen;
    const char* store;
    const char* update;
    const char* proceed;
};

// By CurFacility: 1 NPP, 2 Z2IZ, 3 H2T, 4 H2S.
Captions captionsFor(FacilityCode code) {
    switch (code) {
        case FacilityCode::NPP:
            return {"General Cost Details for Nuclear Power Plant", "Store General Cost details of NPP",
                    "Update Database of Economics Parmaters of NPP",
                    "   Proceed to next step(Add / View / Edit Capital cost of NPP)"};
        case FacilityCode::Z2IZ:
            return {"General Cost Details for Hydrogen Generation and Storage Plant",
                    "Store General Cost details of Z2IZ", "Update Database of Economics Parmaters of Z2IZ",
                    "   Proceed to next step (Add / View / Edit Capital cost of Z2IZ)"};
        case FacilityCode::H2T:
            return {"General Cost Details for Hydrogen Transportation and Distribution",
                    "Store General Cost details of H2T", "Update Database of Economics Parmaters of H2T",
                    "   Proceed to next step (Add / View / Edit Capital cost of H2T)"};
        case FacilityCode::H2S:
            return {"General Cost Details for Hydrogen Storage facility", "Store General Cost details of H2S",
                    "Update Database of Economics Parmaters of H2S",
                    "   Proceed to next step (Add / View / Edit Capital cost of Z2IZ)"};
    }
    return {"", "", "", ""};
}

using controls::label;

// The screen as laid out, and the margin its parts keep from a scroll bar.
constexpr int kScreenWidthTw = 15240, kScreenHeightTw = 9810, kScrollMarginTw = 120;

QLineEdit* box(QWidget* parent, const char* name, int l, int t, int w, int h) {
    return controls::centredTextBox(parent, QLatin1String(name), l, t, w, h);
}

QFrame* borderless(QWidget* parent, const char* name, int l, int t, int w, int h) {
    return controls::placed(new QFrame(parent), QLatin1String(name), l, t, w, h);
}

}  // namespace

FrmCostGen::FrmCostGen(ScreenContext& ctx) : ctx_(ctx), m_(ctx.model), st_(ctx.state) {
    setObjectName(QLatin1String(kCostGenForm));
    frame_ = new DetailFrame(this, ctx_.shell);
    frame_->addGroup([this]() -> bool& { return m_.stored.CostGen; });
    layOutRates();
    layOutFinance();
    layOutTree();
    layOutFoot();
    layOutHiddenFrames();

    // Loading.
    frame_->hideMenuEntries({"mnuCostComp"});
    FillCostGenForm();
    setCaptions();
    if (st_.CurFacility == FacilityCode::NPP) {
        SetupRevenueGrid();
        FillRevenueGridText();
    } else {
        reshapeTreeForHydrogen();
    }
    if (st_.NewCaseMode) cmdUpDB_->show();
    if (st_.ReadCaseMode == -1) cmdUpDB_->hide();
    frame_->captureWithin(this, 0);

    // The foot of the screen (its Store and Proceed) lies below a low
    // window: the screen's scroll bars and the wheel bring it in.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) parts_.push_back({w, w->pos()});
    const ScreenScrollBars bars = makeScreenScrollBars(this, [this](bool, int) { scrollParts(); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
}

FrmCostGen::~FrmCostGen() = default;

// ---- layout ----

void FrmCostGen::layOutRates() {
    auto* frame = new QGroupBox(QStringLiteral("Discount rate"), this);
    frame->setObjectName(QStringLiteral("FrameDiscSettings"));
    frame->setStyleSheet(QStringLiteral("QGroupBox { font: italic; }"));
    placeTw(frame, 120, 120, 3345, 1335);
    // Each caption leaves a blank stretch for its box and ends in "%"; in
    // the Linux font the box goes under the words and the "%" after it. A
    // box is wide enough for the longest figure it holds, a negative rate of
    // 7 digits with its sign, a leading "0." and the point (-0.1234567):
    // the frame grows a little into the gap before the finance options.
    label(frame, "lblRealDiscR", QStringLiteral("Real discount rate:"), 120, 360, 1560, 255)->setWordWrap(false);
    txtRealDiscR_ = box(frame, "TxtRealDiscR", 540, 660, 960, 375);
    label(frame, "lblRealDiscRPct", QStringLiteral("%"), 1545, 720, 180, 255);
    label(frame, "lblInflR", QStringLiteral("Inflation   rate:"), 1800, 360, 1400, 255)->setWordWrap(false);
    txtInflR_ = box(frame, "TxtInflR", 2100, 660, 960, 375);
    label(frame, "lblInflRPct", QStringLiteral("%"), 3105, 720, 180, 255);
    // The nominal rate stands beyond the frame's right edge, where the frame
    // hides it; it is worked out all the same, and kept hidden so that no
    // part of it shows cut at the frame's edge.
    QLabel* nominal = label(frame, "lblNomDiscR", QStringLiteral("Nominal discount rate:          %"), 3600, 360, 2000, 255);
    nominal->setEnabled(false);
    nominal->hide();
    txtNomDiscR_ = box(frame, "TxtNomDiscR", 4200, 660, 375, 375);
    txtNomDiscR_->setEnabled(false);
    txtNomDiscR_->hide();

    checkWhenEdited(txtInflR_, EntryKind::RatePercent, "Inflation rate %", ctx_.prompter);
    checkWhenEdited(txtRealDiscR_, EntryKind::DiscountPercent, "Real discount rate %", ctx_.prompter);
    for (QLineEdit* rate : {txtInflR_, txtRealDiscR_}) {
        connect(rate, &QLineEdit::textChanged, this, [this] { ratesChanged(); });
        // A click in a rate box, and any typing, marks the general cost not stored.
        onMouseDown(rate, [this] { frame_->markChanged(); });
        connect(rate, &QLineEdit::textEdited, this, [this] { frame_->markChanged(); });
    }
}

void FrmCostGen::layOutFinance() {
    auto* frame = new QGroupBox(QStringLiteral("Finance Options of Base Cost"), this);
    frame->setObjectName(QStringLiteral("FrameFinOpt"));
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 192); font: bold italic; }"));
    // The three parts share the frame's width so that every caption reads
    // in full in the Linux font, and each box holds the longest figure it
    // shows (0.1234567 for a share, -0.1234567 for a rate): the frame is a
    // little wider than designed, still clear of the tip beside it.
    placeTw(frame, 3480, 0, 5760, 1515);
    QFrame* dbtEqt = borderless(frame, "FrameDbtEqt", 120, 300, 1905, 1095);
    // The caption's parts stand over the two boxes.
    auto* dbtEqtCaption = new SpacedLabel(QStringLiteral("Equity:Debt (%)     (%)      :    "), dbtEqt);
    dbtEqtCaption->setObjectName(QStringLiteral("lblDbtEqt"));
    placeTw(dbtEqtCaption, 0, 60, 1905, 255);
    QLineEdit* eqt = box(dbtEqt, "TxtEqt", 30, 480, 900, 375);
    QLineEdit* dbt = box(dbtEqt, "TxtDbt", 975, 480, 900, 375);
    QFrame* roe = borderless(frame, "FrameROE", 2070, 300, 1125, 1095);
    label(roe, "lblROE", QStringLiteral("Return on Equity (%)"), 0, 0, 1125, 435);
    QLineEdit* txtRoe = box(roe, "TxtROE", 83, 480, 960, 375);
    QFrame* borrow = borderless(frame, "FrameBorrowInt", 3240, 240, 2415, 1215);
    label(borrow, "lblBorrowInt",
          QStringLiteral("        Market Borrowings         Int. Rate (%)  Return period (yrs)"), 0, 0, 2415, 630)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLineEdit* interest = box(borrow, "TxtBorrowInt", 105, 660, 960, 375);
    QLineEdit* repay = box(borrow, "TxtBorrowretYrs", 1320, 660, 855, 375);
    // These show the case's finance for reference; they are entered on the
    // main page and the capital-cost screen, and nothing here reads them
    // back, so nothing may be typed into them, nor into the rate box that
    // had the focus before one of them was clicked.
    for (QLineEdit* b : {eqt, dbt}) showFiguresForReference(b, EntryKind::SharePercent);
    for (QLineEdit* b : {txtRoe, interest}) showFiguresForReference(b, EntryKind::RatePercent);
    showFiguresForReference(repay, EntryKind::WholeNonNegative);
    limitWholeFigures(repay, kMaxRepayYears);

    auto* tip = label(this, "lblTip", QStringLiteral("Enter general cost details for one unit"), 9360, 120, 4335, 375);
    tip->setAlignment(Qt::AlignCenter);
    tip->setAutoFillBackground(true);
    QPalette pal = tip->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, QColor(192, 192, 255));
    tip->setPalette(pal);
    QFont f = tip->font();
    f.setItalic(true);
    f.setPointSizeF(12);
    tip->setFont(f);
}

void FrmCostGen::layOutFoot() {
    auto make = [](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* b = new WrapButton(QString(), parent);
        b->setObjectName(QLatin1String(name));
        placeTw(b, l, t, w, h);
        return b;
    };
    cmdStore_ = make(this, "CmdStore_CostGen", 240, 8760, 1815, 735);
    cmdUpDB_ = make(this, "CmdUpDB_CostGen", 2160, 8760, 2535, 735);
    auto* proceed = new QFrame(this);
    proceed->setObjectName(QStringLiteral("FrameProceed"));
    proceed->setAutoFillBackground(true);
    proceed->setBackgroundRole(QPalette::Highlight);
    placeTw(proceed, 4800, 8640, 7815, 975);
    cmdGoNext_ = make(proceed, "CmdGoNext", 240, 120, 6855, 735);
    QPushButton* arrow = make(proceed, "CmdGoNextSymbol", 7080, 120, 495, 735);
    arrow->setText(QString(QChar(0x25BA)));  // the arrow of the designed symbol font
    QFont f = arrow->font();
    f.setPointSizeF(14);
    arrow->setFont(f);

    connect(cmdStore_, &QPushButton::clicked, this, [this] { StoreGeneralCost(static_cast<int>(st_.CurFacility)); });
    connect(cmdUpDB_, &QPushButton::clicked, this, [this] { updateDatabase(); });
    for (QPushButton* b : {cmdGoNext_, arrow})
        connect(b, &QPushButton::clicked, this, [this] { confirmSchedule(CostGenTarget::CapitalCost, ScreenName::CapCost); });
}

void FrmCostGen::setCaptions() {
    const Captions c = captionsFor(st_.CurFacility);
    setWindowTitle(QString::fromLatin1(c.screen));
    cmdStore_->setText(QString::fromLatin1(c.store));
    cmdUpDB_->setText(QString::fromLatin1(c.update));
    cmdGoNext_->setText(QString::fromLatin1(c.proceed));
    if (frameRevenue_ && st_.CurFacility == FacilityCode::NPP)
        frameRevenue_->setTitle(QStringLiteral("Details of Revenue from Nuclear Power Plant (other than H2)"));
}

// ---- scrolling ----

void FrmCostGen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScrollBars();
}

void FrmCostGen::placeScrollBars() {
    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    const bool wide = pageW < kScreenWidthTw + kScrollMarginTw;
    const bool tall = pageH < kScreenHeightTw + kScrollMarginTw;
    const int bar = kScrollBarThicknessTw;
    if (wide) placeTw(hScroll_, 0, pageH - bar, pageW - (tall ? bar : 0), bar);
    if (tall) placeTw(vScroll_, pageW - bar, 0, bar, pageH - (wide ? bar : 0));
    hScroll_->setVisible(wide);
    vScroll_->setVisible(tall);
    for (QScrollBar* b : {hScroll_, vScroll_}) {
        if (b->isHidden()) b->setValue(0);
        b->raise();
    }
    scrollParts();
}

void FrmCostGen::scrollParts() {
    // At a bar's end the screen moves by just what the window lacks, so its
    // foot (or right edge) stands at the window's edge, clear of the bars.
    const int bar = kScrollBarThicknessTw;
    const int lackW = kScreenWidthTw + kScrollMarginTw + (vScroll_->isHidden() ? 0 : bar) - pixelsToTwips(width());
    const int lackH = kScreenHeightTw + kScrollMarginTw + (hScroll_->isHidden() ? 0 : bar) - pixelsToTwips(height());
    const int dx = hScroll_->value() > 0 ? std::max(lackW, 0) : 0;
    const int dy = vScroll_->value() > 0 ? std::max(lackH, 0) : 0;
    for (const Part& p : parts_) p.widget->move(p.place - QPoint(tw(dx), tw(dy)));
    update();
}

// ---- the rates ----

void FrmCostGen::fillRateBox(QLineEdit* b, float fraction) {
    const QString shown = QString::fromStdString(RatePercentText(fraction));
    // The per cent of a float fraction is exact in a double, so an untouched
    // box gives back the very fraction.
    setBoxValue(b, static_cast<double>(fraction) * 100.0, shown);
}

void FrmCostGen::FillCostGenForm() {
    const GeneralFinance& g = m_.gen;
    fillRateBox(txtInflR_, g.InflRate);
    fillRateBox(txtRealDiscR_, g.DiscRate);
    auto show = [this](const char* name, float fraction) {
        if (auto* b = findChild<QLineEdit*>(QLatin1String(name)))
            b->setText(QString::fromStdString(RatePercentText(fraction)));
    };
    show("TxtEqt", g.EquityShare);
    show("TxtDbt", g.DebtShare);
    show("TxtROE", g.ReturnOnEquity);
    show("TxtBorrowInt", g.BorrowInt);
    if (auto* b = findChild<QLineEdit*>(QStringLiteral("TxtBorrowretYrs")))
        b->setText(QString::fromStdString(ordinaryText(g.BorrowRepayYrs)));
}

void FrmCostGen::ratesChanged() {
    txtNomDiscR_->setText(QString::fromStdString(
        NominalDiscountRateText(txtInflR_->text().toStdString(), txtRealDiscR_->text().toStdString())));
}

RateBoxState FrmCostGen::rateState(const QLineEdit* b) const {
    const std::string text = b->text().toStdString();
    if (const auto exact = exactBoxValue(b)) return {text, text, static_cast<float>(*exact / 100.0)};
    return {text, {}, 0.0f};
}

void FrmCostGen::StoreGeneralCost(int) {
    const CostGenCapture c = ovix::StoreGeneralCost(rateState(txtInflR_), rateState(txtRealDiscR_), m_, ctx_.prompter);
    // A refused rate shows the rate the case kept; an empty box, warned
    // about and taken as 0, shows that 0.
    if (c.inflationRefused) fillRateBox(txtInflR_, m_.gen.InflRate);
    if (c.discountRefused) fillRateBox(txtRealDiscR_, m_.gen.DiscRate);
    for (QLineEdit* b : {txtInflR_, txtRealDiscR_}) showZeroOnceTaken(b);
}

void FrmCostGen::updateDatabase() {
    // Names that cannot be part of a file name are refused before any file
    // is touched; the rates are captured only once the file may be written.
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T})
        if (!st_.libName(f).empty() && !CheckLibraryName(st_.libName(f), ctx_.prompter)) return;
    const auto path = costGenLibraryPath(st_);
    if (!path) return;
    if (!AskOverwrite(*path, askWith(ctx_.prompter, MsgIcon::Warning))) return;
    StoreGeneralCost(static_cast<int>(st_.CurFacility));
    UpdateCostGenDatabase(m_, st_, ctx_.prompter, [](const std::string&) { return true; });
}

// ---- the ways on ----

void FrmCostGen::confirmSchedule(CostGenTarget target, ScreenName form) {
    const ScheduleQuote q = ScheduleQuoteFor(target, st_.CurFacility, m_);
    // Enter answers No to both questions, so a hasty key opens no screen.
    const MsgAnswer a = ctx_.prompter.message(ScheduleConfirmationText(q), MsgButtons::YesNoCancel, MsgIcon::Question,
                                              {}, MsgAnswer::No);
    if (a == MsgAnswer::Yes) {
        ctx_.shell.openScreen(form);  // this screen's leaving (and its question) first
    } else if (a == MsgAnswer::No) {
        // The schedule opens over this screen, which stays as it is beneath.
        if (ctx_.prompter.message(kChangeScheduleQuestion, MsgButtons::YesNo, MsgIcon::Question, {},
                                  MsgAnswer::No) == MsgAnswer::Yes)
            ctx_.shell.openScreenOver(kTimeScheduleForm);
    }
}

void FrmCostGen::openFuel(int option) {
    // The fuel screen is loaded and set to its part before this one is left.
    const QString name = arrayName(QStringLiteral("OptFEBE"), option);
    ctx_.shell.openScreen(
        ScreenName::FuelCost,
        [name](QWidget* screen) {
            if (auto* opt = screen->findChild<QAbstractButton*>(name)) opt->setChecked(true);
        },
        false);
}

// ---- leaving ----

void FrmCostGen::askToStore() {
    if (!frame_->beginLeave()) return;
    frame_->askToStore(0, ctx_.prompter, st_, "NPP-Z2IZ-H2T", "general cost",
                       [this] { StoreGeneralCost(static_cast<int>(st_.CurFacility)); });
}

void FrmCostGen::unload() {
    frame_->leave();
    askToStore();
}

}  // namespace ovix
