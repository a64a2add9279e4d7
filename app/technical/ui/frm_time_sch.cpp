/*
 * Shows and edits the time schedule of the case: a start year and seven periods are typed, four
 * later event years are worked out from them, and a refurbishment frame holds the years of
 * refurbishment. The constructor builds the widgets, fills them from the case model and only then
 * derives the years, because the derivation reads the grids and not the model. A typed value
 * passes from the floating editor through a check into its grid and marks the schedule as changed;
 * the case itself takes the figures when a store gathers the grids' texts and hands them to the
 * capture routines. Two hydrogen panels share the screen, each with its own change group, and
 * leaving the screen offers to store what was changed.
 */
#include "technical/ui/frm_time_sch.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/main_page_hooks.h"
#include "screens/detail_frame.h"
#include "screens/store_prompts.h"
#include "technical/time_sch_capture.h"
#include "technical/ui/time_sch_refurb.h"

namespace ovix {

namespace {

// The scroll bars appear when the screen is smaller than this design size. At 15 twips to a pixel
// it is 1024 by 768 pixels.
constexpr int kDesignScreenWidthTw = 15360;
constexpr int kDesignScreenHeightTw = 11520;
constexpr int kScrollBarMargin = 120;
constexpr int kScrollBarBottomMargin = 540;
// The periods stand right of the refurbishment frame, as wide as its row of
// year boxes.
constexpr int kPeriodFrameLeftTw = 120 + kRefurbFrameWidthTw + 120;

// Event-year grid: row 2 holds the years, column 1 the start year.
constexpr int kYearRow = 2;
// This is the one event-year cell that takes input; columns 2 to 5 of the same row are derived.
constexpr int kStartCol = 1;
// Period grid: rows 1 to 7 of column 1.
constexpr int kPeriodCol = 1;
// Rows 1 to 4 (construction, operation, cooling, de-commissioning) feed the event years. Rows 5 to
// 7 are kept and stored but move no year.
constexpr int kPeriodRows = 7;

constexpr const char* kLimitTitle = "Warning message .....";

const QColor kDarkBlue(0, 0, 128);
const QColor kLightMagenta(255, 0, 255);

// Indexed by grid row, so entry 0 is the heading and entry 1 the first period. The same texts name
// the period in refusal messages. The order must match the array in FillPeriodGrid and the rows
// that CalcEventYears and acceptPeriod read by number; moving a caption alone would label the
// wrong figure.
constexpr std::array<const char*, kPeriodRows + 1> kPeriodCaptions{
    "Event",           "Construction",  "Operation",          "Cooling before de-commissioning",
    "De-commissioning", "Refurbishment", "Spent fuel cooling", "Waste cooling"};

// Gives the box its parent, which owns it, but no place: the caller must still set its geometry.
QGroupBox* frameBox(QWidget* parent, const char* name, const QString& caption, const QColor& color) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(%1, %2, %3); font: bold italic; }")
                         .arg(color.red())
                         .arg(color.green())
                         .arg(color.blue()));
    return f;
}

// Places are in twips relative to the parent. With points left at 0 the button keeps the font it
// has by default.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
                        double points = 0) {
    auto* b = new WrapButton(caption, parent);
    b->setObjectName(name);
    placeTw(b, l, t, w, h);
    if (points > 0) {
        QFont f = b->font();
        f.setPointSizeF(points);
        b->setFont(f);
    }
    return b;
}

}  // namespace

// The change groups are registered before the layout, and the grids are filled before
// CalcEventYears. Reversing the latter would derive the years from empty cells.
FrmTimeSchOVIX::FrmTimeSchOVIX(ScreenContext& ctx) : ctx_(ctx), m_(ctx.model), st_(ctx.state) {
    setObjectName(QLatin1String(kTimeScheduleForm));
    setWindowTitle(QStringLiteral("Time schedule for nuclear hydrogen generation"));
    frame_ = new DetailFrame(this, ctx_.shell);
    // Groups are numbered in the order they are added: 0 is the case-wide schedule, 1 the Z2IZ
    // panel, 2 the H2T panel. markNotStored, askToStore and the captureWithin calls below use
    // these numbers. Each function returns a reference, so the frame works on the case's own flag
    // and not on a copy.
    frame_->addGroup([this]() -> bool& { return m_.stored.Chronology; });
    frame_->addGroup([this]() -> bool& { return m_.stored[Facility::Z2IZ].TimeSch; });
    frame_->addGroup([this]() -> bool& { return m_.stored[Facility::H2T].TimeSch; });
    layOut();

    // Loading: the menu entry is hidden while the screen is loaded; the
    // grids laid out and filled from the case-wide schedule; the refurbishment
    // frame filled; the NPP panel chosen and the plant selector hidden.
    frame_->hideMenuEntries({"mnuTS"});
    // Both grids need their rows and columns before any text is put into them, so the layouts come
    // before the fills.
    LayoutPeriodGrid();
    LayoutEventYearGrid();
    FillPeriodGrid();
    fgTS_->setCellText(kYearRow, kStartCol, ordinaryText(m_.schedule.StartConstYr));
    CalcEventYears();
    // The box opens on the choice the case holds, or recognises it in the
    // case's years (its own operation's every year); any other listing,
    // even one as long, opens listed, so a look and a store with nothing
    // typed keep it as it was.
    TimeSchedule& cw = m_.schedule;
    // The schedule is held by reference, so a recognised choice is written into the case here,
    // before the frame is filled from it. A choice already true stays true without the years being
    // examined.
    cw.EveryYearChosen = cw.EveryYearChosen || HoldsEveryYear(cw);
    frameTR_->fill(cw.NRefurb, ListedRefurbishments(cw), cw.EveryYearChosen);
    PlaceEventMarks();
    optPlant_[0]->setChecked(true);
    selectNPPPanel();
    frameGroup_->hide();
    cmdGoNext_[0]->setText(QStringLiteral("Go back to main page"));
    // Ties each refurbishment frame to its change group; the numbers must follow the order of the
    // addGroup calls above.
    frame_->captureWithin(frameTR_, 0);
    frame_->captureWithin(z2iz_.frameTR, 1);
    frame_->captureWithin(h2t_.frameTR, 2);
}

// The buttons, frames, grids and editor are given Qt parents within this screen, so Qt deletes
// them with it.
FrmTimeSchOVIX::~FrmTimeSchOVIX() = default;

// ---- layout ----

void FrmTimeSchOVIX::layOut() {
    cmdHelp_ = pushButton(this, QStringLiteral("cmdHlpTSDet"), QStringLiteral("Help (?)"), 120, 240, 1215, 540);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });
    layOutEventFrame();
    layOutPeriodFrame();
    layOutRefurbFrame();
    layOutButtons();
    layOutPlantSelector();
    layOutH2Panel(z2iz_);
    layOutH2Panel(h2t_);
    layOutTimeLine();

    CellEditorNames names;
    names.textBox = QStringLiteral("TxtEdit");
    editor_ = new CellEditor(this, names);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool) { editAccepted(text); });

    // The design places from which scrolling computes each position. They repeat the places given
    // when the parts were laid out, so a part moved there must be changed here too, or the first
    // scroll would make it jump. A part left out of this list stays put when the bars move.
    parts_ = {{cmdHelp_, 120, 240},     {frameTS_, 120, 960},       {frameTR_, 120, 3480},
              {frameTP_, kPeriodFrameLeftTw, 960},    {frameProceed_, 4800, 9600}, {cmdStore_, 120, 9600},
              {cmdUpDB_, 2040, 9600}};
    layOutScrollBars();
}

void FrmTimeSchOVIX::layOutEventFrame() {
    frameTS_ = frameBox(this, "FrameTSNPP", QStringLiteral("Time Schedule details for all plants and facilities"),
                        kDarkBlue);
    placeTw(frameTS_, 120, 960, 7335, 2415);
    fgTS_ = new CellGrid(QStringLiteral("FGTSNPP"), frameTS_);
    placeTw(fgTS_, 120, 360, 7075, 1900);
    connect(fgTS_, &CellGrid::gridClicked, this, [this](int r, int c) { gridClicked(fgTS_, frameTS_, r, c); });
    // Enter opens the editor through the same route as a click and then gives it the keyboard, so
    // a cell can be edited without the mouse.
    connect(fgTS_, &CellGrid::enterPressed, this, [this](int r, int c) {
        gridClicked(fgTS_, frameTS_, r, c);
        editor_->takeFocus();
    });
}

void FrmTimeSchOVIX::layOutPeriodFrame() {
    frameTP_ = frameBox(this, "FrameTPNPP",
                        QStringLiteral("Time periods of various events of various plants and facilities"), kDarkBlue);
    placeTw(frameTP_, kPeriodFrameLeftTw, 960, 6615, 3750);
    fgTP_ = new CellGrid(QStringLiteral("FGTPNPP"), frameTP_);
    placeTw(fgTP_, 120, 360, 6375, 3270);
    connect(fgTP_, &CellGrid::gridClicked, this, [this](int r, int c) { gridClicked(fgTP_, frameTP_, r, c); });
    connect(fgTP_, &CellGrid::enterPressed, this, [this](int r, int c) {
        gridClicked(fgTP_, frameTP_, r, c);
        editor_->takeFocus();
    });
}

void FrmTimeSchOVIX::layOutRefurbFrame() {
    // The setup is filled field by field and then moved into the frame, so it must not be read
    // after the frame is made.
    RefurbFrame::Setup s;
    s.name = QStringLiteral("FrameTRNPP");
    s.caption = QStringLiteral("Time Schedule of Refurbishment");
    s.suffix = QStringLiteral("NPP");
    s.countCaption = QStringLiteral("Number of refurbishments during operating period");
    s.countLabelLeftTw = 3180;
    s.countLabelTopTw = 360;
    s.countLabelWidthTw = 2340;
    s.countLabelHeightTw = 495;
    s.countBoxLeftTw = 5520;
    s.countBoxTopTw = 480;
    s.buttonsLeftTw = 6060;
    s.addTopTw = 360;
    s.removeTopTw = 660;
    s.buttonWidthTw = 1220;
    s.yearTopTw = kYearBoxTopTw;
    s.everyYearBox = true;
    s.growsWithRows = true;
    // These functions run when the frame asks, so they see the case as it is then. Both read the
    // stored operating period: a new one typed into the period grid counts only once it is stored.
    s.maxCount = [this] { return MaxRefurbCount(m_[Facility::NPP].ts.OperPeriod); };
    // One refurbishment a year with one year fewer than the operating period: 40 years of
    // operation give 39.
    s.everyYearCount = [this] { return m_.schedule.OperPeriod - 1; };
    s.markNotStored = [this] { markNotStored(); };
    frameTR_ = new RefurbFrame(this, std::move(s), ctx_.prompter);
    frameTR_->placeAtTw(120, 3480);
}

void FrmTimeSchOVIX::layOutButtons() {
    cmdStore_ = pushButton(this, QStringLiteral("CmdStore_TSNPP"), QStringLiteral("Store Time Schedule"), 120, 9600,
                           1815, 615, 9.75);
    cmdUpDB_ = pushButton(this, QStringLiteral("CmdUpDB_TSNPP"), QStringLiteral("Update Time Schedule Database"),
                          2040, 9600, 2535, 615, 9.75);
    // An entry still open in the editor is committed first, since the store reads the grids and
    // would otherwise miss it. If the entry is refused, nothing is stored. The other buttons below
    // that store or leave keep the same order.
    connect(cmdStore_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreTimeSchFormNPP(); });
    connect(cmdUpDB_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateDatabase(Facility::NPP); });

    frameProceed_ = new QFrame(this);
    frameProceed_->setObjectName(QStringLiteral("FrameProceed"));
    frameProceed_->setAutoFillBackground(true);
    frameProceed_->setBackgroundRole(QPalette::Highlight);
    placeTw(frameProceed_, 4800, 9600, 7815, 615);
    frameHide_ = new QFrame(this);
    frameHide_->setObjectName(QStringLiteral("Framehide"));
    placeTw(frameHide_, 0, 0, 7815, 615);
    // The buttons made below are children of this frame, so none of them is seen until the frame
    // is shown.
    frameHide_->hide();
    // The three pairs lie on the same spot. The index is captured by value because the click comes
    // long after the loop has ended.
    for (int i = 0; i < 3; ++i) {
        cmdGoNext_[static_cast<std::size_t>(i)] =
            pushButton(frameHide_, arrayName(QStringLiteral("CmdGoNext"), i),
                       QStringLiteral("   Proceed to next step       (Go to main page)"), 60, 60, 7215, 495, 12);
        // The arrow glyph of the designed symbol font.
        cmdGoNextSymbol_[static_cast<std::size_t>(i)] = pushButton(
            frameHide_, arrayName(QStringLiteral("CmdGoNextSymbol"), i), QString(QChar(0x25BA)), 7275, 60, 495, 495, 14);
        connect(cmdGoNext_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { if (commitOpenEdit()) goNext(i); });
        connect(cmdGoNextSymbol_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { if (commitOpenEdit()) goNextSymbol(i); });
    }
}

void FrmTimeSchOVIX::layOutScrollBars() {
    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollParts(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
    placeTw(hScroll_, 0, 0, 1215, kScrollBarThicknessTw);
    placeTw(vScroll_, 0, 0, kScrollBarThicknessTw, 975);
}

// ---- grids ----

void FrmTimeSchOVIX::LayoutPeriodGrid() {
    CellGrid* g = fgTP_;
    g->setRows(kPeriodRows + 1);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightTw(0, 640);
    for (int r = 1; r <= kPeriodRows; ++r) g->setRowHeightTw(r, 360);
    // The widths must add up to the grid's 6375 less 110: 5130 for the captions leaves 1135 for
    // the periods.
    g->setColWidthTw(0, 5130);
    // The period column takes the rest of the grid's width.
    g->setColWidthTw(1, 6375 - 5130 - 110);
    for (int r = 0; r <= kPeriodRows; ++r) g->setCellText(r, 0, kPeriodCaptions[static_cast<std::size_t>(r)]);
    g->setCellText(0, 1, "Period (Yrs.)");
    for (int c = 0; c < 2; ++c) {
        g->setCellFontSize(0, c, 12);
        g->setCellFontBold(0, c, true);
    }
    g->setColAlignment(kPeriodCol, Qt::AlignCenter);
    // The height follows the rows: 640 for the heading and 7 times 360 make 3160, so the grid is
    // 3270 high and its frame 3750. These match the sizes given when the frame was first laid out,
    // and a change to the row heights carries through to both.
    const int gridHeight = 110 + g->sumRowHeightsTw();
    placeTw(g, 120, 360, 6375, gridHeight);
    placeTw(frameTP_, kPeriodFrameLeftTw, 960, 6615, gridHeight + 480);
}

// The columns take 1280 plus 5 times 1130, which is 6930 of the grid's 7075, and the rows 1800 of
// its 1900, so a wider column or a higher row soon outgrows the grid.
void FrmTimeSchOVIX::LayoutEventYearGrid() {
    CellGrid* g = fgTS_;
    g->setRows(3);
    g->setCols(6);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightTw(0, 960);
    g->setRowHeightTw(1, 420);
    g->setRowHeightTw(2, 420);
    g->setColWidthTw(0, 1280);
    // The five year columns share the grid's width, so the 12-point years
    // and captions read in full.
    for (int c = 1; c <= 5; ++c) g->setColWidthTw(c, 1130);
    // The spaces after the hyphens let a long word break across lines in its narrow column.
    const std::array<const char*, 6> heads{"Event", "Start of Const- ruction", "Start of Operation",
                                           "End of Operation", "Start of De-commi- ssioning", "Site closure"};
    for (int c = 0; c <= 5; ++c) g->setCellText(0, c, heads[static_cast<std::size_t>(c)]);
    g->setCellText(1, 0, "Event ID");
    g->setCellText(2, 0, "Year");
    for (int r = 0; r <= 2; ++r) {
        g->setCellFontSize(r, 0, 12);
        g->setCellFontBold(r, 0, true);
    }
    for (int c = 1; c <= 5; ++c) {
        g->setCellText(1, c, std::to_string(c));
        g->setCellFontSize(1, c, 12);
        g->setCellFontBold(1, c, true);
        g->setCellAlignment(1, c, Qt::AlignCenter);
        g->setCellForeColor(1, c, kLightMagenta);
        g->setCellBackColor(1, c, CellGrid::derivedColor());
        g->setCellFontSize(kYearRow, c, 12);
        g->setCellAlignment(kYearRow, c, Qt::AlignCenter);
        // White marks the cell that can be typed into; the derived colour tells the user that a
        // year is worked out. This must agree with the cells gridClicked opens.
        g->setCellBackColor(kYearRow, c, c == kStartCol ? QColor(Qt::white) : CellGrid::derivedColor());
    }
}

// Grid row r takes entry r - 1, so the array keeps the order of the captions. The event years are
// not touched here; a caller that changes rows 1 to 4 must run CalcEventYears afterwards.
void FrmTimeSchOVIX::FillPeriodGrid() {
    const TimeSchedule& cw = m_.schedule;
    const std::array<std::int32_t, kPeriodRows> periods{cw.ConstPeriod, cw.OperPeriod,          cw.CoolBeforeDecomPeriod,
                                                        cw.DecomPeriod, cw.RefurbPeriod,        cw.SpentFuelCoolPeriod,
                                                        cw.WasteCoolPeriod};
    for (int r = 1; r <= kPeriodRows; ++r)
        fgTP_->setCellText(r, kPeriodCol, ordinaryText(periods[static_cast<std::size_t>(r - 1)]));
}

// Works from what the grids show, stored or not, so the years follow each accepted entry at once.
void FrmTimeSchOVIX::CalcEventYears() {
    auto period = [this](int row) { return leadingNumber(fgTP_->cellString(row, kPeriodCol)); };
    const double typed = leadingNumber(fgTS_->cellString(kYearRow, kStartCol));
    const double s = EffectiveStartYear(typed, ctx_.clock.currentYear());
    // The start year is written back only when the effective year differs from the one shown, so
    // the grid never shows a start that the later years were not derived from.
    if (s != typed) fgTS_->setCellText(kYearRow, kStartCol, ordinaryText(s));
    const auto years = DerivedEventYearTexts(s, period(1), period(2), period(3), period(4));
    // Entry 0 belongs to column 2, the start of operation, and entry 3 to column 5, the site
    // closure.
    for (int c = 2; c <= 5; ++c) fgTS_->setCellText(kYearRow, c, years[static_cast<std::size_t>(c - 2)]);
}

// ---- editing ----

void FrmTimeSchOVIX::gridClicked(CellGrid* grid, QWidget* frame, int row, int col) {
    // Opens on row 2, column 1 of the event years and on rows 1 to 7, column 1 of the periods.
    // Headings, captions and derived years ignore the click.
    const bool opens = grid == fgTS_ ? (row > 1 && col == kStartCol) : (row > 0 && col == kPeriodCol);
    if (!opens) return;  // an open editor stays where it is
    // The cell is remembered before the editor opens, because the acceptance writes to this row
    // and column and not to the grid's current cell.
    tsGridRow_ = row;
    tsGridCol_ = col;
    editor_->openOverCell(frame, grid, row, col, EditorButtons::Left);
}

void FrmTimeSchOVIX::editAccepted(const QString& text) {
    // The grid is the one whose frame holds the editor; the cell is the one
    // it was opened over, wherever the grid's current cell has moved since.
    bool accepted = true;
    // The remembered row and column mean different things in the two grids, so the editor's frame
    // decides which check applies.
    if (editor_->frame() == frameTS_)
        accepted = acceptStartYear(text);
    else if (editor_->frame() == frameTP_)
        accepted = acceptPeriod(tsGridRow_, text);
    // A refused entry has changed no cell, so it must not set the schedule as changed.
    if (accepted) markNotStored();
}

// Returns false, with the grid untouched, when the text is not an acceptable whole number; the
// user is told why.
bool FrmTimeSchOVIX::acceptStartYear(const QString& text) {
    const EntryCheck c = checkNumericEntry(text.toStdString(), EntryKind::Whole, "Start of construction");
    if (!c.accepted()) {
        editor_->refuse();
        ctx_.prompter.message(c.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    }
    // The text goes into the grid first, since CalcEventYears reads the start year from there and
    // may replace it with the effective one.
    fgTS_->setCellText(tsGridRow_, tsGridCol_, text);
    fgTS_->setCurrent(tsGridRow_, tsGridCol_);
    // The later years follow the start year the grid shows.
    CalcEventYears();
    return true;
}

// Checks the entry twice, first by itself and then together with the other periods, and writes to
// the grid only when both pass. A refusal therefore leaves the old period and the old years
// standing.
bool FrmTimeSchOVIX::acceptPeriod(int row, const QString& text) {
    if (row < 1 || row > kPeriodRows) return false;
    const char* what = kPeriodCaptions[static_cast<std::size_t>(row)];
    // Nothing is built or run for a construction or an operating period of 0.
    const EntryKind kind = row <= 2 ? EntryKind::WholeAtLeastOne : EntryKind::WholeNonNegative;
    const EntryCheck c = checkNumericEntry(text.toStdString(), kind, what);
    if (!c.accepted()) {
        editor_->refuse();
        ctx_.prompter.message(c.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    }
    // Periods the year tables cannot hold are refused now, as the store
    // would refuse them, so the grid never shows them.
    std::array<double, 4> p{};
    // Builds the four periods as they would stand after the entry. If 5 is typed in row 3, the
    // third figure is 5 and the other three come from the grid. For rows 5 to 7 no figure is
    // replaced, so the periods shown are checked as they are.
    for (int r = 1; r <= 4; ++r)
        p[static_cast<std::size_t>(r - 1)] =
            roundHalfEven(r == row ? *c.value : leadingNumber(fgTP_->cellString(r, kPeriodCol)));
    // Tells the check which period was typed. Rows 1, 2 and 5 to 7 all go as the operating case.
    const PeriodTyped typed =
        row == 3 ? PeriodTyped::Cooling : row == 4 ? PeriodTyped::Decommissioning : PeriodTyped::Operating;
    if (const auto problem = SchedulePeriodProblem(p[0], p[1], p[2], p[3], typed)) {
        editor_->refuse();
        ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::None, kLimitTitle);
        return false;
    }
    fgTP_->setCellText(row, kPeriodCol, text);
    // Must follow the write above, because the years are derived from the grid's text.
    CalcEventYears();
    fgTP_->setCurrent(row, kPeriodCol);
    return true;
}

// Group 0 is the case-wide schedule. Grid entries arrive here through editAccepted, and the
// refurbishment frame through the function given in its setup.
void FrmTimeSchOVIX::markNotStored() { frame_->markChanged(0); }

// ---- store ----

ScheduleTexts FrmTimeSchOVIX::nppTexts() {
    ScheduleTexts t;
    for (int c = 1; c <= 5; ++c) t.years[static_cast<std::size_t>(c - 1)] = fgTS_->cellString(kYearRow, c);
    for (int r = 1; r <= kPeriodRows; ++r) t.periods.push_back(fgTP_->cellString(r, kPeriodCol));
    t.everyYear = frameTR_->everyYear();
    t.count = frameTR_->countText().toStdString();
    t.refurbYears = frameTR_->yearTexts();
    return t;
}

bool FrmTimeSchOVIX::StoreTimeSchFormNPP() {
    const ScheduleTexts t = nppTexts();
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // arguments, and not the capture routine.
    const bool stored = ovix::StoreTimeSchFormNPP(t, m_, ctx_.prompter);
    // The readers leave the grids on the last cell they read.
    fgTS_->setCurrent(kYearRow, 5);
    fgTP_->setCurrent(kPeriodRows, kPeriodCol);
    // The boxes show the years the case now holds: the every-year years of
    // the operation read, under a ticked box, are the years its clearing
    // shows, and a second store with nothing typed changes nothing.
    if (stored) {
        const std::vector<int> held = ListedRefurbishments(m_.schedule);
        // Compares the count and then each year held with the texts read before the store, and
        // stops at the first difference. With two years held, a count of 2 and the same two years
        // in the boxes leave the frame alone; one year changed by the store, or a missing box,
        // fills it again.
        bool same = t.count == ordinaryText(m_.schedule.NRefurb);
        for (std::size_t i = 0; same && i < held.size(); ++i)
            same = i < t.refurbYears.size() && t.refurbYears[i] == ordinaryText(held[i]);
        if (!same) frameTR_->showListing(m_.schedule.NRefurb, held);
    }
    return stored;
}

// Captures the same texts through the library's routine. Unlike the plain store it does not refill
// the refurbishment boxes.
bool FrmTimeSchOVIX::StoreTimeSchFormNPPLib() {
    const ScheduleTexts t = nppTexts();
    const bool stored = ovix::StoreTimeSchFormNPPLib(t, m_, ctx_.prompter);
    fgTS_->setCurrent(kYearRow, 5);
    fgTP_->setCurrent(kPeriodRows, kPeriodCol);
    return stored;
}

// Chooses how the facility's figures are captured and passes that as a function, so the update
// routine decides whether and when it runs. The facility is captured by value and the panel looked
// up when the function is called.
void FrmTimeSchOVIX::updateDatabase(Facility f) {
    std::function<bool()> capture;
    if (f == Facility::NPP)
        capture = [this] { return StoreTimeSchFormNPPLib(); };
    else
        capture = [this, f] { return storeH2Panel(f == Facility::Z2IZ ? z2iz_ : h2t_); };
    UpdateTimeSchDatabase(m_, st_, f, ctx_.prompter, askWith(ctx_.prompter, MsgIcon::Warning), capture);
}

// ---- leaving ----

void FrmTimeSchOVIX::askToStore() {
    // The frame decides whether leaving may begin; when it says no, no question is asked.
    if (!frame_->beginLeave()) return;
    frame_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, "Time schedule", [this] { StoreTimeSchFormNPP(); });
    // A hydrogen facility's panel is asked about when it was changed here.
    for (H2Panel* p : {&z2iz_, &h2t_}) {
        // Panel order and group number must match the addGroup calls in the constructor.
        const int group = p == &z2iz_ ? 1 : 2;
        if (frame_->changed(group))
            frame_->askToStore(group, ctx_.prompter, st_, std::string(tag(p->facility)), "Time schedule",
                               [this, p] { storeH2Panel(*p); });
    }
}

// Returns false when the open entry was refused, which the buttons take as a sign to stop.
bool FrmTimeSchOVIX::commitOpenEdit() { return editor_->commit(); }

// The frame is told of the leaving first, and the questions about unstored changes come after.
void FrmTimeSchOVIX::unload() {
    frame_->leave();
    askToStore();
}

void FrmTimeSchOVIX::goNext(int) { ctx_.shell.showMainPage(); }

// The arrows count from 0 and the facility codes from 1, so arrow 0 asks for code 1. A number
// without a code does nothing.
void FrmTimeSchOVIX::goNextSymbol(int member) {
    const auto code = codeFromInt(member + 1);
    if (!code) return;
    // The code and its tag describe one facility and are set together, before the cost screen
    // opens and can read them.
    st_.CurFacility = *code;
    st_.CurFacilityTag = std::string(tag(fromCode(*code)));
    ctx_.shell.openScreen(ScreenName::CostGen);
}

// ---- activation, scrolling, help ----

void FrmTimeSchOVIX::activate() {
    placeScrollBars();
    st_.HelpContextId = kTimeSchHelpContext;
}

// Hides both bars and then shows those that are needed. The need is judged by the size of the
// whole screen, but the places come from this window's own size.
void FrmTimeSchOVIX::placeScrollBars() {
    hScroll_->hide();
    vScroll_->hide();
    const int screenW = pixelsToTwips(width());
    const int screenH = pixelsToTwips(height());
    const int hH = pixelsToTwips(hScroll_->height());
    const int vW = pixelsToTwips(vScroll_->width());
    if (ctx_.screen.widthTwips() < kDesignScreenWidthTw) {
        // The two bars meet without overlapping. With bars 255 thick in a window 12000 wide, the
        // horizontal one is 12000 - 255 - 120 = 11625 long, and the vertical one starts at 11625.
        placeTw(hScroll_, 0, screenH - hH - kScrollBarBottomMargin, screenW - vW - kScrollBarMargin, hH);
        hScroll_->show();
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignScreenHeightTw) {
        placeTw(vScroll_, screenW - vW - kScrollBarMargin, 0, vW, screenH - hH - kScrollBarBottomMargin);
        vScroll_->show();
        vScroll_->raise();
    }
}

void FrmTimeSchOVIX::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Bars that are not shown need no new place; activate sets them when the screen comes up.
    if (hScroll_->isVisible() || vScroll_->isVisible()) placeScrollBars();
}

void FrmTimeSchOVIX::scrollParts(bool horizontal, int value) {
    // Half the screen's width to the side, half its height up or down. Every
    // part goes back to where loading put it when the bar returns to 0.
    const int d = DetailFrame::scrollShiftTw(horizontal ? *hScroll_ : *vScroll_, value,
                                             pixelsToTwips(horizontal ? width() : height()));
    // One axis moves at a time and the other keeps its present place, so the two bars do not undo
    // each other. The shift is taken from the design place and not from the current one, so
    // repeated scrolling adds up no error: a part designed at 120 stands at -2880 for a shift of
    // 3000, however it got there.
    for (const Part& p : parts_) {
        const int leftTw = horizontal ? p.leftTw - d : pixelsToTwips(p.widget->x());
        const int topTw = horizontal ? pixelsToTwips(p.widget->y()) : p.topTw - d;
        // The refurbishment frame is placed through its own routine, as it was at layout, and the
        // other parts are moved directly.
        if (p.widget == frameTR_)
            frameTR_->placeAtTw(leftTw, topTw);
        else
            p.widget->move(tw(leftTw), tw(topTw));
    }
}

void FrmTimeSchOVIX::showHelp() { DetailFrame::showHelp(ctx_.help, st_, false); }

}  // namespace ovix
