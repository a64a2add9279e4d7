/*
 * Builds the capital-cost screen for the facility current at construction, loads it from the case
 * model and carries it through activation, scrolling, storing and leaving. Construction lays out
 * the widgets, snapshots the case's figures, fills the form and then words it for the facility.
 * Grids and options may write into the case before a store, so the snapshot is what a leave
 * without storing puts back, and a store renews it. The Store, Update and Proceed buttons first
 * commit the open cell editor and go no further if that fails.
 */
#include "capital/ui/frm_cap_cost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "capital/ui/cap_cost_widgets.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "platform/screen_info.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace capcost;

namespace {

constexpr int kHelpContext = 52;
// Displays smaller than this get scroll bars. At 96 dpi a pixel is 15 twips, so 15360 by 11520
// twips is 1024 by 768 pixels.
constexpr int kDesignScreenWidthTw = 15360;
constexpr int kDesignScreenHeightTw = 11520;
constexpr int kScrollBarMarginTw = 120;

// Per facility (slot by FacilityCode: 1 NPP, 2 Z2IZ, 3 H2T, 4 H2S).
struct FacilityTexts {
    const char* menuEntry;
    const char* caption;
    const char* totalFirstLine;
    const char* store;
    const char* update;
    const char* option0;
    const char* goNext;
};

// Slot 0 stays empty, its pointers null, so that a facility code indexes the table without an
// offset. The order of the rows must follow the codes.
const std::array<FacilityTexts, 5> kTexts{{
    {},
    {"mnuCCNPP", "Details of Capital Cost of Nuclear Power Plant", "Total Capital Cost of Nuclear Power Plant",
     "Store Capital Cost details of NPP", "Update Database of Capital Cost Components of NPP",
     "Use Specific Cost (Cost of unit capacity)", "   Proceed to next step       (Go to main page)"},
    {"mnuCCH2GP", "Details of Capital Cost of Hydrogen Generation and Storage Plant",
     "Total Capital Cost of H2 Gen. && Storage Plant", "Store Capital Cost details of Z2IZ",
     "Update Database of Capital Cost Components of Z2IZ", "Use in-built formulation for total base cost calculation",
     "     Proceed to next step       (Go to main page)"},
    {"mnuCCH2T", "Details of Capital Cost of Hydrogen Transportation and Distribution",
     "Total Capital Cost of Hydrogen Transportation", "Store Capital Cost details of H2T",
     "Update Database of Capital Cost Components of H2T", "Use in-built formulation for total base cost calculation",
     "    Proceed to next step       (Go to main page)"},
    {"mnuCCH2S", "Details of Capital Cost of Hydrogen Storage Plant", "Total Capital Cost of H2 Storage Plant",
     "Store Capital Cost details of H2S", "Update Database of Capital Cost Components of H2S",
     "Use in-built formulation for total base cost calculation", "      Proceed to next step       (Go to main page)"},
}};

// The code must be 1 to 4: the index is not range-checked, and 0 would give the row of null
// pointers.
const FacilityTexts& textsOf(FacilityCode c) { return kTexts[static_cast<std::size_t>(c)]; }

}  // namespace

// The equipment of storage and of transport is kept whichever facility is shown, because it lies
// in the case beside the per-facility data and not inside CapCostData. The type is completed here,
// the header only declares it.
struct FrmCapCost::AsStored {
    CapCostData cap;
    StorageEquipmentH2S storageEq;
    TransportEquipmentH2T transportEq;
};

void FrmCapCost::keepAsStored() {
    // Replaces the earlier snapshot, so a later put-back goes to the last store and no further.
    asStored_ = std::make_unique<AsStored>(AsStored{m_[f_].cap, m_.storageEq, m_.transportEq});
    // Each way of giving the cost shows again what the case now holds for it.
    takeBoxFiguresOfTheCase();
}

// Restores the case only; the widgets are not refilled, which suits its one use, on the way out of
// the screen.
void FrmCapCost::putBackAsStored() {
    if (!asStored_) return;
    m_[f_].cap = asStored_->cap;
    m_.storageEq = asStored_->storageEq;
    m_.transportEq = asStored_->transportEq;
}

// The facility is read once, as f_ for indexing the model and code_ for the texts. A later change
// of CurFacility does not turn this screen to another facility.
FrmCapCost::FrmCapCost(ScreenContext& ctx)
    : ctx_(ctx), m_(ctx.model), st_(ctx.state), f_(fromCode(ctx.state.CurFacility)), code_(ctx.state.CurFacility) {
    setObjectName(QLatin1String(formName(ScreenName::CapCost)));
    setWindowTitle(QStringLiteral("Details of Capital Cost"));
    setStyleSheet(frameCaptionStyle());
    frame_ = new DetailFrame(this, ctx_.shell);
    // The first and only group registered, hence the 0 passed to captureWithin, askToStore and
    // stored. It hands out a reference, so the frame works on the case's own flag.
    frame_->addGroup([this]() -> bool& { return storedFlag(); });
    layOut();

    // Load.
    frame_->hideMenuEntries({textsOf(code_).menuEntry});
    CapCostData& cap = m_[f_].cap;
    cap.CapCostBuiltInSaved = cap.CapCostBuiltIn;  // the undo point of the built-in box
    // Must follow the line that sets the undo point. The snapshot then holds CapCostBuiltIn equal
    // to CapCostBuiltInSaved; taken earlier, it could bring back an older undo point, which
    // unload() would copy into CapCostBuiltIn.
    keepAsStored();
    FillCapCostForm();
    frameCCMH_->hide();
    frameCCSH_->hide();
    setFacilityTexts();
    if (st_.NewCaseMode) cmdUpDB_->show();
    // Comes second so that hiding wins when both conditions hold.
    if (st_.ReadCaseMode == -1) cmdUpDB_->hide();
    // The unit box only changes how the total is shown; the head name box
    // counts once its head is inserted.
    frame_->captureWithin(this, 0, {cboUnit_, txtTotalCC_, txtTCC_, txtAddMainHead_});
    for (QPushButton* b : {cmdOK_, cmdDelMainHead_, cmdDelSubHead_}) frame_->capture(b);
}

// Defined here, where AsStored is complete, because unique_ptr needs the full type to delete it.
FrmCapCost::~FrmCapCost() = default;

// Replaces the general captions given during layout, so it has to run after layOut() has made the
// widgets.
void FrmCapCost::setFacilityTexts() {
    const FacilityTexts& t = textsOf(code_);
    setWindowTitle(QString::fromLatin1(t.caption));
    lblTotalCapCost_->setText(labelCaption(QString::fromLatin1(t.totalFirstLine)) +
                              QStringLiteral("\n(Sum of cost under following all major heads)"));
    cmdStore_->setText(QString::fromLatin1(t.store));
    cmdUpDB_->setText(QString::fromLatin1(t.update));
    setWrappedText(optCapCost_[0], QString::fromLatin1(t.option0));
    cmdGoNext_->setText(QString::fromLatin1(t.goNext));
    if (code_ == FacilityCode::NPP) cmdParam_->setText(QString());
    // These two facilities share one place for the specific-cost label; the other two keep the
    // place from the layout.
    if (code_ == FacilityCode::Z2IZ || code_ == FacilityCode::H2S) {
        placeTw(lblSpCapCost_, 30, 900, 2475, 540);
        if (code_ == FacilityCode::H2S)
            lblSpCapCost_->setText(QStringLiteral("   Capital cost for hydrogen storage facility"));
    }
}

// ---- layout ----

void FrmCapCost::layOut() {
    QGroupBox* capCost = frame(this, "FrameCapCost", "Details of Capital Cost (Base Cost)", 120, 480, 15135, 8535);
    // The option, finance, head, cash-flow and equipment groups are children of this frame and
    // move with it, so the frame alone is listed for scrolling.
    parts_.push_back({capCost, 120, 480});
    // Clear of the scroll bar a low display lays over the frame's right edge.
    QPushButton* help = button(capCost, "cmdHlpCapCostDet", "Help (?)", 13800, 0, 975, 300);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });

    layOutOptions(capCost);
    layOutFinance(capCost);
    // Kept with the case, never offered: the base-cost year and escalation.
    QGroupBox* other = frame(capCost, "FrameOthBCDet", "Other Relevant Details of Base Cost", 10680, 360, 4335, 2055);
    label(other, "lblBCEscal", "Escalation rate in Base Cost (%)", 120, 360, 2775, 375);
    txtBCEscal_ = textBox(other, "TxtBCEscal", 3000, 360, 975, 375);
    label(other, "lblBCRefYr", "Reference Year of Base Cost", 120, 960, 2775, 375);
    txtBCRefYr_ = textBox(other, "TxtBCRefYr", 3000, 960, 975, 375);
    other->hide();
    layOutHeads(capCost);
    layOutCashFlow(capCost);
    layOutEquipment(capCost);
    layOutBottom();

    // One editor serves the whole screen; editAccepted() also learns whether the text was typed or
    // merely left as it was.
    editor_ = new CellEditor(this);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollParts(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
    // The positions and lengths are provisional, since placeScrollBars() sets them for the page.
    // The thickness given here lasts: it is read back from the widgets there.
    placeTw(hScroll_, 9720, 6000, 1215, kScrollBarThicknessTw);
    placeTw(vScroll_, 12000, 4920, kScrollBarThicknessTw, 975);
}

// These widgets are children of the screen itself, not of the main frame, so each one needs its
// own entry in parts_ to scroll along.
void FrmCapCost::layOutBottom() {
    auto* proceedFrame = new QWidget(this);
    proceedFrame->setObjectName(QStringLiteral("FrameProceed"));
    proceedFrame->setAutoFillBackground(true);
    proceedFrame->setBackgroundRole(QPalette::Highlight);
    placeTw(proceedFrame, 5400, 9120, 9375, 735);
    parts_.push_back({proceedFrame, 5400, 9120});
    cmdGoNext_ = button(proceedFrame, "CmdGoNext", "   Proceed to next step       (Go to main page)", 120, 60, 8655, 615);
    QFont big = cmdGoNext_->font();
    big.setPointSizeF(12);
    cmdGoNext_->setFont(big);
    QPushButton* arrow = button(proceedFrame, "CmdGoNextSymbol", QString(QChar(0x25BA)), 8760, 60, 495, 615);
    arrow->setFont(big);
    // A commit that fails stops the click here, so the screen is not left with an entry still
    // open. The arrow beside it acts the same way.
    connect(cmdGoNext_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });
    connect(arrow, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });

    cmdStore_ = button(this, "CmdStore_CapCost", "Store components of Capital Cost", 120, 9120, 2295, 735);
    parts_.push_back({cmdStore_, 120, 9120});
    cmdUpDB_ = button(this, "CmdUpDB_CapCost", "Update Database of Capital Cost Components", 2400, 9120, 2895, 735);
    parts_.push_back({cmdUpDB_, 2400, 9120});
    connect(cmdStore_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) storeClicked(); });
    connect(cmdUpDB_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateDatabaseClicked(); });

    QLabel* tip = label(this, "lblTip", "Enter capital cost details for one unit", 5520, 120, 4335, 375);
    tip->setAlignment(Qt::AlignCenter);
    QFont tf = tip->font();
    tf.setItalic(true);
    tf.setPointSizeF(11);
    tip->setFont(tf);
    tip->setAutoFillBackground(true);
    QPalette tp = tip->palette();
    tp.setColor(QPalette::Window, QColor(0, 0, 128));
    tp.setColor(QPalette::WindowText, QColor(192, 192, 255));
    tip->setPalette(tp);
    parts_.push_back({tip, 5500, 120});
    QLabel* msg = label(this, "lblMessage",
                        "Donot use ',' while enetering major head, minor head and any numbers.", 10200, 0, 3615, 615);
    QFont mf = msg->font();
    mf.setBold(true);
    msg->setFont(mf);
    QPalette mp = msg->palette();
    mp.setColor(QPalette::WindowText, mp.color(QPalette::Highlight));
    msg->setPalette(mp);
    parts_.push_back({msg, 10200, 0});
}

// ---- activation, scrolling ----

void FrmCapCost::placeScrollBars() {
    // Both start hidden because the code below only ever shows a bar; one shown earlier would
    // otherwise stay after it stopped being needed.
    hScroll_->hide();
    vScroll_->hide();
    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    const int hH = pixelsToTwips(hScroll_->height());
    const int vW = pixelsToTwips(vScroll_->width());
    // The display decides whether a bar is needed, while the page's own size decides where it
    // goes.
    if (ctx_.screen.widthTwips() < kDesignScreenWidthTw) {
        // Stops where the vertical bar begins. With a page 12000 wide and a bar 240 thick, the
        // length is 12000 - 240 - 120 = 11640, which is also the vertical bar's left edge.
        placeTw(hScroll_, 0, pageH - hH - 540, pageW - vW - kScrollBarMarginTw, hH);
        hScroll_->show();
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignScreenHeightTw) {
        placeTw(vScroll_, pageW - vW - kScrollBarMarginTw, 0, vW, pageH - hH - 540);
        vScroll_->show();
        vScroll_->raise();
    }
}

void FrmCapCost::activate() {
    placeScrollBars();
    // Set on each activation rather than once at construction, because the application state
    // outlives this screen's turn in front.
    st_.HelpContextId = kHelpContext;
}

void FrmCapCost::scrollParts(bool horizontal, int value) {
    // Both bars shift by half the screen's width, the vertical one too.
    const int d = DetailFrame::scrollShiftTw(horizontal ? *hScroll_ : *vScroll_, value, pixelsToTwips(width()));
    // Positions are worked out from the design place, not from the present one, so repeated
    // scrolling adds up no rounding. A part designed at 2400 with a shift of 1000 goes to 1400,
    // and a shift of 0 returns it to 2400. The other axis keeps its current coordinate, so the two
    // bars do not disturb each other.
    for (const Part& p : parts_) {
        if (horizontal)
            p.widget->move(tw(p.leftTw - d), p.widget->y());
        else
            p.widget->move(p.widget->x(), tw(p.topTw - d));
    }
}

// ---- leaving ----

bool FrmCapCost::commitOpenEdit() { return editor_->commit(); }

void FrmCapCost::askToStore() {
    // When the frame declines to begin leaving, nothing is asked and nothing is put back.
    if (!frame_->beginLeave()) return;
    frame_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, "Capital cost", [this] { storeClicked(); });
    // Not stored when asked: the case is left as the screen found it (or
    // last stored it), a hidden cash flow and any option clicked included.
    // After a store that kept the flag down (an equipment formula refused)
    // the case is the one that store left, which is what is put back.
    if (!frame_->stored(0)) putBackAsStored();
}

void FrmCapCost::unload() {
    askToStore();
    // A change of the built-in box that was not stored is undone.
    CapCostData& cap = m_[f_].cap;
    // Has to come after the question: a store there has already moved the undo point to the
    // present value, which makes this assignment change nothing.
    cap.CapCostBuiltIn = cap.CapCostBuiltInSaved;
    frame_->leave();
}

bool& FrmCapCost::storedFlag() { return m_.stored[f_].CapCost; }

void FrmCapCost::markNotStored() { frame_->markChanged(); }

// The undo point is moved before the snapshot is taken, so both agree on the built-in box. The
// snapshot is renewed even if the capture left the stored flag down.
void FrmCapCost::storeClicked() {
    StoreCapitalCost();
    m_[f_].cap.CapCostBuiltInSaved = m_[f_].cap.CapCostBuiltIn;
    keepAsStored();
}

void FrmCapCost::updateDatabaseClicked() {
    // The case is stored before the database is touched, and it stays stored whatever is answered
    // to the database's own questions.
    storeClicked();
    UpdateCapCostDatabase(m_, st_, f_, ctx_.prompter, askWith(ctx_.prompter));
}

void FrmCapCost::proceed() { ctx_.shell.showMainPage(); }

void FrmCapCost::showHelp() { DetailFrame::showHelp(ctx_.help, st_, true); }

bool FrmCapCost::eventFilter(QObject* watched, QEvent* event) {
    // The two flags tell which of equity and debt last had the focus. They change only when one of
    // the pair gains it, so moving on to another box leaves them as they were.
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtEqt_) {
            equityFocus_ = true;
            debtFocus_ = false;
        } else if (watched == txtDbt_) {
            equityFocus_ = false;
            debtFocus_ = true;
        }
    }
    // The list's own drop-down takes the focus while a unit is picked with
    // the mouse: the list stays until the pick is made.
    if (event->type() == QEvent::FocusOut && watched == cboUnit_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        cboUnit_->hide();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == frameCCMH_) frameClicked(true);
        if (watched == frameCCSH_) frameClicked(false);
    }
    // The base filter returns false, so the watched widget still receives the event after it has
    // been noted here.
    return QWidget::eventFilter(watched, event);
}

// Returns false for another screen or a view not handled here, leaving the grids untouched. In
// both views the grid is set up before it is filled.
bool FrmCapCost::prepare(const DetailRequest& r) {
    if (r.screen != ScreenName::CapCost) return false;
    switch (r.view) {
        case DetailView::CapCostMajorHeads:
            SetupCapCostMajorHeadGrid();
            FillCapCostMajorHeadGrid();
            return true;
        case DetailView::CapCostCashFlow:
            SetupBCCashFlowGrid();
            FillBCCashFlowGrid();
            return true;
        default: return false;
    }
}

}  // namespace ovix
