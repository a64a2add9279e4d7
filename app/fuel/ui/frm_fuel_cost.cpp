/*
 * Builds the fuel cost screen and drives it: it lays out the controls, fills them from the case
 * model, switches between the front-end and back-end views, scrolls the frames and handles storing
 * and leaving. The constructor lays out before it fills, because filling writes into controls that
 * the layout creates. Clicks on the store, update and proceed buttons first commit any open cell
 * edit, then hand over to the store routines, the library update or the main page. A DetailFrame
 * tracks the two ends as separate groups, so each is asked about, stored or put back on its own.
 * Leaving runs through unload, which asks its questions before the frame is released.
 */
#include "fuel/ui/frm_fuel_cost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "base/numtext.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace controls;

namespace {

// Size in twips the layout is drawn for; activate shows a scroll bar on an axis where the screen
// is smaller than this.
constexpr int kDesignWidthTw = 15360, kDesignHeightTw = 11520;
constexpr int kScrollBarTw = 255;
constexpr int kScrollMarginTw = 120;
constexpr int kHelpScreen = 533, kHelpFrontEnd = 132, kHelpBackEnd = 133;
// Used both by the layout and by scrollFrames, which recomputes positions from design coordinates,
// so the two must agree or the buttons would jump at the first scroll.
constexpr int kButtonRowTopTw = 9720;
constexpr const char* kFrontEndEntry = "mnuFEFC";

}  // namespace

// The captures at the end need the frames and buttons to exist, so they come after layOut. The
// groups must be added before anything refers to them by index.
FrmFuelCost::FrmFuelCost(ScreenContext& ctx) : ctx_(ctx), m_(ctx.model), st_(ctx.state) {
    setObjectName(QLatin1String(formName(ScreenName::FuelCost)));
    setWindowTitle(QStringLiteral("Fuel cost for Nuclear Power Plant"));
    frame_ = new DetailFrame(this, ctx_.shell);
    // The order of the two addGroup calls gives the indexes used from here on: 0 is the front end,
    // 1 the back end. Each getter returns a reference, so the frame works on the case's own stored
    // flag and not on a copy.
    frame_->addGroup([this]() -> bool& { return m_.stored.FuelCostFE; });
    frame_->addGroup([this]() -> bool& { return m_.stored.FuelCostBE; });
    layOut();
    fill();
    // The heads and sub heads go into the case as they are entered: a leave
    // without storing puts each end back as the screen found it (or last
    // stored it).
    frame_->keepWhileUnstored<FuelCostFEData>(0, [this]() -> FuelCostFEData& { return m_.fuelFE; });
    frame_->keepWhileUnstored<FuelCostBEData>(1, [this]() -> FuelCostBEData& { return m_.fuelBE; });
    // The head name box counts once its head is inserted.
    for (QWidget* w : {static_cast<QWidget*>(frameFTDet_), static_cast<QWidget*>(frameFuelGen_),
                       static_cast<QWidget*>(frameFMH_), static_cast<QWidget*>(frameFSH_)})
        frame_->captureWithin(w, 0, {txtAddMainHead_});
    for (QPushButton* b : {cmdOK_, cmdDelMainHead_, cmdDelSubHead_}) frame_->capture(b, 0);
    frame_->captureWithin(frameBEFCOpt_, 1);
    frame_->captureWithin(frameBEFC_, 1);
}

FrmFuelCost::~FrmFuelCost() = default;

// ---- layout ----

void FrmFuelCost::layOut() {
    frameOptions_ = frame(this, QStringLiteral("FrameOptions"), QString(), 120, 0, 5295, 735);
    optFEBE_[0] = option(frameOptions_, QStringLiteral("OptFEBE_0"), QStringLiteral("Front End Cost Details"), 120,
                         360, 2520, 300);
    optFEBE_[1] = option(frameOptions_, QStringLiteral("OptFEBE_1"), QStringLiteral("Back End Cost Details"), 2760,
                         360, 2475, 300);
    QPushButton* help = button(frameOptions_, QStringLiteral("cmdHlpFuelCostDet"), QStringLiteral("Help (?)"), 4320,
                               0, 975, 300);
    // The index is captured by value: the handler runs long after the loop variable is gone.
    for (int i = 0; i < 2; ++i)
        onClick(optFEBE_[static_cast<std::size_t>(i)], [this, i] { switchView(i); });
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });

    lblTip_ = label(this, QStringLiteral("lblTip"), QStringLiteral("Enter fuel cost details for one unit"), 6600, 0,
                    4335, 375);
    lblTip_->setAlignment(Qt::AlignCenter);
    lblTip_->setAutoFillBackground(true);
    lblTip_->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: #e0e0ff; }"));
    lblMessage_ = label(this, QStringLiteral("lblMessage"),
                        QStringLiteral("Donot use ',' while enetering fuel names and any numbers."), 12000, 120, 3135,
                        615);
    QFont bold = lblMessage_->font();
    bold.setBold(true);
    lblMessage_->setFont(bold);

    layOutFrontEnd();
    layOutHeadFrames();
    layOutBackEnd();
    layOutButtons();

    // One editor serves the grids of both ends, so an accepted text is sorted out by editAccepted
    // and not by a handler per grid.
    editor_ = new CellEditor(this);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollFrames(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
}

void FrmFuelCost::layOutButtons() {
    // The front-end and back-end buttons occupy the same places; switchView shows one set at a
    // time.
    cmdStoreFE_ = button(this, QStringLiteral("CmdStore_FuelCost_FE"),
                         QStringLiteral("Store Front End of Fuel Cycle cost details"), 120, kButtonRowTopTw, 2535, 735);
    cmdUpDbFE_ = button(this, QStringLiteral("CmdUpDB_FuelCost_FE"),
                        QStringLiteral("Update Database of Cost Components of Front End of Fuel Cycle"), 2775,
                        kButtonRowTopTw, 3735, 735);
    cmdStoreBE_ = button(this, QStringLiteral("CmdStore_FuelCost_BE"),
                         QStringLiteral("Store Back End Fuel Cycle cost details"), 120, kButtonRowTopTw, 2535, 735);
    cmdUpDbBE_ = button(this, QStringLiteral("CmdUpDB_FuelCost_BE"),
                        QStringLiteral("Update Database of Cost Components of Back End of Fuel Cycle"), 2775,
                        kButtonRowTopTw, 3735, 735);
    // An edit still open in a cell is committed first. If it is refused, commitOpenEdit gives
    // false and the click does nothing, so the case is not stored with the cell's text left out.
    connect(cmdStoreFE_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreFuelFrontEndCost(); });
    connect(cmdStoreBE_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreFuelBackEndCost(); });
    connect(cmdUpDbFE_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateFrontEndLibrary(); });
    connect(cmdUpDbBE_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateBackEndLibrary(); });

    frameProceed_ = frame(this, QStringLiteral("FrameProceed"), QString(), 6630, kButtonRowTopTw, 5295, 855);
    frameProceed_->setFlat(true);
    frameProceed_->setAutoFillBackground(true);
    QPalette pal = frameProceed_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    frameProceed_->setPalette(pal);
    // Holder that stays hidden; switchView parks here the proceed buttons of the view not shown.
    framehide_ = frame(this, QStringLiteral("Framehide"), QString(), 0, 0, 5295, 855);
    framehide_->hide();
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        cmdGoNext_[i] = button(framehide_, arrayName(QStringLiteral("CmdGoNext"), k),
                               QStringLiteral("Proceed to next step\n(Go to main page)"), 60, 60, 4695, 735);
        QFont f = cmdGoNext_[i]->font();
        f.setPointSizeF(12);
        cmdGoNext_[i]->setFont(f);
        cmdGoNextSymbol_[i] = button(framehide_, arrayName(QStringLiteral("CmdGoNextSymbol"), k),
                                     QString(QChar(0x25BA)), 4755, 60, 495, 735);
        connect(cmdGoNext_[i], &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });
        connect(cmdGoNextSymbol_[i], &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });
    }
    frameProceed_->hide();
}

// ---- loading ----

void FrmFuelCost::fill() {
    // Tells the screen's handlers that the changes come from the screen itself and not from the
    // user. It must be cleared on every way out, so an early return added in between has to reset
    // it.
    filling_ = true;
    frame_->hideMenuEntries({kFrontEndEntry});
    const FuelCostFEData& fe = m_.fuelFE;
    txtNFT_->setText(QString::number(fe.NFuelTypes));
    setBoxPercent(txtFuelChgRecoInt_, fe.FuelChgRecoInt);
    setBoxValue(txtFuelRecoYrs_, fe.FuelRecoYrs, QString::fromStdString(ordinaryText(fe.FuelRecoYrs)));
    SetupFuelTypeTitleGrid();
    SetupFuelTypeGrid();
    FillFuelTypeGrid();
    // Taken after the grid is filled, so removals are counted from the rows the model's types
    // gave.
    typesKept_ = fgFT_->rows();
    frameFMH_->hide();
    frameFSH_->hide();
    const int be = m_.fuelBE.BackEndOption;
    // Any other option leaves both buttons as they are, and the test also keeps the index inside
    // the two-element array.
    if (be == 0 || be == 1) optBEFC_[static_cast<std::size_t>(be)]->setChecked(true);
    SetupBackEndExpenditureGrid();
    SetupBackEndRevenueGrid();
    FillBackEndExpenditureGrid();
    FillBackEndRevenueGrid();
    for (QWidget* w : {static_cast<QWidget*>(txtFTCEscR_), static_cast<QWidget*>(txtFTCRefYr_), lblRefYrFTC_,
                       lblEscRFTC_, static_cast<QWidget*>(txtaf_)})
        w->hide();
    filling_ = false;
}

// ---- activation, views and scrolling ----

void FrmFuelCost::activate() {
    // The screen fills the main window's working area; the bars stand at
    // its right and bottom edges.
    hScroll_->hide();
    // Both bars start hidden, so activating again on a larger screen does not leave an old one
    // showing.
    vScroll_->hide();
    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    // The screen's width decides, not the window's. On a screen 12000 twips wide the bar appears;
    // at exactly 15360 it does not. With a page also 12000 wide the bar is 12000 - 255 - 120 =
    // 11625 long, which leaves the corner free for the vertical bar.
    if (ctx_.screen.widthTwips() < kDesignWidthTw) {
        placeTw(hScroll_, 0, pageH - kScrollBarTw - kScrollMarginTw, pageW - kScrollBarTw - kScrollMarginTw,
                kScrollBarTw);
        hScroll_->show();
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignHeightTw) {
        placeTw(vScroll_, pageW - kScrollBarTw - kScrollMarginTw, 0, kScrollBarTw,
                pageH - kScrollBarTw - kScrollMarginTw);
        vScroll_->show();
        vScroll_->raise();
    }
    st_.HelpContextId = kHelpScreen;
}

// Gives 0 for the front end, 1 for the back end and -1 while neither is chosen; callers must
// handle -1 before using it as a view.
int FrmFuelCost::currentView() const {
    if (optFEBE_[0]->isChecked()) return 0;
    if (optFEBE_[1]->isChecked()) return 1;
    return -1;
}

void FrmFuelCost::switchView(int view) {
    const bool front = view == 0;
    frameFTDet_->setVisible(front);
    // The heads and sub heads shown are taken before the back end hides
    // them, as their Hide buttons take them: a process ticked or a rate
    // typed there stays for the Store.
    if (!front) closeTypeDetails();
    // The library update is offered only when NewCaseMode is set and ReadCaseMode is not -1; the
    // store buttons do not depend on either.
    const bool updates = st_.NewCaseMode && st_.ReadCaseMode != -1;
    cmdStoreFE_->setVisible(front);
    cmdUpDbFE_->setVisible(front && updates);
    frameBEFCOpt_->setVisible(!front);
    frameBEFC_->setVisible(!front);
    cmdStoreBE_->setVisible(!front);
    cmdUpDbBE_->setVisible(!front && updates);
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        QWidget* holder = k == view ? static_cast<QWidget*>(frameProceed_) : framehide_;
        cmdGoNext_[i]->setParent(holder);
        cmdGoNextSymbol_[i]->setParent(holder);
        // Qt moves a widget to the origin and hides it when its parent changes, so the place and
        // the visibility are set again after setParent.
        placeTw(cmdGoNext_[i], 60, 60, 4695, 735);
        placeTw(cmdGoNextSymbol_[i], 60 + 4695, 60, 495, 735);
        cmdGoNext_[i]->setVisible(k == view);
        cmdGoNextSymbol_[i]->setVisible(k == view);
    }
    // The places do not close up when the update button is hidden.
    QPushButton* store = front ? cmdStoreFE_ : cmdStoreBE_;
    QPushButton* update = front ? cmdUpDbFE_ : cmdUpDbBE_;
    // The chain runs left to right and each step reads the place just set, so the order matters.
    // In twips, before rounding to pixels: 120 + 2535 + 120 puts the update button at 2775, and
    // 2775 + 3735 + 120 puts the proceed frame at 6630.
    update->move(store->x() + store->width() + tw(120), update->y());
    frameProceed_->move(update->x() + update->width() + tw(120), frameProceed_->y());
    frameProceed_->show();
    framehide_->hide();
    st_.HelpContextId = front ? kHelpFrontEnd : kHelpBackEnd;
}

// Places are worked out from the design position less the shift, never from the present position,
// so repeated scrolling adds up no error. With a shift of 1000 twips, a frame designed at 240 goes
// to -760.
void FrmFuelCost::scrollFrames(bool horizontal, int value) {
    const int s = DetailFrame::scrollShiftTw(horizontal ? *hScroll_ : *vScroll_, value,
                                             pixelsToTwips(horizontal ? width() : height()));
    auto put = [&](QWidget* w, int leftTw, int topTw) {
        if (horizontal)
            w->move(tw(leftTw - s), w->y());
        else
            w->move(w->x(), tw(topTw - s));
    };
    put(frameOptions_, 120, 0);
    put(lblTip_, 6600, 0);
    // Until a view is chosen, only the option frame and the tip are moved.
    const int view = currentView();
    if (view < 0) return;
    QPushButton* store = view == 0 ? cmdStoreFE_ : cmdStoreBE_;
    QPushButton* update = view == 0 ? cmdUpDbFE_ : cmdUpDbBE_;
    if (view == 0) {
        put(frameFTDet_, 120, 840);
        put(frameFMH_, 240, kHeadFramesTopTw);
        put(frameFSH_, 7680, kHeadFramesTopTw);
    } else {
        put(frameBEFCOpt_, 120, 1440);
        put(frameBEFC_, 120, 2520);
    }
    put(store, 120, kButtonRowTopTw);
    // Sideways, the update button and proceed frame follow the store button just moved, with the
    // same gaps as in switchView.
    if (horizontal) {
        update->move(store->x() + store->width() + tw(120), update->y());
        frameProceed_->move(update->x() + update->width() + tw(120), frameProceed_->y());
    } else {
        // The 0 for the left is not used: on a vertical scroll put keeps the widget's present x.
        put(update, 0, kButtonRowTopTw);
        put(frameProceed_, 0, kButtonRowTopTw);
    }
}

// ---- buttons ----

void FrmFuelCost::showHelp() { DetailFrame::showHelp(ctx_.help, st_, true); }

void FrmFuelCost::proceed() { ctx_.shell.showMainPage(); }

void FrmFuelCost::updateFrontEndLibrary() {
    // Stored first, so the library update that follows works from a case holding what the screen
    // shows.
    StoreFuelFrontEndCost();
    UpdateFuelCostFEDatabase(m_, st_, ctx_.prompter, askWith(ctx_.prompter, MsgIcon::Warning));
}

void FrmFuelCost::updateBackEndLibrary() {
    StoreFuelBackEndCost();
    UpdateFuelCostBEDatabase(m_, st_, ctx_.prompter, askWith(ctx_.prompter, MsgIcon::Warning));
}

// ---- closing ----

void FrmFuelCost::askToStore() {
    // When the frame does not begin a leave, neither question is asked and nothing is put back.
    if (!frame_->beginLeave()) return;
    frame_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, "Front end fuel cost",
                       [this] { StoreFuelFrontEndCost(); });
    frame_->askToStore(1, ctx_.prompter, st_, st_.CurFacilityTag, "Back end fuel cost",
                       [this] { StoreFuelBackEndCost(); });
    // Comes after both questions, so an end the user has just stored counts as stored and keeps
    // its new figures.
    frame_->putBackUnstored();
}

// The button handlers go on only when this is true.
bool FrmFuelCost::commitOpenEdit() { return editor_->commit(); }

void FrmFuelCost::unload() {
    // The questions come first, while the frame still holds what it needs to put back.
    askToStore();
    frame_->leave();
}

bool FrmFuelCost::prepare(const DetailRequest& r) {
    // A request for another screen or an unknown view gives false and leaves the selection
    // unchanged.
    if (r.screen != ScreenName::FuelCost) return false;
    switch (r.view) {
        case DetailView::FuelMainHeads:
            ftRow_ = r.row;
            FillFuelMainHeadGrid(r.row);
            SetupFuelMainHeadGrid(r.row);
            return true;
        case DetailView::FuelSubHeads:
            // Only the head is selected here; ftRow_ keeps the row set by an earlier main-heads
            // request or by the screen, while the grids are shown for r.row.
            fmhRow_ = r.head;
            FillFuelSubHeadGrid(r.head, r.row);
            SetupFuelSubHeadGrid(r.head, r.row);
            return true;
        default: return false;
    }
}

}  // namespace ovix
