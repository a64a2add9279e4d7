// The decommissioning screen: layout, loading, the option and the block
// estimate with the NPP's utility grid, the one cell editor, and the buttons
// that store, update the library, proceed and show help.

#include "decom/ui/frm_decom_cost.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "base/numtext.h"
#include "base/year_span.h"
#include "decom/npp_decom_parts.h"
#include "decom/entry_checks.h"
#include "decom/ui/screen_controls.h"
#include "om/year_heads.h"
#include "decom/ui/yearwise_grids.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_scroll.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace screenctl;

namespace {

// Written to the shared state each time the screen is activated, so that help opened from here has
// this screen's context.
constexpr int kHelpContext = 54;
// The size the layout below is drawn for, in twips. At 15 twips to the pixel it is 1024 by 768;
// placeScrollBars shows a bar for each direction in which the display is smaller than this.
constexpr int kDesignWidthTw = 15360;
constexpr int kDesignHeightTw = 11520;
constexpr int kScrollBarTw = kScrollBarThicknessTw;

// What differs between the facilities, indexed by FacilityCode (slot 0 unused).
struct FacilityWords {
    const char* caption;
    const char* store;
    const char* update;
    const char* menuEntry;
};
// The constructor indexes this table straight from CurFacility, so the code must be 1 to 4 when
// the screen is made; slot 0 holds null pointers. The order of the entries must follow
// FacilityCode.
constexpr std::array<FacilityWords, 5> kWords{{
    {},
    {"Details of Decommissioning Cost of Nuclear Power Plant", "Store Decommissioning Cost details of NPP",
     "Update Database of Decommissioning Cost Components for NPP", "mnuDCNPP"},
    {"Details of Decommissioning Cost of Hydrogen Generation and Storage Plant",
     "Store Decommissioning Cost details of Z2IZ", "Update Database of Decommissioning Cost Components for Z2IZ",
     "mnuDCH2GP"},
    {"Details of Decommissioning Cost of Hydrogen Transportation and Distribution",
     "Store Decommissioning Cost details of H2T", "Update Database of Decommissioning Cost Components for H2T",
     "mnuDCH2T"},
    {"Details of Decommissioning Cost of Hydrogen Storage facility", "Store Decommissioning Cost details of H2S",
     "Update Database of Decommissioning Cost Components for H2S", "mnuDCH2S"},
}};

// The index is the utility's number and also its row in the grid, the same number that indexes
// Applications and DecomSpCostUtil. Slot 0 is null because row 0 is the header, which gets its own
// text.
constexpr std::array<const char*, 5> kUtilityRows{nullptr, "Electricity", "Desalination", "District Heating",
                                                  "Industrial Heating"};

// These names tell the user which entry a message is about. The check while typing and the check
// at the store share them, so both speak of an entry in the same words.
const char* const kBlockWhat = "Routine Decommissioning (% of capital cost)";
const char* const kEscalationWhat = "Escalation rate in Base Cost (%)";
const char* const kRefYearWhat = "Reference Year of Base Cost";

}  // namespace

// f_ is set in the initialiser list because layOut already needs it: shareJudge decides by the
// facility whether the block box gets a judge at all.
FrmDecomCost::FrmDecomCost(ScreenContext& ctx)
    : ctx_(ctx), m_(ctx.model), st_(ctx.state), f_(fromCode(ctx.state.CurFacility)) {
    setObjectName(QLatin1String(formName(ScreenName::DecomCost)));
    setWindowTitle(QStringLiteral("Details of Decommissioning Cost"));
    frame_ = new DetailFrame(this, ctx_.shell);
    // The first group added is group 0, the number passed below to keepWhileUnstored,
    // captureWithin, keepAsStored and askToStore. The group gives a reference to the case's own
    // stored flag, not a copy of it.
    frame_->addGroup([this]() -> bool& { return m_.stored[f_].DecomCost; });
    // Creates the widgets that the rest of the constructor names, fills and hides, so it has to
    // run before them.
    layOut();

    // Load.
    const FacilityWords& w = kWords[static_cast<std::size_t>(st_.CurFacility)];
    frame_->hideMenuEntries({w.menuEntry});
    setWindowTitle(QString::fromLatin1(w.caption));
    cmdStore_->setText(QString::fromLatin1(w.store));
    cmdUpDB_->setText(QString::fromLatin1(w.update));
    FillDecomCostForm();
    // The year grid holds the case's years from the start, its view open or
    // not: the store judges the years by it, and a grid never laid out
    // would say that a case holding them has none.
    SetupYearwiseDecomGrid();
    FillYearwiseDecomGrid();
    // A year's heads closed or copied go into the case before the Store: a
    // leave without storing puts them back.
    frame_->keepWhileUnstored<DecomCostData>(0, [this]() -> DecomCostData& { return m_[f_].decom; });
    frameOthBlockEst_->hide();
    cmdUpDB_->setVisible(st_.NewCaseMode);
    // Comes after the line above on purpose: a ReadCaseMode of -1 hides the button even when
    // NewCaseMode has just shown it.
    if (st_.ReadCaseMode == -1) cmdUpDB_->hide();
    // The head name box counts once its head is inserted.
    frame_->captureWithin(this, 0, {txtAddDecomHead_});
    for (QPushButton* b : {cmdOKMain_, cmdDelDecomHead_, cmdCopyDetails_}) frame_->capture(b);
}

FrmDecomCost::~FrmDecomCost() = default;

// ---- layout ----

void FrmDecomCost::layOut() {
    // Both bars report to the one scroll method, which tells them apart by the flag.
    const ScreenScrollBars bars = makeScreenScrollBars(this, [this](bool horizontal, int v) { scroll(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
    // Starting places only. placeScrollBars hides both bars on activation and gives a new place to
    // a bar it shows.
    placeTw(vScroll_, 2280, 0, kScrollBarTw, 975);
    placeTw(hScroll_, 480, 120, 1215, kScrollBarTw);

    lblMessage_ = label(this, QStringLiteral("lblMessage"),
                        QStringLiteral("Donot use ',' while enetering major head, minor head and any numbers."), 9720,
                        0, 3615, 615);
    lblTip_ = label(this, QStringLiteral("lblTip"), QStringLiteral("Enter decomissioning cost details for one unit"),
                    2760, 120, 5415, 375);
    lblTip_->setAlignment(Qt::AlignCenter);

    frameDecomCost_ = frame(this, QStringLiteral("FrameDecomCost"), QStringLiteral("Details of Decommissioning Cost"),
                            120, 600, 15135, 8415);
    // Clear of the scroll bar a low display lays over the frame's right edge.
    QPushButton* help = button(frameDecomCost_, QStringLiteral("cmdHlpDecomCostDet"), QStringLiteral("Help (?)"),
                               13800, 0, 975, 300);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });

    frameOpt_ = frame(frameDecomCost_, QStringLiteral("FrameOptforDecomCDet"),
                      QStringLiteral("Options to provide Decommissioning cost Details"), 120, 360, 14775, 3615);
    // Option buttons do not wrap their captions: each takes the width up to
    // the next control so that its caption reads in full.
    optDecomC_[0] = option(frameOpt_, arrayName(QStringLiteral("OptDecomC"), 0),
                           QStringLiteral("Constant annual decommissioning Cost for all years"), 120, 300, 4440, 540);
    optDecomC_[1] = option(frameOpt_, arrayName(QStringLiteral("OptDecomC"), 1),
                           QStringLiteral("Varying  decommissioning Cost for different years"), 4590, 300, 4140, 540);
    for (int i = 0; i < 2; ++i) {
        // The press marks the entries as changed and the click then switches the layout. A press
        // on the option already chosen marks a change too.
        onMouseDown(optDecomC_[static_cast<std::size_t>(i)], [this] { clearStored(); });
        onClick(optDecomC_[static_cast<std::size_t>(i)], [this, i] { optionChosen(i); });
    }
    cmdAnnualDecom_ = button(frameOpt_, QStringLiteral("cmdAnnualDecom"),
                             QStringLiteral("View/Edit yearwise Decommissioning Cost"), 8760, 240, 5235, 420);
    // An open cell editor is committed first; if its text is refused, the button does nothing and
    // the user stays at the cell. The store, the library update and the proceed button follow the
    // same rule.
    connect(cmdAnnualDecom_, &QPushButton::clicked, this, [this] {
        if (commitOpenEdit()) annualClicked();
    });

    frameBlockEst_ = frame(frameOpt_, QStringLiteral("FrameBlockEst"),
                           QStringLiteral("Relevant Details for Block Estimate"), 120, 840, 6375, 2655);
    // Stays hidden until optionChosen(0) shows it, so a case with the year-wise option starts
    // without it.
    frameBlockEst_->hide();
    label(frameBlockEst_, QStringLiteral("lbDecomBlockEst"),
          QStringLiteral("Routine Decommissioning    (% of capital cost)"), 120, 480, 5175, 405);
    txtDecomBlockEst_ = textBox(frameBlockEst_, QStringLiteral("TxtDecomBlockEst"), 5280, 480, 900, 420);
    onMouseDown(txtDecomBlockEst_, [this] { clearStored(); });
    // textEdited is sent for the user's typing but not for setText, so filling the box from the
    // case does not count as a change.
    connect(txtDecomBlockEst_, &QLineEdit::textEdited, this, [this] { clearStored(); });
    // The NPP's per cent is held within its utilities' parts as it is typed.
    checkWhenEdited(txtDecomBlockEst_, EntryKind::NonNegative, [] { return std::string(kBlockWhat); }, ctx_.prompter,
                    shareJudge());
    // A child of the block estimate frame. Its isHidden() tells of its own flag only, not of
    // whether the parent is on show; the tests of it further down rest on that.
    frameBlockEstOU_ = frame(frameBlockEst_, QStringLiteral("FrameBlockEst_OU"),
                             QStringLiteral("Block estimate for utilities Decommissioning "), 0, 1080, 5175, 3015);
    fgDCOU_ = new CellGrid(QStringLiteral("FGDCOU"), frameBlockEstOU_);
    placeTw(fgDCOU_, 120, 360, 3495, 1935);
    connect(fgDCOU_, &CellGrid::gridClicked, this, [this](int r, int c) { utilGridClicked(r, c); });
    // Enter does what a click does and then moves the focus to the editor, so a percentage can be
    // typed without the mouse.
    connect(fgDCOU_, &CellGrid::enterPressed, this, [this](int r, int c) {
        utilGridClicked(r, c);
        editor_->takeFocus();
    });

    frameOthBlockEst_ = frame(frameOpt_, QStringLiteral("FrameOthBlockEst"),
                              QStringLiteral("Other Relevant Details for Block Estimate"), 6600, 720, 6855, 1095);
    label(frameOthBlockEst_, QStringLiteral("lblEscalRDecom"), QStringLiteral("Escalation rate in Base Cost (%)"), 120,
          360, 1935, 615);
    txtEscalRDecom_ = textBox(frameOthBlockEst_, QStringLiteral("TxtEscalRDecom"), 2160, 480, 495, 420);
    label(frameOthBlockEst_, QStringLiteral("lblDecomRefYr"), QStringLiteral("Reference Year of Base Cost"), 3600, 360,
          1815, 615);
    txtDecomRefYr_ = textBox(frameOthBlockEst_, QStringLiteral("TxtDecomRefYr"), 5520, 480, 735, 420);
    // These two boxes are checked by kind alone. Unlike the block box they have no judge, since
    // they take no part in the check of the utilities' shares.
    checkWhenEdited(txtEscalRDecom_, EntryKind::RatePercent, kEscalationWhat, ctx_.prompter);
    checkWhenEdited(txtDecomRefYr_, EntryKind::WholeNonNegative, kRefYearWhat, ctx_.prompter);
    frameOthBlockEst_->hide();

    frameDecomYW_ = frame(frameDecomCost_, QStringLiteral("FrameDecomYW"),
                          QStringLiteral("Year-wise details of Decommissioning Cost"), 120, 2520, 4695, 5535);
    fgDecomYW_ = new CellGrid(QStringLiteral("FGDecomYW"), frameDecomYW_);
    placeTw(fgDecomYW_, 120, 480, 4335, 855);
    // Only the header row exists until SetupYearwiseDecomGrid lays out the years.
    fgDecomYW_->setRows(1);
    fgDecomYW_->setFixedCols(0);
    connect(fgDecomYW_, &CellGrid::gridClicked, this, [this](int r, int c) { yearGridClicked(r, c); });
    // A click on the header row takes and closes the year shown, and opens
    // nothing.
    connect(fgDecomYW_, &CellGrid::fixedCellClicked, this, [this](int r, int c) { yearGridClicked(r, c); });
    frameDecomYW_->hide();
    // The year-wise frames paint their own background, as frames do.
    frameDecomYW_->setStyleSheet(QStringLiteral("QGroupBox { background-color: palette(window); }"));

    frameDecomIYD_ = frame(frameDecomCost_, QStringLiteral("FrameDecomIYD"),
                           QStringLiteral("Decommissioning Cost details for the year"), 5160, 2520, 6015, 5535);
    cmdAddDecomHead_ = button(frameDecomIYD_, QStringLiteral("CmdAddDecomHead"),
                              QStringLiteral("Insert Decommissioning Head"), 120, 240, 1455, 735);
    txtAddDecomHead_ = textBox(frameDecomIYD_, QStringLiteral("TxtAddDecomHead"), 1560, 420, 2175, 375);
    cmdOKMain_ = button(frameDecomIYD_, QStringLiteral("CmdOKMain"), QString(QChar(0x2714)), 3720, 420, 375, 375);
    cmdCrossMain_ = button(frameDecomIYD_, QStringLiteral("cmdCrossMain"), QStringLiteral("X"), 4080, 420, 375, 375);
    cmdDelDecomHead_ = button(frameDecomIYD_, QStringLiteral("CmdDelDecomHead"),
                              QStringLiteral("Delete Decommissioning Head"), 4440, 240, 1455, 735);
    cmdHideSub_ = button(frameDecomIYD_, QStringLiteral("CmdHideSub"),
                         QStringLiteral("Hide/Close Decommissioning  cost details"), 240, 960, 3015, 495);
    cmdCopyDetails_ = button(frameDecomIYD_, QStringLiteral("CmdCopyDetails"),
                             QStringLiteral("Copy details for all years"), 3360, 960, 2415, 495);
    fgDecomSH_ = new CellGrid(QStringLiteral("FGDecomSH"), frameDecomIYD_);
    placeTw(fgDecomSH_, 120, 1560, 2895, 855);
    fgDecomSH_->setRows(1);
    fgDecomSH_->setFixedCols(0);
    // The name box with its tick and cross, and the delete button, start out of sight.
    for (QWidget* w : {static_cast<QWidget*>(txtAddDecomHead_), static_cast<QWidget*>(cmdOKMain_),
                       static_cast<QWidget*>(cmdCrossMain_), static_cast<QWidget*>(cmdDelDecomHead_)})
        w->hide();
    connect(cmdAddDecomHead_, &QPushButton::clicked, this, [this] { addHeadClicked(); });
    connect(cmdOKMain_, &QPushButton::clicked, this, [this] { addHeadAccepted(); });
    // Return in the name box accepts the head just as the tick button does.
    connect(txtAddDecomHead_, &QLineEdit::returnPressed, this, [this] { addHeadAccepted(); });
    connect(cmdCrossMain_, &QPushButton::clicked, this, [this] { hideAddHead(); });
    connect(cmdDelDecomHead_, &QPushButton::clicked, this, [this] { deleteHeadClicked(); });
    connect(cmdHideSub_, &QPushButton::clicked, this, [this] { hideSubClicked(); });
    connect(cmdCopyDetails_, &QPushButton::clicked, this, [this] { copyClicked(); });
    connect(fgDecomSH_, &CellGrid::gridClicked, this, [this](int r, int c) { headGridClicked(r, c, false); });
    connect(fgDecomSH_, &CellGrid::enterPressed, this, [this](int r, int c) { headGridClicked(r, c, true); });
    frameDecomIYD_->hide();
    frameDecomIYD_->setStyleSheet(QStringLiteral("QGroupBox { background-color: palette(window); }"));
    // The year-wise frames move below the options frame as it grows.
    for (QWidget* w : {static_cast<QWidget*>(frameDecomYW_), static_cast<QWidget*>(frameDecomIYD_),
                       static_cast<QWidget*>(frameOpt_)})
        w->installEventFilter(this);

    cmdStore_ = button(this, QStringLiteral("CmdStore_DCCost"), QStringLiteral("Store components of Decommissioning Cost"),
                       120, 9120, 2295, 975);
    cmdUpDB_ = button(this, QStringLiteral("CmdUpDB_DCCost"),
                      QStringLiteral("Update Database of Decommissioning Cost Components"), 2520, 9120, 2895, 975);
    // The store reads the grids' cells, and an edit still open reaches its cell only when it is
    // accepted. Without the commit the last figure typed would be left out.
    connect(cmdStore_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreDecomCost(); });
    connect(cmdUpDB_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateDatabase(); });

    auto* proceedFrame = new QFrame(this);
    proceedFrame->setObjectName(QStringLiteral("FrameProceed"));
    placeTw(proceedFrame, 5520, 9240, 7815, 735);
    frameProceed_ = proceedFrame;
    QPushButton* next = button(proceedFrame, QStringLiteral("CmdGoNext"),
                               QStringLiteral("   Proceed to next step       (Go to main page)"), 120, 120, 7095, 495);
    button(proceedFrame, QStringLiteral("CmdGoNextSymbol"), QString(QChar(0x25BA)), 7200, 120, 495, 495);
    // Proceeding commits an open cell but stores nothing itself; proceed only asks the shell for
    // the main page.
    connect(next, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });

    // One editor serves both the heads' grid and the utilities' grid. It starts under the heads'
    // frame, and editAccepted tells by the editor's current frame which grid an entry belongs to.
    editor_ = new CellEditor(frameDecomIYD_);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    // The unscrolled places of the parts that move with the scroll bars. They repeat the
    // coordinates given above: if a part is moved in the layout but not here, it jumps to the old
    // place at the first scroll. The frames inside frameDecomCost_ move with it and need no entry.
    parts_ = {{frameDecomCost_, 120, 600}, {frameProceed_, 5520, 9240}, {cmdStore_, 120, 9120},
              {cmdUpDB_, 2520, 9120},      {lblTip_, 2760, 120},        {lblMessage_, 9720, 0}};
}

// ---- loading and the option ----

void FrmDecomCost::FillDecomCostForm() {
    const DecomCostData& d = m_[f_].decom;
    // optionChosen looks at this flag, so choosing the case's own option here neither marks a
    // change nor redraws the years.
    filling_ = true;
    // A DecomOption other than 0 or 1 checks neither button. StoreDecomCost then finds no option
    // chosen and goes by the case's value.
    if (d.DecomOption == 0 || d.DecomOption == 1) optDecomC_[static_cast<std::size_t>(d.DecomOption)]->setChecked(true);
    setBoxValue(txtDecomRefYr_, d.DecomRefYr, QString::fromStdString(ordinaryText(d.DecomRefYr)));
    // Rates are held as fractions and shown as per cents: 0.125 in the case is 12.5 in the box.
    // The cast comes first so that the product is worked out in double.
    const double escalation = static_cast<double>(d.DecomEscal) * 100;
    setBoxValue(txtEscalRDecom_, escalation, QString::fromStdString(percentFigureText(d.DecomEscal)));
    // The block box is filled only under the block estimate; for a year-wise case it is left as it
    // is.
    if (optDecomC_[0]->isChecked()) {
        // The box gets the exact value as well as the rounded text. blockEntry hands both back, so
        // storing a figure nobody retyped does not replace the case's value by its rounding.
        const double exact = static_cast<double>(d.DecomSpCost) * 100;
        setBoxValue(txtDecomBlockEst_, exact, QString::fromStdString(ordinaryText(roundPercent(d.DecomSpCost, 2))));
    }
    filling_ = false;
}

void FrmDecomCost::optionChosen(int index) {
    if (!filling_) clearStored();
    if (index == 0) {
        frameBlockEst_->show();
        // The other branch hides this frame as well. Its boxes are still filled on loading and
        // read by StoreDecomCost, so the escalation rate and the reference year pass through the
        // screen out of sight.
        frameOthBlockEst_->hide();
        // The NPP's utilities only on the NPP's screen: on another facility's
        // the frame would hang below the block estimate's edge.
        frameBlockEstOU_->setVisible(f_ == Facility::NPP && m_.techNPP.Applications[kElec] == 1);
        // The heights without the utilities. FormatDecomUtilityGrid sets larger ones for the NPP,
        // so these must come before it, and they bring the frames back when the option changes.
        setHeightTw(frameOpt_, 2055);
        setHeightTw(frameBlockEst_, 1095);
        if (f_ == Facility::NPP) {
            FormatDecomUtilityGrid();
            if (!utilitiesFilled_) {
                FillDecomUtilityGrid();
                utilitiesFilled_ = true;
            }
        }
    } else {
        frameBlockEst_->hide();
        frameOthBlockEst_->hide();
        setHeightTw(frameOpt_, 2055);
        setHeightTw(frameBlockEst_, 1095);
    }
    // Years that are not on show need no redraw, and while the form is being filled the year
    // frames are left alone.
    if (!filling_ && !frameDecomYW_->isHidden()) showYearsOfTheOptionChosen();
}

void FrmDecomCost::clearStored() { frame_->markChanged(); }

// ---- the block estimate ----

NumberJudge FrmDecomCost::shareJudge() const {
    // An empty judge means that the percentage is checked by its kind only, with no comparison to
    // utilities.
    if (f_ != Facility::NPP) return {};
    // The cells are read when the judge runs, not when it is made, so each check sees the
    // utilities as they then stand. It also lets layOut create the judge before the utilities'
    // grid exists.
    return [this](double percent) { return shareRefusal(percent, utilPercents()); };
}

bool FrmDecomCost::checkBlockBox() {
    // The same kind, name and judge as while typing, so the store does not apply another rule. A
    // refusal is also reported to the cell editor, as editAccepted does for a cell.
    if (takeNumericBox(txtDecomBlockEst_, EntryKind::NonNegative, kBlockWhat, ctx_.prompter, shareJudge())) return true;
    editor_->refuse();
    return false;
}

// What the block box keeps: the exact percentage behind a rounded figure
// until another is typed.
NumberEntry FrmDecomCost::blockEntry() const {
    return {txtDecomBlockEst_->text().toStdString(), exactBoxValue(txtDecomBlockEst_)};
}

std::array<std::string, 5> FrmDecomCost::utilPercents() const {
    std::array<std::string, 5> p;
    // A percentage left as filled gives back the exact value behind its
    // figure, so the stored fraction does not move.
    for (int u = 1; u <= 4; ++u) p[static_cast<std::size_t>(u)] = fgDCOU_->cellNumberString(u, 1);
    return p;
}

std::unique_ptr<CaseModel> FrmDecomCost::blockAsStored(std::optional<double> block,
                                                       const std::array<std::string, 5>& utilities) const {
    // A trial copy of the whole case: the entries are applied to it and judged there, so a refused
    // figure never touches m_. The caller owns the copy and drops it after the judgement.
    auto after = std::make_unique<CaseModel>(m_);
    // Always the NPP, whatever f_ is, so callers must make sure that the screen is the NPP's, as
    // shareJudge and editAccepted do.
    DecomCostData& d = (*after)[Facility::NPP].decom;
    // Judged as a block estimate even if the case still holds the year-wise option, because that
    // is what a store would leave.
    d.DecomOption = 0;
    // The per cent held in its 4-byte field as the store holds it.
    if (!block) block = peekNumericBox(txtDecomBlockEst_, EntryKind::NonNegative);
    // A percentage passed in wins over the one in the box. It is kept as a fraction, 12.5 becoming
    // 0.125. If there is no number, or it does not fit a finite float, the copy keeps the case's
    // own share.
    if (block)
        if (const std::optional<float> fraction = asFiniteFloat(*block / 100)) d.DecomSpCost = *fraction;
    // The store reads the utilities' grid where it shows them, and otherwise
    // takes the case's shares of the utilities the plant serves.
    QuietSink quiet;
    // The row count shows that FormatDecomUtilityGrid has run. The hidden flag alone would not do,
    // as the frame is not hidden by itself before an option is chosen.
    if (!frameBlockEstOU_->isHidden() && fgDCOU_->rows() == 5) {
        StoreDecomUtilityCostNPP(*after, utilities, quiet);
    } else {
        // The share of a utility the plant does not serve is cleared in the copy, so that a figure
        // left over in the case cannot count against the NPP's percentage.
        for (int u = 1; u <= 4; ++u)
            if (after->techNPP.Applications[u] != 1) d.DecomSpCostUtil[u] = 0;
    }
    return after;
}

std::optional<std::string> FrmDecomCost::shareRefusal(std::optional<double> block,
                                                      const std::array<std::string, 5>& utilities) const {
    // The box counts only for a block estimate; year-wise it may be empty
    // and is not stored.
    if (!optDecomC_[0]->isChecked()) return std::nullopt;
    // No value means that the entries may stand; otherwise the text says why they are refused.
    return NppDecomShareEntryRefusal(*blockAsStored(block, utilities), kBlockWhat);
}

void FrmDecomCost::FormatDecomUtilityGrid() {
    CellGrid* g = fgDCOU_;
    g->setRows(5);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCellText(0, 0, "Other utilities of NPP");
    g->setCellText(0, 1, "Routine decommissioning cost (% of the utility's capital cost)");
    for (int u = 1; u <= 4; ++u) g->setCellText(u, 0, kUtilityRows[static_cast<std::size_t>(u)]);
    g->setCellAlignment(0, 0, Qt::AlignCenter);
    g->setCellAlignment(0, 1, Qt::AlignCenter);
    g->setColAlignment(1, Qt::AlignCenter);
    g->setColWidthTw(0, 2400);
    g->setColWidthTw(1, 2400);
    g->setRowHeightTw(0, 1200);
    // A utility that is not served keeps its row at height 0. It is out of sight, yet row numbers
    // still equal utility numbers, and it adds nothing to the height summed below.
    for (int u = 1; u <= 4; ++u) g->setRowHeightTw(u, m_.techNPP.Applications[u] == 1 ? 480 : 0);
    // Sizes are worked out from the grid outwards. With two utilities served the rows come to 1200
    // + 2 * 480 = 2160, the grid to 2270, its frame to 2750, the block estimate frame to about
    // 4190 and the options frame to about 5390. Each step reads the one before, so the order
    // matters.
    const int widthTw = g->sumColWidthsTw() + 120;
    const int heightTw = g->sumRowHeightsTw() + 110;
    g->resize(tw(widthTw), tw(heightTw));
    setWidthTw(frameBlockEstOU_, widthTw + 240);
    setHeightTw(frameBlockEstOU_, heightTw + 480);
    setHeightTw(frameBlockEst_, screenctl::heightTw(frameBlockEstOU_) + 1440);
    setHeightTw(frameOpt_, screenctl::heightTw(frameBlockEst_) + 1200);
}

void FrmDecomCost::FillDecomUtilityGrid() {
    const DecomCostData& d = m_[Facility::NPP].decom;
    // Each cell gets the exact per cent together with its display text; utilPercents later reads
    // the exact one back for a cell left alone.
    for (int u = 1; u <= 4; ++u)
        fgDCOU_->setCellValue(u, 1, static_cast<double>(d.DecomSpCostUtil[u]) * 100,
                              percentFigureText(d.DecomSpCostUtil[u]));
}

void FrmDecomCost::utilGridClicked(int row, int col) {
    // The click is noted even when it falls on a header or a name, before the test for an entry
    // cell.
    DCOURow = row;
    DCOUCol = col;
    // Only the percentages are entries; the headers and row names are not.
    if (row < 1 || col != 1) return;
    editor_->openOverCell(frameBlockEstOU_, fgDCOU_, row, col, EditorButtons::Above);
}

// ---- the cell editor ----

void FrmDecomCost::editAccepted(const QString& text, bool typed) {
    // The heads have checks of their own, so their entries leave here before the utilities' rules
    // are applied.
    if (editor_->frame() == frameDecomIYD_) {
        headCellAccepted(text, typed);
        return;
    }
    // Only the utilities' grid is left to deal with; an acceptance from elsewhere changes nothing.
    if (editor_->frame() != frameBlockEstOU_ || editor_->grid() != fgDCOU_) return;
    const int u = editor_->row();
    const EntryCheck c =
        checkQuantityEntry(text.toStdString(), fgDCOU_->cellString(u, 0) + " (% of the utility's capital cost)");
    if (!c.accepted()) {
        editor_->refuse();
        ctx_.prompter.message(c.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    // A utility's part above the NPP's own is refused where it is typed.
    if (typed && f_ == Facility::NPP && u >= 1 && u <= 4) {
        // The grid still holds the old figure at this point, so the new text is put into a copy of
        // the percentages and the whole set is judged as it would become.
        std::array<std::string, 5> cells = utilPercents();
        cells[static_cast<std::size_t>(u)] = text.toStdString();
        // No block percentage is passed, so the utilities are judged against what the block box
        // shows now.
        if (const auto problem = shareRefusal(std::nullopt, cells)) {
            editor_->refuse();
            ctx_.prompter.message(withPreviousValueKept(*problem), MsgButtons::Ok, MsgIcon::Warning,
                                  kEntryRefusedTitle);
            return;
        }
    }
    // Reached only by an accepted text, so a refused one leaves both the cell and the stored flag
    // as they were.
    fgDCOU_->setCellText(u, 1, text);
    clearStored();
}

// ---- store, library, proceed, help ----

void FrmDecomCost::StoreDecomCost() {
    // Run before the entries are gathered, so that blockEntry below reads the box as the check
    // leaves it.
    checkBlockBox();
    DecomEntries e;
    // With neither button checked the option stays empty, and the case's own option decides below.
    for (int i = 0; i < 2; ++i)
        if (optDecomC_[static_cast<std::size_t>(i)]->isChecked()) e.option = i;
    e.refYear = numberBoxText(txtDecomRefYr_, EntryKind::WholeNonNegative, kRefYearWhat, ctx_.prompter);
    e.escalation = numberBoxText(txtEscalRDecom_, EntryKind::RatePercent, kEscalationWhat, ctx_.prompter);
    e.block = blockEntry();
    // The NPP's utility percentages are read from the utility grid; when its
    // frame is not shown the grid is laid out and filled from the case first.
    const int option = e.option.value_or(m_[f_].decom.DecomOption);
    // utilPercents reads the grid whether or not it is on show. Filling it from the case here
    // makes the store write back the case's own shares instead of cells that may never have been
    // filled.
    if (f_ == Facility::NPP && option == 0 && frameBlockEstOU_->isHidden()) {
        FormatDecomUtilityGrid();
        FillDecomUtilityGrid();
    }
    e.utilPercent = utilPercents();
    // Years not on show are those the case holds (a block estimate set out
    // year by year, never shown), which the estimate takes: laid out from
    // the case, as a look at them does, they are the years the store files.
    const TimeSchedule& ts = m_[f_].ts;
    // True only for the year-wise option with the year frame hidden and heads held for the
    // decommissioning years. Years that are on show are not laid out again, since that would
    // replace what the user sees by what the case holds.
    const bool laidFromCase = option == 1 && frameDecomYW_->isHidden() &&
                              HoldsYearHeads(m_[f_].decom.NDecomHeads, yearSpan(ts.StartDecomYr, ts.SiteClosureYr));
    if (laidFromCase) {
        // Must come before the grid's texts are copied below, or the store would read the years as
        // they were laid out earlier.
        SetupYearwiseDecomGrid();
        FillYearwiseDecomGrid();
    }
    // Copies of the grids' texts. The entries only point to them, so both must live until the
    // capture returns.
    TextGrid years = textsOf(fgDecomYW_);
    TextGrid heads = textsOf(fgDecomSH_);
    e.years = &years;
    // Years just laid out from the case are passed as shown although their frame is hidden, so
    // that the capture takes them.
    e.yearsShown = laidFromCase || !frameDecomYW_->isHidden();
    e.heads = &heads;
    e.headsShown = !frameDecomIYD_->isHidden();
    e.yearShown = DecomYWRow;
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name.
    ovix::StoreDecomCost(m_, f_, e, ctx_.prompter);
    // The capture works on the copy of the heads, so the copy is written back for the grid to show
    // what it left there.
    writeTexts(fgDecomSH_, heads);
    // Comes after the capture, so that what is kept for group 0 is the case as just stored, and a
    // later leave does not undo it.
    frame_->keepAsStored(0);
}

void FrmDecomCost::updateDatabase() {
    // The library is updated from the case, so the entries on screen are stored there first.
    StoreDecomCost();
    UpdateDecomCostDatabase(m_, st_, f_, ctx_.prompter, askWith(ctx_.prompter));
}

void FrmDecomCost::proceed() { ctx_.shell.showMainPage(); }

void FrmDecomCost::showHelp() { DetailFrame::showHelp(ctx_.help, st_, true); }

// ---- activation, scrolling, closing ----

void FrmDecomCost::activate() {
    // Worked out anew at each activation, because the window and the display may have changed
    // since the last one.
    placeScrollBars();
    st_.HelpContextId = kHelpContext;
}

void FrmDecomCost::placeScrollBars() {
    // Both bars are hidden first and shown again only where needed, so a bar from a smaller
    // display does not stay behind.
    hScroll_->hide();
    vScroll_->hide();
    const QSize main = ctx_.shell.mainWindowSize();
    const int winW = pixelsToTwips(width());
    const int winH = pixelsToTwips(height());
    const int mainW = pixelsToTwips(main.width());
    const int mainH = pixelsToTwips(main.height());
    // The display is compared, not the window, and an equal size needs no bar. At 15 twips to the
    // pixel a display of 1280 by 720 is 19200 by 10800 twips: wide enough, but too low, so only
    // the vertical bar appears.
    if (ctx_.screen.widthTwips() < kDesignWidthTw) {
        placeTw(hScroll_, 0, winH - kScrollBarTw - 540, mainW - kScrollBarTw - 120, kScrollBarTw);
        hScroll_->show();
        // Raised above the frames, which would otherwise cover the bar where they overlap.
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignHeightTw) {
        placeTw(vScroll_, winW - kScrollBarTw - 120, 0, kScrollBarTw, mainH - kScrollBarTw - 540);
        vScroll_->show();
        vScroll_->raise();
    }
}

void FrmDecomCost::scroll(bool horizontal, int value) {
    // Both bars shift by half the window's width, the vertical one too.
    const int s = DetailFrame::scrollShiftTw(horizontal ? *hScroll_ : *vScroll_, value, pixelsToTwips(width()));
    // Each place is worked out from the part's unscrolled position, not from where it stands now,
    // so repeated scrolling does not add up. The other direction keeps its current position.
    for (const Part& p : parts_) {
        if (horizontal)
            p.widget->move(tw(p.leftTw - s), p.widget->y());
        else
            p.widget->move(p.widget->x(), tw(p.topTw - s));
    }
}

// False means that the open cell's text was not taken; the buttons above then drop their action.
bool FrmDecomCost::commitOpenEdit() { return editor_->commit(); }

void FrmDecomCost::askToStore() {
    // When the leave does not begin, nothing is asked and nothing is put back.
    if (!frame_->beginLeave()) return;
    // Every facility asks, the storage facility too; the transport's question
    // keeps its own spelling.
    const char* category = f_ == Facility::H2T ? "Decomissioning cost" : "Decommissioning cost";
    frame_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, category, [this] { StoreDecomCost(); });
    // Must follow the question: a Yes stores first and so keeps the new values, and what is then
    // still unstored goes back to the case's earlier state.
    frame_->putBackUnstored();
}

void FrmDecomCost::unload() {
    // The question comes before the frame is left, as it may still store from the widgets.
    askToStore();
    frame_->leave();
}

bool FrmDecomCost::prepare(const DetailRequest& r) {
    // A request for another screen or view is turned down before anything is touched, and false
    // tells the caller so.
    if (r.screen != ScreenName::DecomCost || r.view != DetailView::YearwiseDecom) return false;
    // Set up first, then filled: the filling needs the rows that the setup lays out. The
    // constructor and StoreDecomCost keep the same order.
    SetupYearwiseDecomGrid();
    FillYearwiseDecomGrid();
    return true;
}

}  // namespace ovix
