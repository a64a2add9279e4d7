// The capital-cost screen's cash flow of the base cost: the share of the
// capital cost spent in each construction year, for the NPP also the shares
// of its four utilities, with the spread of the rest of 100 per cent, the
// check of the utilities against the year's share, and their capture.

#include <algorithm>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "capital/cap_cost_capture.h"
#include "capital/cash_flow.h"
#include "capital/ui/cap_cost_widgets.h"
#include "capital/ui/frm_cap_cost.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"

namespace ovix {

using namespace capcost;

namespace {

const char* const kShowCashFlow = "Show/Edit Base cost Cash flow";
const char* const kHideCashFlow = "Hide Base cost Cash flow";

const char* shareHeader(Facility f) {
    switch (f) {
        case Facility::NPP:
            return "Fraction of total Capital Cost required during the year for NPP including all cost for all "
                   "utilities (%)";
        case Facility::Z2IZ: return "Fraction of total Capital Cost required during the year for Z2IZ (%)";
        case Facility::H2T: return "Fraction of total Capital Cost required during the year for H2T (%)";
        case Facility::H2S: return "Fraction of total Capital Cost required during the year for H2S (%)";
    }
    return "";
}

const std::array<const char*, 5> kUtilityHeaders{
    nullptr,
    "Fraction of total Capital Cost required during the year for NPP components generating electricitty (%)",
    "Fraction of total Capital Cost required during the year for NPP components for desalination (%)",
    "Fraction of total Capital Cost required during the year for NPP components for District Heating (%)",
    "Fraction of total Capital Cost required during the year for NPP components for Industrial Heating (%)"};

constexpr int kFrameTopTw = 2700;
constexpr int kGridLeftTw = 120;
constexpr int kGridTopTw = 360;
constexpr int kHeaderRowTw = 2700;
constexpr int kCapCostFrameHeightTw = 8535;

void showShare(CellGrid* g, int row, int col, double value) {
    g->setCellValue(row, col, value, ordinaryText(value));
}

}  // namespace

void FrmCapCost::layOutCashFlow(QGroupBox* capCost) {
    frameBCCF_ = frame(capCost, "FrameBCCF", "Cash Flow of the Base Cost", 120, 3720, 9855, 4680);
    fgBCCF_ = new CellGrid(QStringLiteral("FGBCCF"), frameBCCF_);
    placeTw(fgBCCF_, kGridLeftTw, 480, 4455, 2655);
    static constexpr std::array<const char*, 4> kIDC{
        "Equity to debt ratio applied on total cost", "Equity to debt ratio applied on overnight cost",
        "Option3 for IDC", "Option4 for IDC"};
    static constexpr std::array<std::array<int, 4>, 4> kIDCPlace{
        {{7080, 1200, 2655, 495}, {7080, 480, 2655, 615}, {7080, 2520, 2415, 375}, {7080, 3600, 2415, 375}}};
    for (int i = 0; i < 4; ++i) {
        const auto& pl = kIDCPlace[static_cast<std::size_t>(i)];
        QRadioButton* o = option(frameBCCF_, arrayName(QStringLiteral("OptIDC"), i), QString::fromLatin1(kIDC[i]),
                                 pl[0], pl[1], pl[2], pl[3]);
        o->hide();  // kept with the case, not offered
        optIDC_[static_cast<std::size_t>(i)] = o;
    }
    frameBCCF_->hide();
    connect(fgBCCF_, &CellGrid::gridClicked, this, [this](int r, int c) { gridClicked(fgBCCF_, r, c); });
    connect(fgBCCF_, &CellGrid::enterPressed, this, [this](int r, int c) { gridEnter(fgBCCF_, r, c); });
}

int FrmCapCost::constructionYears() const {
    const TimeSchedule& ts = m_[f_].ts;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(ts.StartOpYr) - ts.StartConstYr, -1, 11));
}

void FrmCapCost::cashFlowClicked() {
    const QString caption = cmdBCCF_->text();
    if (caption == QLatin1String(kShowCashFlow)) {
        // The heads shown are stored as "Hide Base Cost Components" stores
        // them, not dropped with their frames: the store then takes them.
        storeOpenHeads();
        frameBCCF_->show();
        SetupBCCashFlowGrid();
        FillBCCashFlowGrid();
        if (frameBCCF_->isHidden()) return;  // a schedule the grid cannot hold
        cmdBCCF_->setText(QString::fromLatin1(kHideCashFlow));
        cmdBCComp_->setText(QStringLiteral("View/Edit Base Cost Components"));
    } else if (caption == QLatin1String(kHideCashFlow)) {
        hideCashFlow();
    }
}

void FrmCapCost::hideCashFlow() {
    if (frameBCCF_->isHidden()) return;
    frameBCCF_->hide();
    cmdBCCF_->setText(QString::fromLatin1(kShowCashFlow));
    if (cashFlowEdited_ && fgBCCF_->rows() == constructionYears() + 2) StoreBaseCostCashFlow();
}

void FrmCapCost::SetupBCCashFlowGrid() {
    int n = constructionYears();
    if (const auto problem = CashFlowScheduleProblem(m_, f_)) {
        // The grid has room for ten construction years: a longer schedule
        // gets no grid, and the user is told why.
        ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, "Warning message");
        frameBCCF_->hide();
        n = 0;
    }
    CellGrid* g = fgBCCF_;
    g->clearText();
    g->setRows(n + 2);
    g->setCols(f_ == Facility::NPP ? 6 : 2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The header row gives way where ten years would run past the screen's frame.
    const int rowsTw = (n + 1) * g->rowHeightTw(1);
    const int header = std::min(kHeaderRowTw, kCapCostFrameHeightTw - kFrameTopTw - 480 - 115 - rowsTw);
    g->setRowHeightTw(0, std::max(header, 1200));
    g->setCurrent(0, 1);
    int width = 100;
    for (int c = 0; c < g->cols(); ++c) {
        int w = 1200;
        if (c == 0) w = 600;
        if (c >= 2) w = m_.techNPP.Applications[c - 1] == 1 ? 1200 : 0;
        g->setColWidthTw(c, w);
        width += w;
        g->setCellAlignment(0, c, Qt::AlignCenter);
    }
    for (QRadioButton* o : optIDC_) o->move(tw(kGridLeftTw + width + 240), o->y());
    const int frameWidth = std::max(kGridLeftTw + width + 240, 3300);
    g->setCellText(0, 0, "Year");
    g->setCellText(0, 1, shareHeader(f_));
    if (f_ == Facility::NPP)
        for (int c = 2; c <= 5; ++c) g->setCellText(0, c, kUtilityHeaders[static_cast<std::size_t>(c - 1)]);
    const int height = 115 + g->sumRowHeightsTw();
    placeTw(g, kGridLeftTw, kGridTopTw, width, height);
    placeTw(frameBCCF_, 120, kFrameTopTw, frameWidth, height + 480);
}

void FrmCapCost::FillBCCashFlowGrid() {
    const CapCostData& cap = m_[f_].cap;
    CellGrid* g = fgBCCF_;
    const int n = g->rows() - 2;
    const int lastCol = f_ == Facility::NPP ? 5 : 1;
    for (int i = 1; i <= n; ++i) g->setCellText(i, 0, ordinaryText(m_[f_].ts.StartConstYr + i - 1));
    g->setCellText(n + 1, 0, "Total");
    std::array<double, 6> sums{};
    // The shares as the estimate takes them: the whole facility's spread
    // evenly where its years do not add up to 100, the electricity years
    // summing to the share the main page shows. The grid is a working copy:
    // the case keeps its own until the grid is stored, so a look at it,
    // left without storing, changes nothing.
    cashFlowEdited_ = false;
    const auto whole = ConstructionPercentsInUse(cap, n);
    const auto elec = ElectricityPercentsInUse(cap, n);
    for (int i = 1; i <= n; ++i) {
        for (int c = 1; c <= lastCol; ++c) {
            // Behind the share, the decimal it stands for: the totals and
            // the spread of the rest then add up the figures as typed.
            const float v = c == 1 ? whole[i] : c == 2 ? elec[i] : cap.CostPctByYearUtil[c - 1][i];
            g->setCellValue(i, c, figureValue(v), ordinaryText(v));
            sums[static_cast<std::size_t>(c)] += figureValue(v);
        }
    }
    if (n == 0) return;
    for (int c = 1; c <= lastCol; ++c) showShare(g, n + 1, c, sums[static_cast<std::size_t>(c)]);
    if (cap.IDCOption >= 0 && cap.IDCOption <= 3) optIDC_[static_cast<std::size_t>(cap.IDCOption)]->setChecked(true);
}

bool FrmCapCost::SpreadBCCashFlow(double entered) {
    CellGrid* g = fgBCCF_;
    const int n = g->rows() - 2;
    const int r = BCCFRow;
    if (n < 1 || r < 1 || r > n) return true;
    std::vector<double> pct;
    for (int i = 1; i <= n; ++i) pct.push_back(i == r ? entered : g->cellValue(i, 1));
    const CashFlowSpread spread = ovix::SpreadBCCashFlow(pct, r);
    if (!spread.total) {
        ctx_.prompter.message(spread.refusal, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    }
    for (int i = r + 1; i <= n; ++i) showShare(g, i, 1, pct[static_cast<std::size_t>(i - 1)]);
    showShare(g, n + 1, 1, *spread.total);
    return true;
}

void FrmCapCost::CheckCapCostFractions(double oldValue, int row, int col) {
    CellGrid* g = fgBCCF_;
    const int n = g->rows() - 2;
    for (int i = 1; i <= n; ++i) {
        std::array<double, 5> year{g->cellValue(i, 1)};
        for (int c = 2; c < g->cols() && c <= 5; ++c) year[static_cast<std::size_t>(c - 1)] = g->cellValue(i, c);
        if (YearsOverTheirShare({year}).empty()) continue;
        ctx_.prompter.message(kUtilitiesOverShareText, MsgButtons::Ok, MsgIcon::Information);
        showShare(g, row, col, oldValue);
    }
}

void FrmCapCost::SumCapCostFractionColumns() {
    CellGrid* g = fgBCCF_;
    const int n = g->rows() - 2;
    if (g->cols() <= 2 || n < 1) return;
    for (int c = 2; c < g->cols(); ++c) {
        double s = 0;
        for (int i = 1; i <= n; ++i) s += g->cellValue(i, c);
        showShare(g, n + 1, c, s);
        if (c == 2) txtCCFractionEle_->setText(QString::fromStdString(ordinaryText(s)));
    }
}

std::vector<std::array<CellEntry, 5>> FrmCapCost::cashFlowRows() const {
    const CellGrid* g = fgBCCF_;
    const int n = std::min(constructionYears(), g->rows() - 2);
    std::vector<std::array<CellEntry, 5>> rows;
    for (int i = 1; i <= n; ++i) {
        std::array<CellEntry, 5> r;
        for (int c = 1; c <= 5; ++c)
            if (g->hasCell(i, c)) r[static_cast<std::size_t>(c - 1)] = {g->cellText(i, c).isEmpty(), g->cellValue(i, c)};
        rows.push_back(r);
    }
    return rows;
}

void FrmCapCost::StoreBaseCostCashFlow() {
    ovix::StoreBaseCostCashFlow(m_, f_, cashFlowRows(), m_[f_].ts.StartConstYr, ctx_.prompter);
}

}  // namespace ovix
