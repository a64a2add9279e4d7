// The O&M screen's year-wise grid and the heads of one year: opening a
// year, inserting, deleting and pricing its heads, copying them to every
// year, and their captures.


#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/case_model.h"
#include "model/counted_lists.h"
#include "model/warnings.h"
#include "om/ui/frm_om_cost.h"
#include "om/year_heads.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid_rows.h"
#include "platform/qt/named_controls.h"
#include "platform/twips.h"

namespace ovix {

using namespace controls;

namespace {

std::string money(const std::string& caption, const std::string& cur) { return caption + "\n(" + cur + ")"; }

// How the estimate charges a hydrogen facility's heads: head 1 (the
// refurbishment) and head 2 are costs of one unit, times the facility's
// units; every head after them is energy use, times the generation
// plant's capacity and availability factors.
constexpr const char* kHydrogenHeadNote =
    "A head after the second is charged as energy use: the cost typed times the capacity and availability "
    "factors of the hydrogen generation plant, not times the units. A cost of each unit belongs in head 2.";
// The heads frame of a hydrogen facility is wide enough for that note
// beside the buttons.
constexpr int kHeadFrameLeastTw = 6000, kHydrogenHeadFrameLeastTw = 9000;
constexpr int kHeadNoteLeftTw = 3480, kHeadNoteTopTw = 780, kHeadNoteHeightTw = 570;

// A figure shown to 2 decimals of the decimal it stands for: money of six
// whole digits keeps its cents (182053.75, not the 182053.8 of a 7-digit
// text). Behind the text, that decimal: it converts back into the very same
// field, and the sums of a year add up the figures as typed.
void showMoney(CellGrid* g, int row, int col, float value) {
    const double exact = figureValue(value);
    g->setCellValue(row, col, exact, significantText(roundHalfEven(exact, 2), 15));
}

}  // namespace

void FrmOMCost::layOutYearGrids() {
    frameOMYW_ = frame(frameOMCost_, QStringLiteral("FrameOMYW"), QStringLiteral("Year-wise details of O&&M Cost"), 120,
                       kYearFramesTopTw, 3600, 4600);
    frameOMYW_->setAutoFillBackground(true);
    fgOMYW_ = new CellGrid(QStringLiteral("FGOMYW"), frameOMYW_);
    fgOMYW_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(fgOMYW_, &CellGrid::gridClicked, this, [this](int r, int c) { yearClicked(r, c); });
    // A click on the title row takes and closes the year shown, and opens
    // nothing.
    connect(fgOMYW_, &CellGrid::fixedCellClicked, this, [this](int r, int c) { yearClicked(r, c); });
    connect(fgOMYW_, &CellGrid::enterPressed, this, [this](int r, int c) { yearClicked(r, c); });
    frameOMYW_->hide();

    frameOMIYD_ = frame(frameOMCost_, QStringLiteral("FrameOMIYD"), QStringLiteral("O&&M Cost details for the year"),
                        3780, kYearFramesTopTw, 6000, 4600);
    frameOMIYD_->setAutoFillBackground(true);
    cmdHideSub_ = button(frameOMIYD_, QStringLiteral("CmdHideSub"), QStringLiteral("Hide/Close O&&M cost details"),
                         120, 300, 1800, 480);
    cmdAddOMHead_ =
        button(frameOMIYD_, QStringLiteral("CmdAddOMHead"), QStringLiteral("Insert O&&M Head"), 2040, 300, 1320, 480);
    cmdCopyDetails_ = button(frameOMIYD_, QStringLiteral("CmdCopyDetails"),
                             QStringLiteral("Copy details for all years"), 120, 840, 1800, 420);
    cmdDelOMHead_ =
        button(frameOMIYD_, QStringLiteral("CmdDelOMHead"), QStringLiteral("Del O&&MHead"), 2040, 840, 1320, 420);
    cmdDelOMHead_->hide();
    txtAddOMHead_ = textBox(frameOMIYD_, QStringLiteral("TxtAddOMHead"), 0, 0, 1500, 330);
    cmdOKMain_ = button(frameOMIYD_, QStringLiteral("CmdOKMain"), QString(QChar(0x2714)), 0, 0, 330, 330);
    cmdCrossMain_ = button(frameOMIYD_, QStringLiteral("cmdCrossMain"), QStringLiteral("X"), 0, 0, 330, 330);
    lblHeadNote_ = label(frameOMIYD_, QStringLiteral("lblHeadNote"), QString::fromLatin1(kHydrogenHeadNote),
                         kHeadNoteLeftTw, kHeadNoteTopTw, kHydrogenHeadFrameLeastTw - kHeadNoteLeftTw - 120,
                         kHeadNoteHeightTw);
    lblHeadNote_->setWordWrap(true);
    lblHeadNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (f_ != Facility::NPP) txtAddOMHead_->setToolTip(QString::fromLatin1(kHydrogenHeadNote));
    closeHeadNameBox();
    fgOMSH_ = new CellGrid(QStringLiteral("FGOMSH"), frameOMIYD_);
    fgOMSH_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(fgOMSH_, &CellGrid::gridClicked, this, [this](int r, int c) { headClicked(r, c); });
    connect(fgOMSH_, &CellGrid::enterPressed, this, [this](int r, int c) {
        headClicked(r, c);
        editor_->takeFocus();
    });
    connect(cmdHideSub_, &QPushButton::clicked, this, [this] { hideYear(); });
    connect(cmdAddOMHead_, &QPushButton::clicked, this, [this] { insertHead(); });
    connect(cmdOKMain_, &QPushButton::clicked, this, [this] { insertHeadAccepted(); });
    connect(txtAddOMHead_, &QLineEdit::returnPressed, this, [this] { insertHeadAccepted(); });
    connect(cmdCrossMain_, &QPushButton::clicked, this, [this] { closeHeadNameBox(); });
    connect(cmdDelOMHead_, &QPushButton::clicked, this, [this] { deleteHead(); });
    connect(cmdCopyDetails_, &QPushButton::clicked, this, [this] { copyDetails(); });
    onMouseDown(frameOMIYD_, [this] { yearFramePressed(); });
    frameOMIYD_->hide();
}

int FrmOMCost::yearColumns() const { return f_ == Facility::NPP ? 7 : 3; }

void FrmOMCost::SetupYearwiseOMGrid() {
    const TimeSchedule& ts = m_[f_].ts;
    CellGrid* g = fgOMYW_;
    // One row per operating year, as many as the tables hold.
    const int years = std::clamp(ts.EndOpYr - ts.StartOpYr + 1, 0, kMaxOMYears);
    g->setRows(years + 1);
    g->setCols(yearColumns());
    if (g->rows() > 1) g->setFixedRows(1);
    g->setFixedCols(0);
    g->setWordWrap(true);
    g->setRowHeightTw(0, 1200);
    const int last = g->cols() - 1;
    g->setColWidthTw(0, 520);
    // The totals wide enough for twelve digits and two decimals.
    for (int c = 1; c < last; ++c) g->setColWidthTw(c, 1560);
    // The action column widened so its caption reads in full.
    g->setColWidthTw(last, 1200);
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(0, 0, "Year");
    const char* total = f_ == Facility::NPP    ? "Total O&M Cost for one unit"
                        : f_ == Facility::Z2IZ ? "Total O&M Cost for all units"
                                               : "Total O&M Cost";
    g->setCellText(0, 1, money(total, cur));
    if (f_ == Facility::NPP) {
        const std::array<const char*, 4> titles{{"O&M for electricity generation", "O&M for Desali- nation",
                                                 "O&M for District Heating", "O&M for Industrial Heating"}};
        for (int i = 2; i <= 5; ++i) {
            g->setCellText(0, i, money(titles[static_cast<std::size_t>(i - 2)], cur));
            g->setColWidthTw(i, m_.techNPP.Applications[i - 1] == 1 ? 1080 : 0);
        }
    }
    g->setCellText(0, last, "");
    for (int c = 0; c <= last; ++c) g->setCellAlignment(0, c, Qt::AlignCenter);
    for (int r = 1; r < g->rows(); ++r) {
        g->setRowHeightTw(r, 480);
        for (int c = 0; c < last; ++c) g->setCellBackColor(r, c, CellGrid::derivedColor());
        showAsButtonCell(g, r, last, QStringLiteral("Show/Edit Details"));
    }
    int widthTw = 120 + g->sumColWidthsTw(), heightTw = 110;
    if (g->rows() > 6) {
        for (int r = 0; r <= 5; ++r) heightTw += g->rowHeightTw(r);
        widthTw += 240;
    } else {
        heightTw += g->sumRowHeightsTw();
    }
    yearFrameLaid_ = {QSize(tw(widthTw + 240), tw(heightTw + 420)), QSize(tw(widthTw), tw(heightTw)), g->rows() > 6};
    placeTw(g, 120, 300, widthTw, heightTw);
    frameOMYW_->resize(yearFrameLaid_.frame);
    arrangeFrames();
}

void FrmOMCost::FillYearwiseOMGrid() {
    const OMCostData& om = yearsShown();
    const int start = m_[f_].ts.StartOpYr;
    for (int r = 1; r < fgOMYW_->rows(); ++r) {
        fgOMYW_->setCellText(r, 0, std::to_string(start + r - 1));
        fgOMYW_->setCellAlignment(r, 0, Qt::AlignCenter);
        showMoney(fgOMYW_, r, 1, om.OMYearCost[r]);
        if (f_ == Facility::NPP)
            for (int u = 1; u <= 4; ++u) showMoney(fgOMYW_, r, u + 1, om.OMYearCostUtil[u][r]);
    }
}

void FrmOMCost::yearClicked(int row, int col) {
    // A cost typed in the year shown and not yet accepted goes with it.
    if (editor_->isOpen() && editor_->frame() == frameOMIYD_ && !commitOpenEdit()) return;
    if (frameOMIYD_->isVisible()) {
        StoreOMSubHeadsForYear();
        frameOMIYD_->hide();
    }
    omywRow_ = row;
    omywCol_ = col;
    if (!(omywRow_ > 0 && omywCol_ == fgOMYW_->cols() - 1)) return;
    const int heads = std::clamp(yearsShown().NOMHeads[omywRow_], 0, kMaxYearHeads);
    // A year without heads opens on its refurbishment row alone, at 0.
    fgOMSH_->setRows(heads > 0 ? heads + 1 : 2);
    onlyEmptyRefurbRow_ = heads == 0;
    selectedHead_ = 0;
    SetupOMYearDetailGrid(omywRow_);
    FillOMYearDetailGrid(omywRow_);
    frameOMIYD_->show();
    frameOMIYD_->raise();
    const bool yearwise = optOMC_[1]->isChecked();
    if (optOMC_[0]->isChecked() || yearwise) {
        cmdAddOMHead_->setVisible(yearwise);
        cmdCopyDetails_->setVisible(yearwise);
    }
}

void FrmOMCost::SetupOMYearDetailGrid(int year) {
    frameOMIYD_->move(frameOMYW_->x() + frameOMYW_->width() + tw(60), frameOMIYD_->y());
    CellGrid* g = fgOMSH_;
    g->setCols(f_ == Facility::NPP ? 6 : 2);
    if (g->rows() > 1) g->setFixedRows(1);
    g->setFixedCols(0);
    g->setWordWrap(true);
    g->setRowHeightTw(0, 840);
    // The description column widened so the generated head names read in full.
    g->setColWidthTw(0, 2400);
    for (int c = 1; c < g->cols(); ++c) g->setColWidthTw(c, 1200);
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(0, 0, "O&M Cost details for year " + signedText(m_[f_].ts.StartOpYr + year - 1));
    g->setCellText(0, 1, "Cost (" + cur + ")");
    if (f_ == Facility::NPP) {
        const std::array<const char*, 4> titles{{"Cost for electricity generation (", "Cost for Desalination (",
                                                 "Cost for District Heating (", "Cost for Industrial Heating ("}};
        for (int i = 2; i <= 5; ++i) {
            g->setCellText(0, i, titles[static_cast<std::size_t>(i - 2)] + cur + ")");
            g->setColWidthTw(i, m_.techNPP.Applications[i - 1] == 1 ? 1680 : 0);
        }
    }
    for (int c = 0; c < g->cols(); ++c) g->setCellAlignment(0, c, Qt::AlignCenter);
    for (int r = 1; r < g->rows(); ++r) g->setRowHeightTw(r, 480);
    int heightTw = 115, widthTw = 115 + g->sumColWidthsTw();
    if (g->rows() > 10) {
        for (int r = 0; r <= 9; ++r) heightTw += g->rowHeightTw(r);
        widthTw += 240;
    } else {
        heightTw += g->sumRowHeightsTw();
    }
    const int leastTw = f_ == Facility::NPP ? kHeadFrameLeastTw : kHydrogenHeadFrameLeastTw;
    headFrameLaid_ = {QSize(tw(std::max(widthTw + 240, leastTw)), tw(1380 + heightTw + 180)),
                      QSize(tw(widthTw), tw(heightTw)), g->rows() > 10};
    placeTw(g, 120, 1380, widthTw, heightTw);
    frameOMIYD_->resize(headFrameLaid_.frame);
    arrangeFrames();
    if (optOMC_[0]->isChecked())
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) g->setCellBackColor(r, c, CellGrid::derivedColor());
}

void FrmOMCost::FillOMYearDetailGrid(int year) {
    if (year < 1 || year > kMaxOMYears) return;
    const OMCostData& om = yearsShown();
    // A row above the year's heads (the refurbishment row of a year without
    // any) shows 0, never the figure of a head deleted.
    for (int h = 1; h < fgOMSH_->rows() && h <= kMaxYearHeads; ++h) {
        fgOMSH_->setCellText(h, 0, h == 1 ? std::string("Refurbishment") : om.OMHeadDesc(year, h));
        showMoney(fgOMSH_, h, 1, HeadCostWithin(om.NOMHeads, om.OMHeadCost, year, h));
        if (f_ == Facility::NPP)
            for (int u = 1; u <= 4; ++u)
                showMoney(fgOMSH_, h, u + 1, HeadCostWithin(om.NOMHeads, om.OMHeadCostUtil[u], year, h));
    }
}

void FrmOMCost::headClicked(int row, int col) {
    if (!optOMC_[1]->isChecked()) return;
    omshRow_ = row;
    omshCol_ = col;
    if (row < 1) return;
    if (col > 0 && col < fgOMSH_->cols()) {
        editor_->openOverCell(frameOMIYD_, fgOMSH_, row, col, EditorButtons::Left);
        return;
    }
    if (col != 0) return;
    const MsgAnswer a = ctx_.prompter.message("Do you want to 'Edit' the description?", MsgButtons::YesNoCancel,
                                              MsgIcon::Question, "Edit/Select");
    if (a == MsgAnswer::Yes) {
        editor_->openOverCell(frameOMIYD_, fgOMSH_, row, col, EditorButtons::Above);
    } else if (a == MsgAnswer::No) {
        selectedHead_ = row;
        markPickedRow(fgOMSH_, row, 1);
        cmdDelOMHead_->show();
    }
}

void FrmOMCost::insertHead() {
    // A year holds at most ten heads.
    if (auto problem = headInsertRefusal(fgOMSH_->rows() - 1)) {
        ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const QRect b = cmdAddOMHead_->geometry();
    txtAddOMHead_->move(b.right() + 1, b.center().y() - txtAddOMHead_->height() / 2);
    cmdOKMain_->move(txtAddOMHead_->geometry().right() + 1, b.center().y() - cmdOKMain_->height() / 2);
    cmdCrossMain_->move(cmdOKMain_->geometry().right() + 1, cmdOKMain_->y());
    for (QWidget* w : {static_cast<QWidget*>(txtAddOMHead_), static_cast<QWidget*>(cmdOKMain_),
                       static_cast<QWidget*>(cmdCrossMain_)}) {
        w->show();
        w->raise();
    }
    // A hydrogen facility's head after the second is not charged as its
    // first two are: said where it is inserted.
    if (f_ != Facility::NPP) {
        lblHeadNote_->resize(frameOMIYD_->width() - tw(kHeadNoteLeftTw + 120), lblHeadNote_->height());
        lblHeadNote_->show();
        lblHeadNote_->raise();
    }
}

void FrmOMCost::insertHeadAccepted() {
    if (auto problem = headInsertRefusal(fgOMSH_->rows() - 1)) {
        ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Information);
        closeHeadNameBox();
        return;
    }
    const QString name = txtAddOMHead_->text();
    if (!fitsADataFile(name)) {
        ctx_.prompter.message("A head's description may not hold a comma, a double quote, a line break or a "
                              "character outside Latin-1.",
                              MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    fgOMSH_->setRows(fgOMSH_->rows() + 1);
    fgOMSH_->setCellText(fgOMSH_->rows() - 1, 0, name);
    onlyEmptyRefurbRow_ = false;
    SetupOMYearDetailGrid(omywRow_);
    closeHeadNameBox();
    // The new head's cost is the next entry.
    fgOMSH_->focusCell(fgOMSH_->rows() - 1, kCostCol);
    markUnstored();
}

void FrmOMCost::closeHeadNameBox() {
    closeNameBox({txtAddOMHead_, cmdOKMain_, cmdCrossMain_, lblHeadNote_}, cmdAddOMHead_);
}

void FrmOMCost::deleteHead() {
    // Only the head highlighted for deletion, and only after a Yes.
    const int h = selectedHead_;
    if (h < 1 || h >= fgOMSH_->rows()) return;
    // A head whose going leaves the NPP's utilities bearing more of the
    // year's cost than the NPP's own stays.
    if (f_ == Facility::NPP) {
        const TextGrid before = headTexts();
        TextGrid after = before;
        after.removeRow(h);
        for (NppCostPart part : {NppCostPart::RoutineOM, NppCostPart::Refurbishment})
            if (!NppYearHeadsRefusal(m_, part, omywRow_, before))
                if (const auto problem = NppYearHeadsRefusal(m_, part, omywRow_, after)) {
                    ctx_.prompter.message(*problem + "\r\rThe head is not deleted.", MsgButtons::Ok, MsgIcon::Warning,
                                          kEntryRefusedTitle);
                    return;
                }
    }
    const MsgAnswer a = ctx_.prompter.message("Do you want to delete the head \"" + fgOMSH_->cellString(h, 0) + "\"?",
                                              MsgButtons::YesNo, MsgIcon::Question);
    if (a != MsgAnswer::Yes) return;
    CellGrid* g = fgOMSH_;
    g->removeDataRow(h);
    onlyEmptyRefurbRow_ = false;
    // A year left without heads costs nothing.
    SumOMYearDetails();
    SetupOMYearDetailGrid(omywRow_);
    markPickedRow(g, 0, 1);
    selectedHead_ = 0;
    cmdDelOMHead_->hide();
    markUnstored();
}

void FrmOMCost::yearFramePressed() {
    markPickedRow(fgOMSH_, 0, 1);
    selectedHead_ = 0;
    cmdDelOMHead_->hide();
}

void FrmOMCost::hideYear() {
    if (!commitOpenEdit()) return;
    StoreOMSubHeadsForYear();
    frameOMIYD_->hide();
}

// The texts of a grid, each cost cell at its exact value.
TextGrid FrmOMCost::headTexts() const {
    TextGrid t(fgOMSH_->rows(), fgOMSH_->cols());
    for (int h = 1; h < fgOMSH_->rows(); ++h) {
        t.set(h, 0, fgOMSH_->cellString(h, 0));
        for (int c = kCostCol; c < fgOMSH_->cols(); ++c) t.set(h, c, fgOMSH_->cellNumberString(h, c));
    }
    return t;
}

// The heads the year shown holds: none while it shows only the refurbishment
// row it opened with, untouched, so a look at a year without heads gives it
// none.
TextGrid FrmOMCost::heldHeads() const {
    if (onlyEmptyRefurbRow_) return TextGrid(1, fgOMSH_->cols());
    return headTexts();
}

TextGrid FrmOMCost::yearTexts() const {
    TextGrid t(fgOMYW_->rows(), fgOMYW_->cols());
    for (int y = 1; y < fgOMYW_->rows(); ++y)
        for (int c = kCostCol; c <= utilCol(4) && c < fgOMYW_->cols() - 1; ++c)
            t.set(y, c, fgOMYW_->cellNumberString(y, c));
    return t;
}

void FrmOMCost::SumOMYearDetails() {
    const std::vector<double> sums = headColumnTotals(headTexts());
    for (int c = kCostCol; c < static_cast<int>(sums.size()); ++c)
        fgOMYW_->setCellText(omywRow_, c, ordinaryText(sums[static_cast<std::size_t>(c)]));
}

void FrmOMCost::copyDetails() {
    // Every year given heads whose utilities' parts the NPP's own cost holds.
    if (f_ == Facility::NPP)
        if (const auto problem = NppHeadsCopyRefusal(m_, false, omywRow_, fgOMYW_->rows() - 1, heldHeads())) {
            ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, "Invalid parameters");
            return;
        }
    YearHeadTables t = omHeadTables(m_[f_].om, f_ == Facility::NPP);
    if (!CopyHeadsToAllYears(t, omywRow_, fgOMYW_->rows() - 1, heldHeads(), ctx_.prompter)) return;
    const OMCostData& om = m_[f_].om;
    for (int y = 1; y < fgOMYW_->rows(); ++y) {
        fgOMYW_->setCellFigure(y, 1, om.OMYearCost[y]);
        if (f_ == Facility::NPP)
            for (int u = 1; u <= 4; ++u) fgOMYW_->setCellFigure(y, u + 1, om.OMYearCostUtil[u][y]);
    }
    markUnstored();
}

void FrmOMCost::StoreOMSubHeadsForYear() {
    // The block estimate's years are shown, not the case's: nothing to take.
    if (blockYears_) return;
    const int year = omywRow_;
    if (year < 1) return;
    TextGrid heads = heldHeads();
    const int start = m_[f_].ts.StartOpYr;
    YearHeadTables t = omHeadTables(m_[f_].om, f_ == Facility::NPP);
    if (heads.rows() <= 1) {
        // Only the year shown loses its heads; every other year keeps its
        // own. A year that had none and was only looked at is not warned of.
        if (!onlyEmptyRefurbRow_)
            WarnMissingData(ctx_.prompter, "minor heads for year " + signedText(start + year - 1));
        if (year <= kMaxOMYears) SetYearHeadCount(t, year, 0);
        return;
    }
    if (!StoreHeadsForYear(t, year, start, heads, ServedUtilities(m_), omHeadItems(), ctx_.prompter)) return;
    for (int h = 1; h < fgOMSH_->rows(); ++h) fgOMSH_->setCellText(h, 0, heads.at(h, 0));
}

void FrmOMCost::StoreOMMinorHeadsForYear() {
    if (blockYears_) return;
    const TextGrid years = yearTexts();
    YearHeadTables t = omHeadTables(m_[f_].om, f_ == Facility::NPP);
    if (StoreYearTotals(t, m_[f_].ts.StartOpYr, years, ServedUtilities(m_), omHeadItems(), ctx_.prompter))
        m_[f_].om.NOMYears = std::max(years.rows() - 1, 0);
}

}  // namespace ovix
