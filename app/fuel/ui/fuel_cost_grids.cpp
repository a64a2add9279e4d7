// The fuel cost screen's front-end grids: the fuel types, the process heads
// of a type and the sub heads of a head.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "fuel/front_end_cost.h"
#include "fuel/fuel_capture.h"
#include "fuel/ui/frm_fuel_cost.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace controls;

namespace {

const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

// Height of a fuel type's row. layOutFrontEnd makes room for four of them: 4 * 420 + 115 = 1795
// twips.
constexpr int kTypeRowTw = 420;
// Widths as designed, the load and feed columns widened for the bold titles
// and for six-digit masses with decimals at the rows' 12 points, the room
// taken from the description and action columns.
constexpr std::array<int, kFuelTypeCols> kTypeColTw{360, 1570, 650, 650, 1260, 1260, 700, 700, 700,
                                                    700,  700, 700, 700, 700, 700, 700, 0,   1920};
// The names and the action column widened so their texts read in full.
constexpr std::array<int, 5> kHeadColTw{2100, 1080, 1080, 1440, 1080};
// Height of a ticked process head's row; an unticked one gets 0 in SetupFuelMainHeadGrid.
constexpr int kHeadRowTw = 480;
// The fuel type's action text in one line of its cell.
constexpr double kTypeActionPoints = 10;
constexpr int kSubRowTw = 540;


QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Columns plus the same 115 twips that the grid heights in these layouts add to their rows.
int gridWidthTw(const CellGrid* g) { return 115 + g->sumColWidthsTw(); }

// Makes a cell look like a button. It is still a plain cell: fuelTypeClicked and headClicked
// recognise it by its column, so the column given here must agree with the one they test.
void actionCell(CellGrid* g, int row, int col, double points) {
    g->setCellText(row, col, "Show/Edit Details");
    g->setCellBackColor(row, col, kDarkGrey);
    g->setCellForeColor(row, col, kWhite);
    g->setCellFontBold(row, col, true);
    g->setCellFontSize(row, col, points);
    g->setCellAlignment(row, col, Qt::AlignCenter);
}

}  // namespace

// ---- layout of the front-end frames ----

void FrmFuelCost::layOutFrontEnd() {
    // The grids as wide as their columns, the frame around them: the action
    // column reads in full.
    frameFTDet_ = frame(this, QStringLiteral("FrameFTDet"), QStringLiteral("Details of Nuclear Power Plant Fuel"), 120,
                        840, 15075, 3620);
    fgFTTit_ = new CellGrid(QStringLiteral("FGFTTit"), frameFTDet_);
    fgFT_ = new CellGrid(QStringLiteral("FGFT"), frameFTDet_);
    // The titles are a grid of their own above the types, and the numbers must be changed
    // together. The columns of kTypeColTw add up to 14670, plus 115 gives the width of 14785. The
    // title rows take 480 + 300 + 300 = 1080, plus 30, so from 300 they end at 1410, where the
    // type grid starts.
    placeTw(fgFTTit_, 120, 300, 14785, 1080 + 30);
    placeTw(fgFT_, 120, 1410, 14785, 4 * kTypeRowTw + 115);
    fgFTTit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgFTTit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the horizontal bar is switched off here; the height is that of four rows, so a longer
    // list has to scroll.
    fgFT_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPushButton* add = button(frameFTDet_, QStringLiteral("cmdAdd"), QStringLiteral("Add 1"), 240, 3220, 1000, 330);
    QPushButton* remove =
        button(frameFTDet_, QStringLiteral("cmdRemove"), QStringLiteral("Remove 1"), 1360, 3220, 1000, 330);
    label(frameFTDet_, QStringLiteral("lblNFT"), QStringLiteral("Number of Types of Fuels used"), 2520, 3260, 3000,
          300);
    // Mirrors the row count of the type grid: addFuelType and removeFuelType write it, and
    // SetupFuelTypeGrid takes the number of rows from it.
    txtNFT_ = textBox(frameFTDet_, QStringLiteral("TxtNFT"), 5580, 3220, 600, 330);
    showFiguresForReference(txtNFT_, EntryKind::WholeNonNegative);
    limitWholeFigures(txtNFT_, kMaxFuelTypes);
    txtNFT_->setAlignment(Qt::AlignCenter);
    connect(add, &QPushButton::clicked, this, [this] { addFuelType(); });
    connect(remove, &QPushButton::clicked, this, [this] { removeFuelType(); });
    connect(fgFT_, &CellGrid::gridClicked, this, [this](int r, int c) { fuelTypeClicked(r, c); });
    // A click on a type's number takes and closes the heads shown, and
    // opens nothing.
    connect(fgFT_, &CellGrid::fixedCellClicked, this, [this](int, int) { closeTypeDetails(); });
    // Enter goes the way of a click and then hands the keyboard to the editor.
    connect(fgFT_, &CellGrid::enterPressed, this, [this](int r, int c) {
        fuelTypeClicked(r, c);
        editor_->takeFocus();
    });

    // Carries the recovery rate and years from the load to the store; it is
    // never shown, so nobody types into its boxes and the store takes back
    // what they were filled with, unjudged (carriedBoxText).
    frameFuelGen_ = frame(this, QStringLiteral("FrameFuelGen"), QString(), 11160, 0, 5655, 975);
    label(frameFuelGen_, QStringLiteral("lblFuelChgRecoInt"),
          QStringLiteral("Interest Rate for fuel charge recovery (%)"), 60, 120, 3600, 300);
    txtFuelChgRecoInt_ = textBox(frameFuelGen_, QStringLiteral("TxtFuelChgRecoInt"), 3720, 120, 900, 300);
    label(frameFuelGen_, QStringLiteral("lblFuelRecoYrs"),
          QStringLiteral("No. of years for fuel cost recovery after fresh core loading"), 60, 480, 3600, 420);
    txtFuelRecoYrs_ = textBox(frameFuelGen_, QStringLiteral("TxtFuelRecoYrs"), 3720, 480, 900, 300);
    frameFuelGen_->hide();
}

void FrmFuelCost::layOutHeadFrames() {
    frameFMH_ = frame(this, QStringLiteral("FrameFMH"), QStringLiteral("Cost Details of Fuel Cycle for Fuel Type"),
                      240, kHeadFramesTopTw, 7335, 5055);
    // The tops given here are a start; SetupFuelMainHeadGrid moves the process frame, the grid,
    // the note and the delete button to suit the rows shown.
    cmdHideMain_ = button(frameFMH_, QStringLiteral("cmdHideMain"),
                          QStringLiteral("Hide main processes of front end of fuel cycle"), 120, 300, 3600, 480);
    cmdAddMainHead_ =
        button(frameFMH_, QStringLiteral("CmdAddMainHead"), QStringLiteral("Insert Major Head"), 3840, 300, 1500, 480);
    cmdDelMainHead_ =
        button(frameFMH_, QStringLiteral("CmdDelMainHead"), QStringLiteral("Del Major Head"), 120, 4200, 1440, 375);
    // Stays hidden until frameFMHPressed shows it.
    cmdDelMainHead_->hide();
    frameFuelProcess_ = frame(frameFMH_, QStringLiteral("FrameFuelProcess"),
                              QStringLiteral("Main Processes of front end of fuel cycle"), 120, 840, 7095, 615);
    const std::array<const char*, 4> boxes{{"Fuel Material Purchase", "Conversion", "Enrichment", "Fuel Fabrication"}};
    const std::array<int, 4> lefts{{120, 2580, 3960, 5340}};
    const std::array<int, 4> widths{{2400, 1320, 1320, 1740}};
    // Box k counts from 0 and belongs to row k + 1 of the head grid: box 2, Enrichment, folds and
    // unfolds row 3.
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        chkFCProcess_[i] = checkBox(frameFuelProcess_, arrayName(QStringLiteral("ChkFCProcess"), k),
                                    QString::fromLatin1(boxes[i]), lefts[i], 270, widths[i], 300);
        onMouseDown(chkFCProcess_[i], [this] { frame_->markChanged(0); });
        onClick(chkFCProcess_[i], [this, k] { processClicked(k); });
    }
    fgFMH_ = new CellGrid(QStringLiteral("FGFMH"), frameFMH_);
    fgFMH_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblnote_ = label(frameFMH_, QStringLiteral("lblnote"),
                     QStringLiteral("*  : Number of years activity should be completed before actual usage of fuel in "
                                    "reactor  **: Cost per kg of finished fuel"),
                     120, 4000, 7095, 495);
    lblRefYrFTC_ = label(frameFMH_, QStringLiteral("lblRefYrFTC"),
                         QStringLiteral("Reference Year of Estimation of Cost of Fuel Type:"), 120, 4560, 3600, 300);
    txtFTCRefYr_ = textBox(frameFMH_, QStringLiteral("TxtFTCRefYr"), 3720, 4560, 900, 300);
    lblEscRFTC_ = label(frameFMH_, QStringLiteral("lblEscRFTC"),
                        QStringLiteral("Escalation Rate for fuel cost of Fuel Type (%)"), 120, 4860, 3600, 300);
    txtFTCEscR_ = textBox(frameFMH_, QStringLiteral("TxtFTCEscR"), 3720, 4860, 900, 300);
    txtaf_ = textBox(frameFMH_, QStringLiteral("Txtaf"), 4680, 4860, 600, 300);
    connect(fgFMH_, &CellGrid::gridClicked, this, [this](int r, int c) { headClicked(r, c); });
    // A click on the title row takes and closes the sub heads shown.
    connect(fgFMH_, &CellGrid::fixedCellClicked, this, [this](int r, int c) { headClicked(r, c); });
    connect(fgFMH_, &CellGrid::enterPressed, this, [this](int r, int c) {
        headClicked(r, c);
        editor_->takeFocus();
    });
    connect(cmdHideMain_, &QPushButton::clicked, this, [this] {
        // The sub head entry comes first, as it belongs to the head being closed. If either entry
        // is refused, the rest is skipped and both frames stay open with their figures.
        if (takeOpenEntryIn(frameFSH_) && takeOpenEntryIn(frameFMH_)) hideMainHeads();
    });
    connect(cmdAddMainHead_, &QPushButton::clicked, this, [this] { insertMajorHead(); });
    connect(cmdDelMainHead_, &QPushButton::clicked, this, [this] { deleteMajorHead(); });
    onMouseDown(frameFMH_, [this] { frameFMHPressed(); });

    frameFSH_ = frame(this, QStringLiteral("FrameFSH"), QStringLiteral("Additional Cost Break-up Fuel Type (Sub-Heads)"),
                      7680, kHeadFramesTopTw, 4935, 4575);
    cmdHideSub_ = button(frameFSH_, QStringLiteral("CmdHideSub"), QStringLiteral("Hide/Close Sub Head Details"), 120,
                         300, 2280, 480);
    cmdAddSubHead_ =
        button(frameFSH_, QStringLiteral("CmdAddSubHead"), QStringLiteral("Insert Sub Head"), 2460, 300, 1140, 480);
    cmdDelSubHead_ =
        button(frameFSH_, QStringLiteral("CmdDelSubHead"), QStringLiteral("Del Sub Head"), 3660, 300, 1140, 480);
    cmdDelSubHead_->hide();
    fgFSH_ = new CellGrid(QStringLiteral("FGFSH"), frameFSH_);
    fgFSH_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(fgFSH_, &CellGrid::gridClicked, this, [this](int r, int c) { subHeadClicked(r, c); });
    connect(fgFSH_, &CellGrid::enterPressed, this, [this](int r, int c) {
        subHeadClicked(r, c);
        editor_->takeFocus();
    });
    connect(cmdHideSub_, &QPushButton::clicked, this, [this] {
        // A refused entry keeps the sub heads open.
        if (takeOpenEntryIn(frameFSH_)) hideSubHeads();
    });
    connect(cmdAddSubHead_, &QPushButton::clicked, this, [this] { insertSubHead(); });
    connect(cmdDelSubHead_, &QPushButton::clicked, this, [this] { deleteSubHead(); });
    onMouseDown(frameFSH_, [this] { frameFSHPressed(); });

    // The name box of the insert buttons: never shown, as a fuel type keeps
    // only its process heads and their fixed sub heads.
    txtAddMainHead_ = textBox(frameFMH_, QStringLiteral("TxtAddMainHead"), 0, 0, 1000, 330);
    cmdOK_ = button(frameFMH_, QStringLiteral("CmdOK"), QString(QChar(0x2714)), 0, 0, 330, 330);
    cmdCross_ = button(frameFMH_, QStringLiteral("cmdCross"), QStringLiteral("X"), 0, 0, 330, 330);
    closeNameBox();
}

// ---- fuel types ----

void FrmFuelCost::SetupFuelTypeTitleGrid() {
    // Three title rows show; the fourth has height 0. Each cell under a span gets the text of the
    // span, and the spans are then laid over equal neighbours. "Period of Usage", for one, is
    // written to columns 2 and 3 and joined by a span of one row and two columns.
    CellGrid* g = fgFTTit_;
    g->setRows(4);
    g->setCols(kFuelTypeCols);
    g->setFixedRows(3);
    g->setFixedCols(1);
    for (int c = 0; c < kFuelTypeCols; ++c) g->setColWidthTw(c, kTypeColTw[static_cast<std::size_t>(c)]);
    // The first title row takes two lines of the spanned titles.
    g->setRowHeightTw(0, 480);
    g->setRowHeightTw(1, 300);
    g->setRowHeightTw(2, 300);
    g->setRowHeightTw(3, 0);
    const std::string cur = m_.currency.SelectedCurrency;
    auto put = [&](int r, int c, const std::string& text) {
        g->setCellText(r, c, text);
        g->setCellAlignment(r, c, c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    };
    for (int r = 0; r < 3; ++r) {
        put(r, 0, "TY");
        put(r, 1, "Fuel Description");
        put(r, 17, " ");
    }
    put(0, 2, "Period of Usage");
    put(0, 3, "Period of Usage");
    for (int r = 1; r < 3; ++r) {
        put(r, 2, "From Year");
        put(r, 3, "To Year");
    }
    for (int r = 0; r < 2; ++r) {
        put(r, 4, "Initial inventory");
        put(r, 5, "Annual Feed");
        put(r, 16, "Cost of Fuel");
    }
    put(2, 4, "(kg)");
    put(2, 5, "(kg)");
    put(2, 16, "(" + cur + "/kg)");
    const std::array<const char*, 5> mats{{"NU/LEU", "U233", "DepU", "Pu", "Th"}};
    for (int i = 0; i < 5; ++i) {
        // Material i takes column 6 + i for fresh fuel and 11 + i for spent fuel, so Pu, with i =
        // 3, stands in columns 9 and 14. writeTypeRow must place its figures in the same columns.
        put(0, 6 + i, "Fresh fuel composition");
        put(0, 11 + i, "Spent fuel composition");
        put(1, 6 + i, mats[static_cast<std::size_t>(i)]);
        put(1, 11 + i, mats[static_cast<std::size_t>(i)]);
        put(2, 6 + i, "(Weight %)");
        put(2, 11 + i, "(Weight %)");
    }
    g->setCellText(3, 17, "Show/Edit Details");
    // Equal neighbouring titles show as one cell.
    g->clearSpans();
    g->setSpan(0, 0, 3, 1);
    g->setSpan(0, 1, 3, 1);
    g->setSpan(0, 2, 1, 2);
    g->setSpan(1, 2, 2, 1);
    g->setSpan(1, 3, 2, 1);
    g->setSpan(0, 4, 2, 1);
    g->setSpan(0, 5, 2, 1);
    g->setSpan(0, 6, 1, 5);
    g->setSpan(2, 6, 1, 5);
    g->setSpan(0, 11, 1, 5);
    g->setSpan(2, 11, 1, 5);
    g->setSpan(0, 16, 2, 1);
    g->setSpan(0, 17, 3, 1);
    for (int r = 0; r < 2; ++r)
        for (int c : {0, 1, 4, 5, 16, 17}) g->setCellFontBold(r, c, true);
    for (int c : {2, 6, 11}) g->setCellFontBold(0, c, true);
    g->setWordWrap(true);
}

// The grid has no title row, so row r holds fuel type r + 1. The row count comes from the text of
// the count box, which must therefore be filled beforehand; it is held between 0 and
// kMaxFuelTypes. The figures are left to FillFuelTypeGrid.
void FrmFuelCost::SetupFuelTypeGrid() {
    CellGrid* g = fgFT_;
    const int rows = static_cast<int>(leadingNumber(s(txtNFT_->text())));
    g->setRows(std::clamp(rows, 0, kMaxFuelTypes));
    g->setCols(kFuelTypeCols);
    g->setFixedRows(0);
    g->setFixedCols(1);
    g->setWordWrap(true);
    for (int c = 0; c < kFuelTypeCols; ++c) g->setColWidthTw(c, kTypeColTw[static_cast<std::size_t>(c)]);
    for (int r = 0; r < g->rows(); ++r) {
        g->setRowHeightTw(r, kTypeRowTw);
        actionCell(g, r, kFuelTypeActionCol, kTypeActionPoints);
    }
}

// Writes type t of the model, counted from 1, into a grid row counted from 0.
void FrmFuelCost::writeTypeRow(int row, int t) {
    const FuelCostFEData& fe = m_.fuelFE;
    CellGrid* g = fgFT_;
    g->setCellText(row, 0, std::to_string(t));
    g->setCellText(row, 1, fe.FuelTypeName[t]);
    g->setCellText(row, 2, ordinaryText(fe.FuelStartYr[t]));
    g->setCellText(row, 3, ordinaryText(fe.FuelEndYr[t]));
    g->setCellFigure(row, 4, fe.FuelInitialLoad[t]);
    g->setCellFigure(row, 5, fe.FuelAnnualFeed[t]);
    // The compositions count from 1 in the model: i = 1 to 5 goes to columns 6 to 10 for fresh
    // fuel and 11 to 15 for spent fuel.
    for (int i = 1; i <= 5; ++i) {
        g->setCellPercent(row, 5 + i, fe.FreshComp[t][i]);
        g->setCellPercent(row, 10 + i, fe.SpentComp[t][i]);
    }
    g->setCellFigure(row, kFuelTypeCostCol, fe.FuelCostPerKg[t]);
    for (int c = 0; c <= kFuelTypeCostCol; ++c) {
        g->setCellFontSize(row, c, 12);
        // Number and description keep their own alignment; the figures from column 2 on are
        // centred.
        if (c >= 2) g->setCellAlignment(row, c, Qt::AlignCenter);
    }
}

void FrmFuelCost::FillFuelTypeGrid() {
    // The model and the grid may differ while types have been added or removed and not yet stored.
    // The smaller count keeps the loop inside both; rows beyond it are left as they are.
    const int types = std::min({m_.fuelFE.NFuelTypes, fgFT_->rows(), kMaxFuelTypes});
    for (int t = 1; t <= types; ++t) writeTypeRow(t - 1, t);
}

// Adds a row to the grid alone. The model learns of the new type when StoreFuelFrontEndCost reads
// the rows, so until then nothing may look up the type's figures there.
void FrmFuelCost::addFuelType() {
    CellGrid* g = fgFT_;
    if (g->rows() < kMaxFuelTypeRows) {
        const int row = g->rows();
        g->setRows(row + 1);
        txtNFT_->setText(QString::number(g->rows()));
        g->setRowHeightTw(row, kTypeRowTw);
        g->setCellText(row, 0, std::to_string(row + 1));
        for (int c = 0; c <= kFuelTypeCostCol; ++c) g->setCellFontSize(row, c, 12);
        for (int c = 2; c <= kFuelTypeCostCol; ++c) g->setCellAlignment(row, c, Qt::AlignCenter);
        actionCell(g, row, kFuelTypeActionCol, kTypeActionPoints);
    } else {
        ctx_.prompter.message("At most " + std::to_string(kMaxFuelTypeRows) +
                                  " fuel types can be entered.\rNo fuel type is added.",
                              MsgButtons::Ok, MsgIcon::Information);
    }
    frame_->markChanged(0);
}

void FrmFuelCost::removeFuelType() {
    if (fgFT_->rows() > 0) {
        // An editor open on the last row is cancelled before the row goes; a later commit would
        // otherwise write to a row that no longer exists.
        if (editor_->isOpen() && editor_->grid() == fgFT_ && editor_->row() == fgFT_->rows() - 1) editor_->cancel();
        fgFT_->setRows(fgFT_->rows() - 1);
        // Remembers the lowest row count since the last store. With 3 types stored, one removed
        // and one added, the grid has 3 rows again but typesKept_ stays 2, so the store first cuts
        // the model to 2 types and the new third one does not inherit the removed one's figures.
        typesKept_ = std::min(typesKept_, fgFT_->rows());
        txtNFT_->setText(QString::number(fgFT_->rows()));
    }
    frame_->markChanged(0);
}

// Returns true when no entry is open in this frame, or when the open one is accepted; false means
// the commit turned it down. Callers that must not close a frame over a refused entry check the
// answer.
bool FrmFuelCost::takeOpenEntryIn(const QWidget* frame) {
    if (!editor_->isOpen() || editor_->frame() != frame) return true;
    return editor_->commit();
}

void FrmFuelCost::closeTypeDetails() {
    // An entry typed and not yet accepted is taken with its frame.
    takeOpenEntryIn(frameFSH_);
    takeOpenEntryIn(frameFMH_);
    // Sub heads are stored before main heads, under the fmhRow_ and ftRow_ they were opened for. A
    // caller must not change these two before this has run, or the figures would go to another
    // head or type.
    if (frameFSH_->isVisible()) {
        StoreFuelSubProcessRates(fmhRow_, ftRow_);
        frameFSH_->hide();
    }
    if (frameFMH_->isVisible()) {
        StoreFuelProcessCosts(ftRow_);
        frameFMH_->hide();
    }
}

// Closes the details of the earlier type first, while ftRow_ still names it, and only then takes
// over the row clicked. A click outside the rows closes them too and selects nothing.
void FrmFuelCost::fuelTypeClicked(int row, int col) {
    closeTypeDetails();
    if (row < 0 || row >= fgFT_->rows()) return;
    ftRow_ = row;
    ftCol_ = col;
    if (col == kFuelTypeActionCol) {
        // The store comes first so that a row just added exists in the model. It also runs through
        // all types and leaves the head grid filled with the last one: with 3 types and a click on
        // the first, the grid holds type 3 at this point. The fill and setup below bring back the
        // type clicked.
        StoreFuelFrontEndCost();
        FillFuelMainHeadGrid(ftRow_);
        SetupFuelMainHeadGrid(ftRow_);
        frameFMH_->show();
    } else if (col >= 1 && col < kFuelTypeCostCol) {
        // Number, cost and action columns are kept out of the editor; the entry comes back through
        // commitFuelType.
        editor_->openOverCell(frameFTDet_, fgFT_, row, col, EditorButtons::Left);
    }
}

// ---- process heads ----

void FrmFuelCost::FillFuelMainHeadGrid(int typeRow) {
    // The grid row counts from 0 and the model's types from 1; a type out of range leaves the grid
    // and boxes untouched.
    const int t = typeRow + 1;
    if (t < 1 || t > kMaxFuelTypes) return;
    FuelCostFEData& fe = m_.fuelFE;
    setBoxPercent(txtFTCEscR_, fe.FuelEscal[t]);
    setBoxValue(txtFTCRefYr_, fe.FuelRefYr[t], q(ordinaryText(fe.FuelRefYr[t])));
    // A fill that also writes to the model: the head count is set to the process heads, and the
    // store's loop over the heads relies on it.
    fe.FuelNMainHeads[t] = kFuelProcessHeads;
    const bool was = filling_;
    // Ticking a box from here must not count as an edit, and processClicked marks nothing while
    // this is set. The former value is put back instead of false, so a fill running inside a
    // larger one does not end the larger one's protection.
    filling_ = true;
    for (int k = 0; k < kFuelProcessHeads; ++k)
        chkFCProcess_[static_cast<std::size_t>(k)]->setChecked(fe.FuelProcessSelected(t, k) == 1);
    filling_ = was;
    CellGrid* g = fgFMH_;
    g->setRows(kFuelProcessHeads + 1);
    g->setCols(5);
    for (int h = 1; h <= kFuelProcessHeads; ++h) {
        g->setCellText(h, 0, fuelProcessHeadName(h));
        // The derived colour marks the cells the user does not type into: headClicked opens the
        // editor in columns 2 and 3 only.
        g->setCellBackColor(h, 0, CellGrid::derivedColor());
        g->setCellFigure(h, 1, fe.FuelMHCost(t, h));
        g->setCellBackColor(h, 1, CellGrid::derivedColor());
        g->setCellFigure(h, 2, fe.FuelMHAdvance(t, h));
        g->setCellFigure(h, 3, fe.FuelMHLoss(t, h));
        g->setCellAlignment(h, 2, Qt::AlignCenter);
        g->setCellAlignment(h, 3, Qt::AlignCenter);
    }
    // Notes which type the grid now holds, as a row counted from 0. headClicked reads it back into
    // ftRow_, so every fill has to leave it right.
    txtaf_->setText(QString::number(typeRow));
}

// Works from the grid's rows and the tick boxes, not from its argument, so FillFuelMainHeadGrid
// has to run first when the type changes.
void FrmFuelCost::SetupFuelMainHeadGrid(int) {
    CellGrid* g = fgFMH_;
    g->setCols(5);
    if (g->rows() > 1) g->setFixedRows(1);
    g->setFixedCols(0);
    g->setWordWrap(true);
    if (g->rows() > 0) g->setRowHeightTw(0, 600);
    for (int c = 0; c < 5; ++c) g->setColWidthTw(c, kHeadColTw[static_cast<std::size_t>(c)]);
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(0, 0, "Major Head");
    g->setCellText(0, 1, "Cost in " + cur + "/kg(**)");
    g->setCellText(0, 2, "Advance Period(*)");
    g->setCellText(0, 3, "Losses during Process (%)");
    g->setCellText(0, 4, "Action");
    for (int i = 1; i < g->rows(); ++i) {
        // A head the user added has no process box and always shows.
        const bool shown = i > kFuelProcessHeads || chkFCProcess_[static_cast<std::size_t>(i - 1)]->isChecked();
        // A head that is not ticked is folded and stays in the grid. Row h thus remains head h,
        // and StoreFuelProcessCosts goes on reading its figures.
        g->setRowHeightTw(i, shown ? kHeadRowTw : 0);
        if (i <= kFuelProcessHeads) actionCell(g, i, 4, 8);
    }
    int heightTw = 115;
    const int widthTw = gridWidthTw(g) + (g->rows() > 6 ? 240 : 0);
    // At most six rows count towards the height; with more, the width above allows 240 twips for a
    // scroll bar. Title and four ticked heads give 115 + 600 + 4 * 480 = 2635, with two ticked
    // 1675.
    for (int r = 0; r < std::min(g->rows(), 6); ++r) heightTw += g->rowHeightTw(r);
    const int hideTw = pixelsToTwips(cmdHideMain_->height());
    frameFuelProcess_->move(frameFuelProcess_->x(), tw(hideTw + 360));
    // Everything below hangs on the hide button's height. With 480 for the button and 615 for the
    // process frame, the frame starts at 840 and the grid at 840 + 615 + 60 = 1515; four ticked
    // heads put the note at 1515 + 2635 + 60 = 4210.
    const int top = hideTw + 360 + pixelsToTwips(frameFuelProcess_->height()) + 60;
    placeTw(g, 120, top, widthTw, heightTw);
    g->raise();
    const int noteTop = top + heightTw + 60;
    lblnote_->move(lblnote_->x(), tw(noteTop));
    // "Del Major Head" under the note, clear of the name box of "Insert".
    cmdDelMainHead_->move(cmdDelMainHead_->x(), tw(noteTop + 495 + 60));
    frameFMH_->resize(frameFMH_->width(), tw(heightTw + 615 + hideTw + 495 + 435 + 300));
}

// Changes the layout only. The ticks reach the model when StoreFuelProcessCosts reads the boxes.
void FrmFuelCost::processClicked(int) {
    SetupFuelMainHeadGrid(ftRow_);
    if (!filling_) frame_->markChanged(0);
}

void FrmFuelCost::headClicked(int row, int col) {
    if (frameFSH_->isVisible()) {
        // The open entry and the rates belong to the head selected so far, so they are taken and
        // stored before fmhRow_ changes below. A click on the title row gets this far and then
        // returns.
        takeOpenEntryIn(frameFSH_);
        StoreFuelSubProcessRates(fmhRow_, ftRow_);
        frameFSH_->hide();
    }
    if (row < 1 || row >= fgFMH_->rows()) return;
    fmhRow_ = row;
    fmhCol_ = col;
    ftRow_ = static_cast<int>(leadingNumber(s(txtaf_->text())));
    if (col == 4 && row <= kFuelProcessHeads) {
        // The costs on the grid are stored before the sub heads are loaded, so the model holds the
        // latest advance periods and losses when the sub heads are worked on.
        StoreFuelProcessCosts(ftRow_);
        FillFuelSubHeadGrid(fmhRow_, ftRow_);
        SetupFuelSubHeadGrid(fmhRow_, ftRow_);
        frameFSH_->show();
        // Clears the shading of columns 0 to 3; the action cells in column 4 keep their grey.
        for (int r = 1; r < fgFMH_->rows(); ++r)
            for (int c = 0; c < 4; ++c) fgFMH_->setCellBackColor(r, c, kWhite);
    } else if (col == 2 || col == 3) {
        // Advance period and loss are typed here; the cost in column 1 is derived and opens no
        // editor. The entry comes back through commitHead.
        editor_->openOverCell(frameFMH_, fgFMH_, row, col, EditorButtons::Above);
    }
}

void FrmFuelCost::StoreFuelProcessCosts(int typeRow) {
    FuelHeadTexts x;
    // The reference year and escalation boxes are never shown (nothing
    // shows them after the load hides them): they give back the figures
    // the case holds, whatever they are, since no calculation uses them.
    x.escalation = carriedBoxText(txtFTCEscR_);
    x.refYear = carriedBoxText(txtFTCRefYr_);
    for (int k = 0; k < kFuelProcessHeads; ++k)
        x.ticked[static_cast<std::size_t>(k)] = chkFCProcess_[static_cast<std::size_t>(k)]->isChecked();
    // Names and figures are gathered row by row in the same order, folded rows included, so
    // position h - 1 in both lists is head h.
    for (int h = 1; h < fgFMH_->rows(); ++h) {
        x.heads.push_back({fgFMH_->cellNumberString(h, 1), fgFMH_->cellNumberString(h, 2),
                           fgFMH_->cellNumberString(h, 3)});
        x.names.push_back(fgFMH_->cellString(h, 0));
    }
    // The qualifier picks the free function over this method of the same name, and the type is
    // passed on counting from 1.
    ovix::StoreFuelProcessCosts(m_, typeRow + 1, x, ctx_.prompter);
}

// Stores before hiding: other methods store a frame's figures only while it is visible, so figures
// left in a hidden grid would be lost at the next fill. An open entry is taken by the hide
// button's handler before this is called.
void FrmFuelCost::hideMainHeads() {
    if (frameFSH_->isVisible()) {
        StoreFuelSubProcessRates(fmhRow_, ftRow_);
        frameFSH_->hide();
    }
    StoreFuelProcessCosts(ftRow_);
    frameFMH_->hide();
}

void FrmFuelCost::frameFMHPressed() {
    // Leaves out the last column, whose action cells keep their grey.
    for (int r = 1; r < fgFMH_->rows(); ++r)
        for (int c = 0; c < fgFMH_->cols() - 1; ++c) fgFMH_->setCellBackColor(r, c, kWhite);
    cmdDelMainHead_->show();
}

void FrmFuelCost::frameFSHPressed() {
    for (int r = 1; r < fgFSH_->rows(); ++r)
        for (int c = 0; c < 2; ++c) fgFSH_->setCellBackColor(r, c, kWhite);
    cmdDelSubHead_->hide();
    // A press on the frame's background drops an entry still open in it, unlike the hide button,
    // which commits it.
    if (editor_->frame() == frameFSH_) editor_->cancel();
}

// A further head would have no process to cost it per kg of fuel, and the
// fuel type's files keep only the process heads: it would be lost at the
// next fill. So none is added, and the user is told why.
void FrmFuelCost::insertMajorHead() {
    if (frameFSH_->isVisible()) {
        StoreFuelSubProcessRates(fmhRow_, ftRow_);
        frameFSH_->hide();
    }
    ctx_.prompter.message("A fuel type has only the four process heads (purchase, conversion, enrichment and "
                          "fabrication):\rthe cost per kg of fuel is computed from them, and no other head is kept."
                          "\r\rNo major head is inserted.",
                          MsgButtons::Ok, MsgIcon::Information);
}

// Called at the end of layOutHeadFrames, so the box and its two buttons start out hidden.
void FrmFuelCost::closeNameBox() {
    txtAddMainHead_->hide();
    cmdOK_->hide();
    cmdCross_->hide();
}

void FrmFuelCost::deleteMajorHead() {
    CellGrid* g = fgFMH_;
    const int h = fmhRow_;
    // Rows 1 to 4 are the process heads and row 0 means none is selected; both fall under the
    // first test. The second catches a selection left over from a grid that had more rows.
    if (h <= kFuelProcessHeads || h >= g->rows()) {
        ctx_.prompter.message(
            "The four process heads (purchase, conversion, enrichment and fabrication) cannot be deleted:\r"
            "the cost per kg of fuel is computed from them.\r\rNo major head is deleted.",
            MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const MsgAnswer a = ctx_.prompter.message("Do you want to delete the major head \"" + g->cellString(h, 0) + "\"?",
                                              MsgButtons::YesNo, MsgIcon::Question);
    if (a != MsgAnswer::Yes) return;
    // The row goes first, since the store reads what is left in the grid. Afterwards fmhRow_ is 0,
    // so a second press does not ask about the row that moved up.
    g->removeDataRow(h);
    SetupFuelMainHeadGrid(ftRow_);
    StoreFuelProcessCosts(ftRow_);
    fmhRow_ = 0;
    frame_->markChanged(0);
}

// ---- sub heads ----

void FrmFuelCost::FillFuelSubHeadGrid(int head, int typeRow) {
    const int t = typeRow + 1;
    // Out of range, the grid keeps its former content, which then belongs to another head or type.
    if (head < 1 || head > kFuelProcessHeads || t < 1 || t > kMaxFuelTypes) return;
    const std::vector<std::string> labels = fuelSubHeadLabels(head, m_.currency.SelectedCurrency);
    CellGrid* g = fgFSH_;
    // One row for each label plus the title, so the labels decide how many sub heads there are,
    // and grid row r is the model's sub head r of this head.
    g->setRows(static_cast<int>(labels.size()) + 1);
    g->setCols(2);
    for (int r = 1; r < g->rows(); ++r) {
        g->setCellText(r, 0, labels[static_cast<std::size_t>(r - 1)]);
        g->setCellFigure(r, 1, m_.fuelFE.FuelSHValue[t](head, r));
    }
}

// Lays out whatever rows FillFuelSubHeadGrid has made and uses neither argument.
void FrmFuelCost::SetupFuelSubHeadGrid(int, int) {
    CellGrid* g = fgFSH_;
    g->setCols(2);
    if (g->rows() > 1) g->setFixedRows(1);
    g->setFixedCols(0);
    g->setWordWrap(true);
    if (g->rows() > 0) g->setRowHeightTw(0, 540);
    g->setColWidthTw(0, 3450);
    g->setColWidthTw(1, 1200);
    g->setCellText(0, 0, "Sub Head");
    g->setCellText(0, 1, "Cost (" + m_.currency.SelectedCurrency + "/kg)");
    for (int r = 1; r < g->rows(); ++r) {
        g->setRowHeightTw(r, kSubRowTw);
        g->setCellAlignment(r, 1, Qt::AlignCenter);
        g->setCellFontSize(r, 1, 11);
    }
    int heightTw = 115;
    // At most eight rows count, title included; beyond that the grid scrolls and is made 240 twips
    // wider. A title and four sub heads give 115 + 5 * 540 = 2815.
    for (int r = 0; r < std::min(g->rows(), 8); ++r) heightTw += g->rowHeightTw(r);
    placeTw(g, 60, 300 + pixelsToTwips(cmdHideSub_->height()) + 120, gridWidthTw(g) + (g->rows() > 8 ? 240 : 0),
            heightTw);
}

void FrmFuelCost::subHeadClicked(int row, int col) {
    if (row < 1 || row >= fgFSH_->rows()) return;
    fshRow_ = row;
    fshCol_ = col;
    // A cost opens the editor straight away. A click on the description asks first: Yes edits it,
    // No shades the row, and Cancel does neither.
    if (col == 1) {
        editor_->openOverCell(frameFSH_, fgFSH_, row, col, EditorButtons::Left);
        return;
    }
    const MsgAnswer a = ctx_.prompter.message("Do you want to 'Edit' the description?", MsgButtons::YesNoCancel,
                                              MsgIcon::Question, "Edit/Select");
    if (a == MsgAnswer::Yes) {
        editor_->openOverCell(frameFSH_, fgFSH_, row, 0, EditorButtons::Above);
    } else if (a == MsgAnswer::No) {
        for (int r = 1; r < fgFSH_->rows(); ++r)
            for (int c = 0; c < 2; ++c) fgFSH_->setCellBackColor(r, c, r == fshRow_ ? kDarkGrey : kWhite);
    }
    cmdDelSubHead_->show();
}

// The grid does not know which head and type it holds, so the caller must pass the pair it was
// last filled for; otherwise one head's rates overwrite another's. Value r - 1 is sub head r.
void FrmFuelCost::StoreFuelSubProcessRates(int head, int typeRow) {
    std::vector<std::string> values;
    for (int r = 1; r < fgFSH_->rows(); ++r) values.push_back(fgFSH_->cellNumberString(r, 1));
    ovix::StoreFuelSubProcessRates(m_, head, typeRow + 1, values, ctx_.prompter);
}

// Changes nothing: FillFuelSubHeadGrid takes its rows from the fixed labels, so an added row would
// be gone at the next fill.
void FrmFuelCost::insertSubHead() {
    ctx_.prompter.message("The sub heads of the four process heads are fixed:\r"
                          "each is a rate the cost per kg of fuel is computed from.\r\rNo sub head is inserted.",
                          MsgButtons::Ok, MsgIcon::Information);
}

void FrmFuelCost::deleteSubHead() {
    ctx_.prompter.message("The sub heads of the four process heads are fixed:\r"
                          "each is a rate the cost per kg of fuel is computed from.\r\rNo sub head is deleted.",
                          MsgButtons::Ok, MsgIcon::Information);
}

// Stores the rates while fmhRow_ and ftRow_ still name the head shown, then hides them.
void FrmFuelCost::hideSubHeads() {
    StoreFuelSubProcessRates(fmhRow_, ftRow_);
    frameFSH_->hide();
}

// The head's cost cell has to be written before the heads are added up, because the second sum
// reads it. Fifteen significant digits drop the binary remainder: 0.1 + 0.2 gives 0.3, not
// 0.30000000000000004.
void FrmFuelCost::SumFuelSubHeads() {
    std::vector<std::string> subs, heads;
    for (int r = 1; r < fgFSH_->rows(); ++r) subs.push_back(fgFSH_->cellNumberString(r, 1));
    fgFMH_->setCellText(fmhRow_, 1, significantText(sumOfCellTexts(subs), 15));
    for (int r = 1; r < fgFMH_->rows(); ++r) heads.push_back(fgFMH_->cellNumberString(r, 1));
    fgFT_->setCellText(ftRow_, kFuelTypeCostCol, significantText(sumOfCellTexts(heads), 15));
}

}  // namespace ovix
