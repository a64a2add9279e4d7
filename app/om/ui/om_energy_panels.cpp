// The O&M screen's energy-use part (the built-in box, the typed cost, the
// panel of each hydrogen facility with its unit-rate and charge grids) and
// the one cell editor every grid and box of the screen shares.

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "files/data_file.h"
#include "files/derived_figures.h"
#include "om/energy_cost.h"
#include "om/ui/frm_om_cost.h"
#include "om/year_heads.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"

namespace ovix {

using namespace controls;

namespace {

// The one name that the check while editing and both checks on acceptance give the energy box, so
// that all their refusals speak of the same field.
constexpr const char* kEnergyCostWhat = "Operating cost for energy consumption";

// The two captions the panel button changes between: show while the facility's panel is closed,
// hide while it is open.
struct PanelNames {
    const char* show;
    const char* hide;
};
// The show text is more than a label: paramButtonClicked opens a panel only when the button
// carries exactly this text. Storage shares the default case with any other facility, and the
// callers here turn the NPP away first.
PanelNames buttonCaptions(Facility f) {
    switch (f) {
        case Facility::Z2IZ:
            return {"Enter/Edit parameters affecting operating cost of H2 Generation",
                    "Hide parameters affecting operating cost of H2 Generation"};
        case Facility::H2T:
            return {"Enter/Edit parameters affecting operating cost of H2 Transport",
                    "Hide parameters affecting operating cost of H2 Transport"};
        default:
            return {"Enter/Edit parameters affecting operating cost of H2 Storage",
                    "Hide parameters affecting operating cost of H2 Storage"};
    }
}

}  // namespace

// Builds the panels of all three hydrogen facilities whatever facility the screen shows. They are
// children of the main cost frame, not of the small energy frame, so they can stand beneath it at
// full size.
void FrmOMCost::layOutEnergy() {
    chkOMECost_ = checkBox(frameOMCost_, QStringLiteral("chkOMECost"),
                           QStringLiteral("Use built-in feature to calculate operating cost due to energy consumption"),
                           7920, 660, 7080, 330);
    // The handler uses the box and the button created further down, so it must not run before this
    // method is done.
    onClick(chkOMECost_, [this] { energyCheckClicked(); });
    frameOMECost_ = frame(frameOMCost_, QStringLiteral("FrameOMECost"), QString(), 7920, 1020, 7080, 1260);
    label(frameOMECost_, QStringLiteral("lblOMECost"), QStringLiteral("Operating cost for energy consumption"), 120, 120,
          3000, 480);
    txtOMEcost_ = textBox(frameOMECost_, QStringLiteral("TxtOMEcost"), 3240, 150, 1680, 360);
    txtOMEcost_->setReadOnly(true);  // typed in the editor a click opens over it
    checkWhenEdited(txtOMEcost_, EntryKind::NonNegative, kEnergyCostWhat, ctx_.prompter);
    onMouseDown(txtOMEcost_, [this] { energyBoxClicked(); });
    cmdOMH2SParam_ = button(frameOMECost_, QStringLiteral("cmdOMH2SParam"),
                            QStringLiteral("View/Edit parameters affecting operating cost due to energy consumption"),
                            120, 600, 6720, 540);
    // Matches the check box, which starts unticked; energyCheckClicked enables the button when it
    // is ticked.
    cmdOMH2SParam_->setEnabled(false);
    connect(cmdOMH2SParam_, &QPushButton::clicked, this, [this] { paramButtonClicked(); });

    layOutEnergyPanel(Facility::Z2IZ, "H2G", "H2G", QStringLiteral("Operating cost of hydrogen generation"),
                      QStringLiteral("Parameters for calculation of generation cost"),
                      QStringLiteral("Operating cost of Hydrogen generation"));
    layOutEnergyPanel(Facility::H2S, "H2S", "H2S", QStringLiteral("Operating cost for hydrogen storage"),
                      QStringLiteral("Parameters for calculation of storage cost"),
                      QStringLiteral("Operating cost of hydogen storage"));
    layOutEnergyPanel(Facility::H2T, "H2T", "H2T", QStringLiteral("Operating cost of hydrogen transport"),
                      QStringLiteral("Parameters for calculation of transport cost"),
                      QStringLiteral("Operating cost of Hydrogen transport"));
}

// Builds one facility's panel, hidden. Each connection captures f, so a click reaches the grids
// and the mode of its own panel without asking which facility the screen shows. The sizes given
// here are provisional, since showPanel fits the frames to their rows.
void FrmOMCost::layOutEnergyPanel(Facility f, const char* suffix, const char* gridSuffix, const QString& caption,
                                  const QString& paramCaption, const QString& costCaption) {
    EnergyPanel& e = panels_[static_cast<std::size_t>(f)];
    const QString s = QString::fromLatin1(suffix), gs = QString::fromLatin1(gridSuffix);
    e.frame = frame(frameOMCost_, QStringLiteral("FrameOM") + s, caption, kPanelLeftTw, kPanelTopTw, 7440, 5000);
    // The panel can lie over its siblings in the cost frame; without a filled background they
    // would show through it.
    e.frame->setAutoFillBackground(true);
    e.opt[0] = option(e.frame, arrayName(QStringLiteral("OptECost_") + s, 0),
                      QStringLiteral("Use builin programme to calculate cost of energy consumption"), 120, 300, 7080,
                      300);
    e.opt[1] = option(e.frame, arrayName(QStringLiteral("OptECost_") + s, 1),
                      QStringLiteral("Directly enter operating cost of energy consumption"), 120, 600, 7080, 300);
    for (int i = 0; i < 2; ++i) {
        QRadioButton* o = e.opt[static_cast<std::size_t>(i)];
        // Only a press of the mouse marks the case unstored here. showPanel sets these buttons by
        // setChecked, which presses nothing, so opening a panel does not count as a change by this
        // path.
        onMouseDown(o, [this] { markUnstored(); });
        // The button's index is stored as the input mode: 0 works the charges out from the rates,
        // 1 takes them as typed.
        onClick(o, [this, f, i] { energyOptionClicked(f, i); });
    }
    e.paramFrame = frame(e.frame, QStringLiteral("FrameOM") + gs + QStringLiteral("Param"), paramCaption, 120, 960,
                         7200, 2000);
    e.param = new CellGrid(QStringLiteral("FGOM") + gs + QStringLiteral("Param"), e.paramFrame);
    e.costFrame = frame(e.frame, QStringLiteral("FrameOM") + gs + QStringLiteral("C"), costCaption, 120, 3200, 7200,
                        1600);
    e.cost = new CellGrid(QStringLiteral("FGOM") + gs + QStringLiteral("C"), e.costFrame);
    for (CellGrid* g : {e.param, e.cost}) {
        // layOutEnergyGrid makes each grid as large as its rows and columns together, so nothing
        // is left to scroll to.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The column is dropped because energyGridClicked opens the value column whichever cell was
    // hit.
    connect(e.param, &CellGrid::gridClicked, this, [this, f](int r, int) { energyGridClicked(f, false, r); });
    connect(e.cost, &CellGrid::gridClicked, this, [this, f](int r, int) { energyGridClicked(f, true, r); });
    connect(e.param, &CellGrid::enterPressed, this, [this, f](int r, int) {
        energyGridClicked(f, false, r);
        editor_->takeFocus();
    });
    connect(e.cost, &CellGrid::enterPressed, this, [this, f](int r, int) {
        energyGridClicked(f, true, r);
        editor_->takeFocus();
    });
    e.frame->hide();
}

// The facility's enum value is the index, unchecked, so the facilities must stay within 0 to 3.
// layOutEnergy fills no panel for the NPP, whose pointers stay null; callers must turn the NPP
// away before using them.
FrmOMCost::EnergyPanel& FrmOMCost::panel(Facility f) { return panels_[static_cast<std::size_t>(f)]; }

namespace {

// Gives the grid a title row and one row for each layout row, so grid row r stands for
// layout.rows[r - 1]. It writes labels and sizes but no values, which fillEnergyGrid adds
// afterwards.
void layOutEnergyGrid(CellGrid* g, const EnergyGrid& layout) {
    const int rows = static_cast<int>(layout.rows.size()) + 1;
    g->setRows(rows);
    g->setCols(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setWordWrap(true);
    g->setColWidthTw(0, layout.labelWidthTw);
    g->setColWidthTw(1, layout.valueWidthTw);
    for (int r = 0; r < rows; ++r) g->setRowHeightTw(r, 360);
    // A hidden row keeps its place at height 0, so row numbers still match the layout. With three
    // rows, the second hidden, the heights are 360, 360, 0 and 360, and the grid comes out 110 +
    // 1080 = 1190 twips high.
    for (int r = 1; r < rows; ++r)
        if (layout.rows[static_cast<std::size_t>(r - 1)].hidden) g->setRowHeightTw(r, 0);
    g->setCellText(0, 0, "Parameter Description");
    g->setCellText(0, 1, "Value");
    for (int c = 0; c < 2; ++c) {
        g->setCellFontBold(0, c, true);
        g->setCellFontSize(0, c, 12);
    }
    for (int r = 1; r < rows; ++r) g->setCellText(r, 0, layout.rows[static_cast<std::size_t>(r - 1)].label);
    placeTw(g, 120, 300, 110 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

// Needs the grid laid out first: it adds no rows, and a layout longer than the grid is cut off at
// the grid's last row.
void fillEnergyGrid(CellGrid* g, const EnergyGrid& layout) {
    for (int r = 1; r <= static_cast<int>(layout.rows.size()) && r < g->rows(); ++r)
        g->setCellFigure(r, 1, layout.rows[static_cast<std::size_t>(r - 1)].value);
}

// The value column as numbers rather than as the text shown, in layout order with entry 0 from
// grid row 1. Hidden rows are included; leaving them out would shift every later value onto the
// wrong rate or charge.
std::vector<std::string> valuesOf(const CellGrid* g) {
    std::vector<std::string> v;
    for (int r = 1; r < g->rows(); ++r) v.push_back(g->cellNumberString(r, 1));
    return v;
}

}  // namespace

void FrmOMCost::setupParamGrid(Facility f) {
    if (f == Facility::NPP) return;
    EnergyPanel& e = panel(f);
    layOutEnergyGrid(e.param, energyParamGrid(m_, f));
    // 480 twips are the 300 above the grid, where layOutEnergyGrid places it, and 180 beneath.
    e.paramFrame->resize(e.paramFrame->width(), e.param->height() + tw(480));
}

void FrmOMCost::fillParamGrid(Facility f) {
    if (f != Facility::NPP) fillEnergyGrid(panel(f).param, energyParamGrid(m_, f));
}

// Also colours the value cells by the input mode, so it has to run again whenever the mode
// changes. White cells can be typed in; the derived colour marks charges that energyGridClicked
// will not open.
void FrmOMCost::setupCostGrid(Facility f) {
    if (f == Facility::NPP) return;
    EnergyPanel& e = panel(f);
    layOutEnergyGrid(e.cost, energyCostGrid(m_, f));
    const bool typed = m_[f].om.OMEnergyInputMode == 1;
    for (int r = 1; r < e.cost->rows(); ++r)
        e.cost->setCellBackColor(r, 1, typed ? QColor(255, 255, 255) : CellGrid::derivedColor());
    e.costFrame->resize(e.costFrame->width(), e.cost->height() + tw(480));
}

// Shows the charges the case holds and works nothing out, so calcCharges or storeCharges has to
// come first if the rates or the cells have changed.
void FrmOMCost::fillCostGrid(Facility f) {
    if (f != Facility::NPP) fillEnergyGrid(panel(f).cost, energyCostGrid(m_, f));
}

// Takes every row of the rate grid, not only the one edited, so the grid must have been set up and
// filled for f beforehand.
void FrmOMCost::storeRates(Facility f) { StoreEnergyRates(m_, f, valuesOf(panel(f).param), ctx_.prompter); }

void FrmOMCost::storeCharges(Facility f) { StoreEnergyCharges(m_, f, valuesOf(panel(f).cost)); }

// Reports to the user through the screen's prompter; editAccepted calls CalcEnergyCost itself,
// with a quiet sink, where the messages have already been given.
bool FrmOMCost::calcCharges(Facility f) { return CalcEnergyCost(m_, f, ctx_.prompter); }

// Ticked, the typed cost is closed and the parameter button opened; unticked, the reverse. An open
// panel is then hidden without storing its grids, which loses no accepted entry because
// editAccepted stores each one at once.
void FrmOMCost::energyCheckClicked() {
    const bool on = chkOMECost_->isChecked();
    txtOMEcost_->setEnabled(!on);
    cmdOMH2SParam_->setEnabled(on);
    if (!on && f_ != Facility::NPP && panel(f_).frame->isVisible()) {
        panel(f_).frame->hide();
        cmdOMH2SParam_->setText(QString::fromLatin1(buttonCaptions(f_).show));
    }
    SetEnergyCostOption(m_, st_.CurFacility, on ? 1 : 0);
    // While the form is being filled the tick only repeats what the case holds, so it is no change
    // to store.
    if (!filling_) markUnstored();
}

// Opens the editor over the read-only box with its figure to 15 significant digits, not the
// rounded scientific text on show, so that an edit starts from the full figure.
void FrmOMCost::energyBoxClicked() {
    // The box is disabled while the built-in calculation is ticked, and its cost is then not
    // typed.
    if (!txtOMEcost_->isEnabled() || !txtOMEcost_->isVisible()) return;
    const QRect r = txtOMEcost_->geometry();
    const ShownNumber n = energyBox();
    editor_->open(frameOMECost_, pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
                  pixelsToTwips(r.height()), QString::fromStdString(significantText(n.value(), 15)), 0,
                  EditorButtons::Above);
    editor_->takeFocus();
}

void FrmOMCost::paramButtonClicked() {
    if (f_ == Facility::NPP) return;
    // A panel on show is hidden whatever caption its opener gave the button,
    // so a panel the main page opened can be closed too.
    const PanelNames names = buttonCaptions(f_);
    // With no panel on show, any caption but the facility's show text opens nothing. The general
    // caption from layOutEnergy matches none of them, so the button must be given the facility's
    // own first.
    const QString caption = cmdOMH2SParam_->text();
    if (panel(f_).frame->isVisible())
        hidePanel(f_);
    else if (caption == QString::fromLatin1(names.show))
        showPanel(f_);
}

// Fills and opens the panel in a fixed order: rates, then charges worked out from them, then the
// charge grid, then the frames sized from the finished grids. f must be a hydrogen facility.
void FrmOMCost::showPanel(Facility f) {
    EnergyPanel& e = panel(f);
    setupParamGrid(f);
    fillParamGrid(f);
    // Has to come before fillCostGrid, which reads the charges from the case. In mode 1 the typed
    // charges are left alone.
    if (m_[f].om.OMEnergyInputMode == 0) calcCharges(f);
    setupCostGrid(f);
    fillCostGrid(f);
    const int mode = m_[f].om.OMEnergyInputMode;
    // The test also guards the index: a mode other than 0 or 1 leaves both buttons as they were.
    if (mode == 0 || mode == 1) e.opt[static_cast<std::size_t>(mode)]->setChecked(true);
    e.paramFrame->setVisible(mode == 0);
    // The rate frame's height counts even when it is hidden, so the charge frame keeps its place
    // when the mode changes.
    e.costFrame->move(e.costFrame->x(), e.paramFrame->y() + e.paramFrame->height() + tw(240));
    // 1320 twips are 960 above the rate frame, 240 between the two frames and 120 beneath. The
    // 1200 of transport leaves out the last 120.
    const int extra = f == Facility::H2T ? 1200 : 1320;
    e.frame->resize(e.frame->width(), e.paramFrame->height() + e.costFrame->height() + tw(extra));
    placeTw(e.frame, kPanelLeftTw, kPanelTopTw, pixelsToTwips(e.frame->width()), pixelsToTwips(e.frame->height()));
    e.frame->show();
    e.frame->raise();
    cmdOMH2SParam_->setText(QString::fromLatin1(buttonCaptions(f).hide));
}

// Takes the rates only in mode 0, when their frame is on show, but the charges in either mode, as
// their grid shows them.
void FrmOMCost::hidePanel(Facility f) {
    if (m_[f].om.OMEnergyInputMode == 0) storeRates(f);
    storeCharges(f);
    panel(f).frame->hide();
    cmdOMH2SParam_->setText(QString::fromLatin1(buttonCaptions(f).show));
}

void FrmOMCost::energyOptionClicked(Facility f, int index) {
    // Set before setupCostGrid, which reads the mode to colour the cells.
    m_[f].om.OMEnergyInputMode = index;
    panel(f).paramFrame->setVisible(index == 0);
    setupCostGrid(f);
}

// Opens the editor over the value cell of a row. The frame handed to the editor is what
// editAccepted later uses to tell rates from charges and one facility from another.
void FrmOMCost::energyGridClicked(Facility f, bool costGrid, int row) {
    EnergyPanel& e = panel(f);
    // In mode 0 the charges are results, and the next calculation would replace a typed one.
    if (costGrid && m_[f].om.OMEnergyInputMode != 1) return;
    CellGrid* g = costGrid ? e.cost : e.param;
    // Row 0 holds the titles, and a row of height 0 is one the layout hides.
    if (row < 1 || g->rowHeightTw(row) == 0) return;
    editor_->openOverCell(costGrid ? e.costFrame : e.paramFrame, g, row, 1, EditorButtons::Above);
}

// ---- the shared editor ----

void FrmOMCost::editAccepted(const QString& text, bool typed) {
    // The frame the editor was opened in decides which branch takes the entry. Each branch checks
    // first and writes afterwards, so a refused text changes nothing that lasts.
    QWidget* frame = editor_->frame();
    const std::string t = text.toStdString();
    // Callers return straight after this, before the entry is written or the case marked unstored.
    auto refuse = [this](const std::string& problem) {
        editor_->refuse();
        ctx_.prompter.message(withPreviousValueKept(problem), MsgButtons::Ok, MsgIcon::Warning,
                              kEntryRefusedTitle);
    };
    // Has already refused and told the user when it returns false, so the caller only has to
    // leave.
    auto numeric = [&](const std::string& what) {
        const EntryCheck c = checkNumericEntry(t, EntryKind::NonNegative, what);
        if (!c.accepted()) refuse(c.problem);
        return c.accepted();
    };
    CellGrid* g = editor_->grid();
    const int row = editor_->row(), col = editor_->col();
    if (frame == frameOMIYD_) {
        if (col == 0) {
            if (!fitsADataFile(text))
                return refuse("A head's description may not hold a comma, a double quote, a line break or a "
                              "character outside Latin-1.");
        } else {
            const EntryCheck c = checkNumericEntry(t, EntryKind::NonNegative, "Cost");
            if (!c.accepted()) return refuse(c.problem);
            // A cost, or the year's total with it, that no file gives back
            // is refused here, not left for the store.
            if (typed)
                if (auto problem = YearHeadCostNotStorable(headTexts(), row, col, *c.value, m_.exchangeRate(),
                                                           m_.currency.SelectedCurrency, fgOMSH_->cellString(0, col)))
                    return refuse(*problem);
            // Nor may the NPP's utilities bear more of a year's cost than
            // the NPP's own: head 1 is the refurbishment, the others the
            // routine O&M.
            if (typed && f_ == Facility::NPP) {
                // The typed cost is tried in a copy of the heads; the grid itself is written only
                // once every check has passed.
                TextGrid heads = headTexts();
                heads.set(row, col, t);
                if (auto problem = NppYearHeadsRefusal(
                        m_, row == 1 ? NppCostPart::Refurbishment : NppCostPart::RoutineOM, omywRow_, heads))
                    return refuse(*problem);
            }
        }
        fgOMSH_->setCellText(row, col, text);
        // The year now holds a head. Left set, the flag would make heldHeads give an empty table
        // and the entry would be dropped when the year is stored.
        onlyEmptyRefurbRow_ = false;
        // Brings the year's row up to date: heads of 1200 and 300 in a column show there as 1500.
        SumOMYearDetails();
        fgOMSH_->setFocus();
        fgOMSH_->setCurrent(omshRow_, omshCol_);
    } else if (frame == frameOMECost_) {
        // Nothing typed: the box keeps its figure, whatever the editor's
        // text of it reads back as (the largest 4-byte figure's shortest
        // text reads as a decimal just beyond it).
        if (typed) {
            const EntryCheck c = checkNumericEntry(t, EntryKind::NonNegative, kEnergyCostWhat);
            if (!c.accepted()) return refuse(c.problem);
            if (auto problem =
                    MoneyEntryNotStorable(*c.value, m_.exchangeRate(), m_.currency.SelectedCurrency, kEnergyCostWhat))
                return refuse(*problem);
            // The box keeps the exact figure behind its rounded text, and energyBoxClicked offers
            // that figure for the next edit. The case itself is not written here.
            setBoxValue(txtOMEcost_, *c.value, QString::fromStdString(formatScientific(*c.value, SciFormat::ZeroZero)));
        }
    } else if (frame == frameBlockEstOU_) {
        if (!numeric("Share of the utility's capital cost")) return;
        // A utility's part above the NPP's own is refused where it is typed.
        if (typed && f_ == Facility::NPP) {
            // A copy of the cells with the new share in place: row 3, column 2 goes to cells[2][1]
            // and is judged as part of the refurbishment, column 1 as part of the routine O&M.
            UtilityTexts cells = utilityTexts();
            if (row >= 1 && row <= 4 && col >= 1 && col <= 2)
                cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = t;
            if (auto problem =
                    shareRefusal(col == 1 ? NppCostPart::RoutineOM : NppCostPart::Refurbishment, cells))
                return refuse(*problem);
        }
        fgOMOU_->setCellText(row, col, text);
    } else {
        bool found = false;
        // The panels are told apart by their frames, not by the screen's facility; an entry
        // matches at most one of them.
        for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
            EnergyPanel& e = panel(f);
            if (frame != e.paramFrame && frame != e.costFrame) continue;
            found = true;
            if (!numeric(frame == e.paramFrame ? "Unit cost" : "Charge")) return;
            // Text and number are kept apart because the text may be rounded; restoring from it
            // alone could alter the figure.
            const QString keptText = g->cellText(row, col);
            const double keptValue = g->cellValue(row, col);
            // Written before the store because storeRates and storeCharges read the whole grid.
            // The copy of the case below is taken before either runs, so a refusal can undo
            // everything they change.
            g->setCellText(row, col, text);
            const auto kept = std::make_unique<CaseModel>(m_);
            if (frame == e.paramFrame) storeRates(f);
            else storeCharges(f);
            // A rate whose figures cannot be worked out (a charge no field
            // holds, or the year-wise O&M set out from it), or a rate or
            // charge whose case no file gives back, is refused whole, in the
            // words of the routine that refused it; vehicles without their
            // values keep their charges, as the rate's entry says once.
            const EntryJudgement j = JudgeEntryOf(*kept, m_, g->cellString(row, 0));
            // Independent of whether the entry stands: one that is kept can still have something
            // to say.
            if (j.say) SayDerivedFault(ctx_.prompter, *j.say);
            if (!j.stands) {
                // Puts back the whole case, not just the one rate or charge, since storing it may
                // have changed figures that depend on it.
                m_ = *kept;
                g->setCellValue(row, col, keptValue, keptText);
                editor_->refuse();
                return;
            }
            // A new rate changes the charges, so they are worked out and shown again. A typed
            // charge is already in its cell.
            if (frame == e.paramFrame) {
                QuietSink quiet;
                CalcEnergyCost(m_, f, quiet);
                fillCostGrid(f);
            }
            showEnergyCost(m_[f].om.OMEnergyCost);
            g->setFocus();
            g->setCurrent(row, col);
        }
        // An entry from a frame that belongs to no branch must not mark the case unstored.
        if (!found) return;
    }
    // Refused entries have returned by now, so they leave the stored state as it was.
    markUnstored();
}

}  // namespace ovix
