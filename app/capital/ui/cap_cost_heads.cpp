// The capital-cost screen's component level: major heads made of sub heads,
// their insertion through the shared entry box, their sums into the total,
// their capture and their deletion.

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "base/numtext.h"
#include "capital/cap_cost_entry.h"
#include "capital/ui/cap_cost_widgets.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"

namespace ovix {

using namespace capcost;

namespace {

const char* const kViewComponents = "View/Edit Base Cost Components";
const char* const kHideComponents = "Hide Base Cost Components";
constexpr int kMaxRowsShown = 10;
constexpr int kSubHeadRowTw = 420;
const QColor kWhite(255, 255, 255);
const QColor kMarked(128, 128, 128);

// The entry box: Enter accepts, Esc cancels.
class EntryKeys : public QObject {
public:
    EntryKeys(QObject* parent, std::function<void()> ok, std::function<void()> cancel)
        : QObject(parent), ok_(std::move(ok)), cancel_(std::move(cancel)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ok_();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> ok_, cancel_;
};

// Height and width of a head grid: at most ten rows shown, the others
// reached by scrolling beside a scroll bar.
void sizeHeadGrid(CellGrid* g, int leftTw, int topTw, int widthTw) {
    int height = 115;
    if (g->rows() > kMaxRowsShown) {
        for (int r = 0; r < kMaxRowsShown; ++r) height += g->rowHeightTw(r);
        widthTw += 240;
    } else {
        height += g->sumRowHeightsTw();
    }
    placeTw(g, leftTw, topTw, widthTw, height);
}

void paintHeadRows(CellGrid* g, int marked) {
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c <= 1; ++c) g->setCellBackColor(r, c, r == marked ? kMarked : kWhite);
}

}  // namespace

void FrmCapCost::layOutHeads(QGroupBox* capCost) {
    frameCCMH_ = frame(capCost, "FrameCCMH", "Main Heads of Capital Cost", 120, 2400, 8055, 6015);
    cmdAddMainHead_ = button(frameCCMH_, "CmdAddMainHead", "Insert Major Head", 60, 360, 1455, 495);
    fgCCMH_ = new CellGrid(QStringLiteral("FGCCMH"), frameCCMH_);
    placeTw(fgCCMH_, 60, 960, 7675, 595);
    cmdDelMainHead_ = button(frameCCMH_, "CmdDelMainHead", "Delete selected Major Head", 4380, 360, 1455, 495);
    cmdDelMainHead_->hide();

    frameCCSH_ = frame(capCost, "FrameCCSH", "Sub-heads of Main head", 8280, 2400, 6855, 6015);
    cmdHideSub_ = button(frameCCSH_, "CmdHideSub", "Hide/Close Sub Head Details", 120, 360, 3615, 375);
    cmdAddSubHead_ = button(frameCCSH_, "CmdAddSubHead", "Insert Sub Head", 120, 720, 1455, 495);
    fgCCSH_ = new CellGrid(QStringLiteral("FGCCSH"), frameCCSH_);
    placeTw(fgCCSH_, 120, 1320, 6415, 595);
    cmdDelSubHead_ = button(frameCCSH_, "CmdDelSubHead", "Del Selected Sub-Head", 5400, 720, 1215, 495);
    cmdDelSubHead_->hide();
    // Neither frame shows until its heads are asked for: the heads a frame
    // shows are the ones a store takes.
    frameCCMH_->hide();
    frameCCSH_->hide();

    txtAddMainHead_ = new QLineEdit(frameCCSH_);
    txtAddMainHead_->setObjectName(QStringLiteral("TxtAddMainHead"));
    placeTw(txtAddMainHead_, 0, 0, 2175, 375);
    cmdOK_ = button(frameCCSH_, "CmdOK", QString(QChar(0x2714)), 0, 0, 375, 375);
    cmdCross_ = button(frameCCSH_, "cmdCross", QStringLiteral("X"), 0, 0, 375, 375);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAddMainHead_, cmdOK_, cmdCross_}) w->hide();
    txtAddMainHead_->installEventFilter(
        new EntryKeys(txtAddMainHead_, [this] { entryAccepted(); }, [this] { entryCancelled(); }));

    frameCCMH_->installEventFilter(this);
    frameCCSH_->installEventFilter(this);
    connect(cmdAddMainHead_, &QPushButton::clicked, this, [this] { openEntryBox(true); });
    connect(cmdAddSubHead_, &QPushButton::clicked, this, [this] { openEntryBox(false); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { entryAccepted(); });
    connect(cmdCross_, &QPushButton::clicked, this, [this] { entryCancelled(); });
    connect(cmdHideSub_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) hideSubHeads(); });
    connect(cmdDelMainHead_, &QPushButton::clicked, this, [this] { deleteMajorHeadClicked(); });
    connect(cmdDelSubHead_, &QPushButton::clicked, this, [this] { deleteSubHeadClicked(); });
    for (CellGrid* g : {fgCCMH_, fgCCSH_}) {
        connect(g, &CellGrid::gridClicked, this, [this, g](int r, int c) { gridClicked(g, r, c); });
        connect(g, &CellGrid::enterPressed, this, [this, g](int r, int c) { gridEnter(g, r, c); });
    }
    // A click on the major heads' header row stores and closes the sub heads
    // shown, and opens nothing.
    connect(fgCCMH_, &CellGrid::fixedCellClicked, this, [this](int r, int c) { gridClicked(fgCCMH_, r, c); });
}

// ---- showing and hiding ----

void FrmCapCost::componentsClicked() {
    const QString caption = cmdBCComp_->text();
    if (caption == QLatin1String(kViewComponents)) {
        // The shares entered in the cash flow are taken as its own Hide
        // takes them, not dropped with the frame.
        hideCashFlow();
        SetupCapCostMajorHeadGrid();
        FillCapCostMajorHeadGrid();
        frameCCMH_->show();
        cmdBCComp_->setText(QString::fromLatin1(kHideComponents));
        cmdBCCF_->setText(QStringLiteral("Show/Edit Base cost Cash flow"));
    } else if (caption == QLatin1String(kHideComponents)) {
        storeOpenHeads();
    }
}

void FrmCapCost::storeOpenHeads() {
    commitOpenEdit();
    if (!frameCCSH_->isHidden()) hideSubHeads();
    if (!frameCCMH_->isHidden()) {
        StoreCapitalCostMainHeads();
        frameCCMH_->hide();
    }
    cmdBCComp_->setText(QString::fromLatin1(kViewComponents));
}

void FrmCapCost::hideSubHeads() {
    // A cost or description left typed in the editor belongs to the sub
    // heads stored here.
    commitOpenEdit();
    StoreCapitalCostSubHeads(CCMHRow);
    frameCCSH_->hide();
}

void FrmCapCost::frameClicked(bool major) {
    if (major) {
        if (!frameCCSH_->isHidden()) hideSubHeads();
        paintHeadRows(fgCCMH_, -1);
        cmdDelMainHead_->hide();
        delMainRow_ = -1;
    } else {
        paintHeadRows(fgCCSH_, -1);
        cmdDelSubHead_->hide();
        delSubRow_ = -1;
    }
}

// ---- the two grids ----

void FrmCapCost::SetupCapCostMajorHeadGrid() {
    const CapCostData& cap = m_[f_].cap;
    CellGrid* g = fgCCMH_;
    g->setRows(std::clamp(cap.NMainHeads, 0, kMaxCapHeads) + 1);
    g->setCols(3);
    g->setFixedCols(0);
    g->setFixedRows(g->rows() > 1 ? 1 : 0);
    if (g->rows() > 1) g->setRowHeightTw(0, 480);
    g->setCurrent(0, 0);
    static constexpr std::array<int, 3> kWidths{5040, 1440, 1080};
    int width = 115;
    for (int c = 0; c < 3; ++c) {
        g->setColWidthTw(c, kWidths[static_cast<std::size_t>(c)]);
        width += kWidths[static_cast<std::size_t>(c)];
        g->setCellAlignment(0, c, Qt::AlignCenter);
    }
    g->setCellText(0, 0, "Major Head");
    g->setCellText(0, 1, "Cost");
    for (int r = 1; r < g->rows(); ++r) {
        g->setRowHeightTw(r, 480);
        g->setCellAlignment(r, 2, Qt::AlignCenter);
        g->setCellFontBold(r, 2, true);
        g->setCellBackColor(r, 2, kMarked);
        g->setCellForeColor(r, 2, kWhite);
        g->setCellText(r, 2, "Show/Edit Details");
        g->setCellBackColor(r, 1, CellGrid::derivedColor());
        g->setCellBackColor(r, 0, kWhite);
    }
    sizeHeadGrid(g, 60, 960, width - 115 + 115);
}

void FrmCapCost::FillCapCostMajorHeadGrid() {
    const CapCostData& cap = m_[f_].cap;
    CellGrid* g = fgCCMH_;
    for (int r = 1; r < g->rows() && r <= kMaxCapHeads; ++r) {
        g->setCellText(r, 0, cap.MainHeadDesc[r]);
        g->setCellValue(r, 1, figureValue(cap.MainHeadCost[r]), ordinaryText(cap.MainHeadCost[r]));
    }
}

void FrmCapCost::FillSubHeadGrid(int major) {
    if (major < 1 || major > kMaxCapHeads) return;
    const CapCostData& cap = m_[f_].cap;
    CellGrid* g = fgCCSH_;
    g->clearText();
    g->setRows(std::clamp(cap.NSubHeads[major], 0, kMaxCapHeads) + 1);
    g->setCols(2);
    for (int s = 1; s < g->rows(); ++s) {
        g->setRowHeightTw(s, kSubHeadRowTw);
        g->setCellText(s, 0, cap.SubHeadDesc(major, s));
        // The decimal the cost stands for, so that the sum into its major
        // head adds up the figures as typed.
        g->setCellValue(s, 1, figureValue(cap.SubHeadCost(major, s)), ordinaryText(cap.SubHeadCost(major, s)));
    }
}

void FrmCapCost::SetupSubHeadGrid() {
    CellGrid* g = fgCCSH_;
    g->setFixedCols(0);
    g->setFixedRows(g->rows() > 1 ? 1 : 0);
    if (g->rows() > 1) g->setRowHeightTw(0, 480);
    g->setCurrent(0, 0);
    g->setColWidthTw(0, 4860);
    g->setColWidthTw(1, 1440);
    g->setCellAlignment(0, 0, Qt::AlignCenter);
    g->setCellAlignment(0, 1, Qt::AlignCenter);
    g->setCellText(0, 0, QStringLiteral("Sub Heads for ") + fgCCMH_->cellText(CCMHRow, 0));
    g->setCellText(0, 1, "Cost");
    // Every sub head has one height, whether it was filled from the case or
    // inserted since: a row stays where it was each time the frame is shown.
    for (int r = 1; r < g->rows(); ++r) g->setRowHeightTw(r, kSubHeadRowTw);
    paintHeadRows(g, -1);
    sizeHeadGrid(g, 120, 1320, 115 + 4860 + 1440);
}

void FrmCapCost::SumSubHeadsIntoMajorHead() {
    // The major head costs its sub heads' sum as the store and the case
    // file's reader add it up from their 4-byte figures, not the decimal sum
    // of the figures typed: the cost shown is the cost stored.
    if (fgCCMH_->hasCell(CCMHRow, 1) && CCMHRow >= 1) {
        const float major = MajorHeadCostOfSubHeads(*headsAsShown(), CCMHRow);
        fgCCMH_->setCellValue(CCMHRow, 1, figureValue(major), ordinaryText(major));
    }
    showHeadsTotal();
}

std::unique_ptr<CapCostData> FrmCapCost::headsAsShown() const {
    auto heads = std::make_unique<CapCostData>(m_[f_].cap);
    QuietSink quiet;
    if (!frameCCSH_->isHidden()) ovix::StoreCapitalCostSubHeads(*heads, CCMHRow, headRows(fgCCSH_), quiet);
    if (!frameCCMH_->isHidden()) ovix::StoreCapitalCostMainHeads(*heads, headRows(fgCCMH_), quiet);
    return heads;
}

void FrmCapCost::showHeadsTotal() {
    // Another way of giving the cost keeps its own total.
    if (!componentLevel()) return;
    setTotal(CapitalCostOfHeads(*headsAsShown()));
    FillCostUnitList();
}

// ---- capture ----

std::vector<HeadRow> FrmCapCost::headRows(const CellGrid* g) const {
    std::vector<HeadRow> rows;
    for (int r = 1; r < g->rows(); ++r)
        rows.push_back({g->cellString(r, 0), {g->cellText(r, 1).isEmpty(), g->cellValue(r, 1)}});
    return rows;
}

void FrmCapCost::StoreCapitalCostMainHeads() {
    ovix::StoreCapitalCostMainHeads(m_[f_].cap, headRows(fgCCMH_), ctx_.prompter);
}

void FrmCapCost::StoreCapitalCostSubHeads(int major) {
    ovix::StoreCapitalCostSubHeads(m_[f_].cap, major, headRows(fgCCSH_), ctx_.prompter);
}

// ---- insertion ----

void FrmCapCost::openEntryBox(bool major) {
    // The case holds at most 20 heads of each level.
    const int held = major ? fgCCMH_->rows() - 1 : fgCCSH_->rows() - 1;
    if ((major && !frameCCMH_->isHidden() && held >= kMaxCapHeads) || (!major && held >= kMaxCapHeads)) {
        ctx_.prompter.message(major ? "At most 20 major heads can be entered.\rNo major head is inserted."
                                    : "At most 20 sub heads can be entered for a major head.\rNo sub head is inserted.",
                              MsgButtons::Ok, MsgIcon::Information, "Information");
        return;
    }
    if (major && !frameCCSH_->isHidden()) hideSubHeads();
    QGroupBox* frame = major ? frameCCMH_ : frameCCSH_;
    QPushButton* pressed = major ? cmdAddMainHead_ : cmdAddSubHead_;
    for (QWidget* w : std::initializer_list<QWidget*>{txtAddMainHead_, cmdOK_, cmdCross_}) w->setParent(frame);
    const QRect b = pressed->geometry();
    const int boxLeft = b.x() + b.width();
    txtAddMainHead_->move(boxLeft, b.y() - (txtAddMainHead_->height() - b.height()) / 2);
    cmdOK_->move(boxLeft + txtAddMainHead_->width(), b.y() - (cmdOK_->height() - b.height()) / 2);
    cmdCross_->move(cmdOK_->x() + cmdOK_->width(), b.y() - (cmdCross_->height() - b.height()) / 2);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAddMainHead_, cmdOK_, cmdCross_}) {
        w->show();
        w->raise();
    }
}

void FrmCapCost::entryCancelled() {
    closeNameBox({txtAddMainHead_, cmdOK_, cmdCross_},
                 txtAddMainHead_->parentWidget() == frameCCMH_ ? cmdAddMainHead_ : cmdAddSubHead_);
}

void FrmCapCost::entryAccepted() {
    const QString text = txtAddMainHead_->text();
    if (!fitsADataFile(text.toStdString())) {
        ctx_.prompter.message(kNotForADataFileText, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    CapCostData& cap = m_[f_].cap;
    if (txtAddMainHead_->parentWidget() == frameCCMH_) {
        StoreCapitalCostMainHeads();
        if (cap.NMainHeads >= kMaxCapHeads) {
            ctx_.prompter.message("At most 20 major heads can be entered.\rNo major head is inserted.",
                                  MsgButtons::Ok, MsgIcon::Information, "Information");
            entryCancelled();
            return;
        }
        const int n = cap.NMainHeads + 1;
        cap.NMainHeads = n;
        cap.NSubHeads[n] = 0;
        cap.MainHeadCost[n] = 0;
        SetupCapCostMajorHeadGrid();
        FillCapCostMajorHeadGrid();
        fgCCMH_->setCellText(n, 0, text);
        fgCCMH_->show();
        entryCancelled();
        StoreCapitalCostMainHeads();
        // The capital given at component level is the sum of its heads, the
        // new one costing 0 until it has sub heads: the total shown is the
        // one the store takes.
        showHeadsTotal();
    } else if (txtAddMainHead_->parentWidget() == frameCCSH_) {
        if (fgCCSH_->rows() - 1 >= kMaxCapHeads) {
            entryCancelled();
            return;
        }
        const int row = fgCCSH_->rows();
        fgCCSH_->setRows(row + 1);
        fgCCSH_->setCellText(row, 0, text);
        SetupSubHeadGrid();
        fgCCSH_->show();
        entryCancelled();
        // The new sub head's cost is the next entry.
        fgCCSH_->focusCell(row, 1);
    }
    markNotStored();
}

// ---- deletion ----

void FrmCapCost::deleteMajorHeadClicked() {
    CapCostData& cap = m_[f_].cap;
    const int r = delMainRow_;
    if (r < 1 || r > cap.NMainHeads) return;
    // The head as the grid names it, which may be typed since it was stored.
    const std::string name = fgCCMH_->hasCell(r, 0) ? fgCCMH_->cellString(r, 0) : cap.MainHeadDesc[r];
    const MsgAnswer a = ctx_.prompter.message("Do you want to delete the major head \"" + name +
                                                  "\" with all its sub heads?",
                                              MsgButtons::YesNo, MsgIcon::Question, "Delete major head");
    if (a != MsgAnswer::Yes) return;
    // The deletion works on the heads the case holds: what the frames show
    // goes into them first, so a description or sub head typed since they
    // were last stored is not given up for the one stored before.
    if (!frameCCSH_->isHidden()) hideSubHeads();
    StoreCapitalCostMainHeads();
    if (!DeleteMajorHead(cap, r)) return;
    SetupCapCostMajorHeadGrid();
    FillCapCostMajorHeadGrid();
    showHeadsTotal();
    cmdDelMainHead_->hide();
    delMainRow_ = -1;
    markNotStored();
}

void FrmCapCost::deleteSubHeadClicked() {
    CellGrid* g = fgCCSH_;
    const int r = delSubRow_;
    if (r < 1 || r >= g->rows()) return;
    const MsgAnswer a = ctx_.prompter.message("Do you want to delete the sub head \"" + g->cellString(r, 0) + "\"?",
                                              MsgButtons::YesNo, MsgIcon::Question, "Delete sub head");
    if (a != MsgAnswer::Yes) return;
    for (int i = r; i < g->rows() - 1; ++i) {
        g->setCellText(i, 0, g->cellText(i + 1, 0));
        g->setCellValue(i, 1, g->cellValue(i + 1, 1), g->cellText(i + 1, 1));
    }
    g->setRows(g->rows() - 1);
    // Also when no sub head is left, so the major head and the total lose
    // the deleted cost.
    SumSubHeadsIntoMajorHead();
    SetupSubHeadGrid();
    cmdDelSubHead_->hide();
    delSubRow_ = -1;
    markNotStored();
}

}  // namespace ovix
