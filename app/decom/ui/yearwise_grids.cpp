/*
 * Lays out and fills two linked grids, one with a row for each year and one with the cost heads of
 * a chosen year. The setup functions fix columns, titles, sizes and the frame around them; the
 * fill functions then write within the rows the grid already has. The year grid is set up first,
 * because the head grid's frame is placed against the year frame's right edge. An optional set of
 * four utilities adds columns, and writeYearTotals carries a year's summed heads back into its
 * row.
 */
#include "decom/ui/yearwise_grids.h"

#include <algorithm>

#include <QGroupBox>
#include <QWidget>

#include "base/numtext.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/grid_rows.h"
#include "platform/twips.h"

namespace ovix {

namespace {

constexpr int kCostCol = 1;
// Utilities count from 1 and follow the cost column, so utility 1 is in column 2 and utility 4 in
// column 5.
constexpr int utilCol(int utility) { return utility + 1; }

void setWidthTw(QWidget* w, int twips) { w->resize(tw(twips), w->height()); }

constexpr int kYearColTw = 540;
// The cost columns are wider than the screens' design (1080 and 960) so that
// a 4-byte figure in exponent form ("6.749999E+07") reads in full in the
// Linux font; the details column fits its bold caption.
constexpr int kYearCostColTw = 1260;
constexpr int kDetailsColTw = 1080;
constexpr int kYearHeaderTw = 1560;
constexpr int kRowTw = 480;
constexpr int kYearRowsShown = 6;  // the header and five years; more scroll

constexpr int kDescColTw = 2160;
constexpr int kHeadCostColTw = 1260;
constexpr int kHeadHeaderTw = 960;
constexpr int kHeadRowsShown = 10;
constexpr int kHeadFrameMinTw = 6000;

constexpr int kScrollBarTw = 240;

const QColor kShowOnly(224, 224, 224);

// A frame is at least as wide as its caption.
int captionWidthTw(const QWidget* frame) {
    // A frame that is not a group box has no caption, and 0 lets the grid's width decide.
    const auto* box = qobject_cast<const QGroupBox*>(frame);
    return box ? pixelsToTwips(box->fontMetrics().horizontalAdvance(box->title()) + 24) : 0;
}

int sumFirstRows(const CellGrid* g, int count) {
    int sum = 0;
    for (int r = 0; r < std::min(count, g->rows()); ++r) sum += g->rowHeightTw(r);
    return sum;
}

}  // namespace

void setupYearGrid(CellGrid* g, QWidget* frame, const YearwiseWords& w, int years, const UtilShown& util,
                   const QString& currency) {
    const int cols = util ? 7 : 3;
    const int last = cols - 1;
    g->setRows(years + 1);
    g->setCols(cols);
    g->setFixedCols(0);
    if (years >= 1) g->setFixedRows(1);
    const QString money = QStringLiteral("\n(") + currency + QLatin1Char(')');
    g->setCellText(0, 0, QStringLiteral("Year"));
    g->setCellText(0, kCostCol, w.totalHeader + money);
    g->setColWidthTw(0, kYearColTw);
    g->setColWidthTw(kCostCol, kYearCostColTw);
    for (int u = 1; util && u <= 4; ++u) {
        g->setCellText(0, utilCol(u), w.utilYearHeader[static_cast<std::size_t>(u)] + money);
        // A utility that is not shown keeps its column at width 0, so utilCol still gives the
        // right column for the others.
        g->setColWidthTw(utilCol(u), (*util)[static_cast<std::size_t>(u)] ? kYearCostColTw : 0);
    }
    g->setCellText(0, last, QString());
    g->setColWidthTw(last, kDetailsColTw);
    for (int c = 0; c < cols; ++c) g->setCellAlignment(0, c, Qt::AlignCenter);
    g->setRowHeightTw(0, kYearHeaderTw);
    for (int r = 1; r <= years; ++r) {
        g->setRowHeightTw(r, kRowTw);
        for (int c = 0; c < last; ++c) g->setCellBackColor(r, c, kShowOnly);
        showAsButtonCell(g, r, last, QString::fromLatin1(kShowEditDetails));
    }
    // Five years make six rows and fit; a sixth year brings a scroll bar and 240 more width.
    // Without utilities that is 540 + 1260 + 1080 + 120 = 3000 against 3240.
    const bool scrolls = g->rows() > kYearRowsShown;
    const int width = g->sumColWidthsTw() + 120 + (scrolls ? kScrollBarTw : 0);
    g->resize(tw(width), tw(sumFirstRows(g, kYearRowsShown) + 110));
    setWidthTw(frame, std::max(width + 240, captionWidthTw(frame)));
}

void fillYearGrid(CellGrid* g, int startYear, const YearValues& total, const Table<YearValues, 4>* util) {
    for (int r = 1; r < g->rows() && r <= kGridYears; ++r) {
        // Row 1 is the start year itself: from 2030, row 3 is 2032. The sum is taken in long long
        // so that a large start year cannot overflow an int.
        g->setCellText(r, 0, ordinaryText(static_cast<long long>(startYear) + r - 1));
        g->setCellAlignment(r, 0, Qt::AlignCenter);
        g->setCellFigure(r, kCostCol, total[r]);
        for (int u = 1; util && u <= 4 && utilCol(u) < g->cols(); ++u) g->setCellFigure(r, utilCol(u), (*util)[u][r]);
    }
}

void setupHeadGrid(CellGrid* g, QWidget* frame, const QWidget* yearFrame, const YearwiseWords& w, int calYear,
                   const UtilShown& util, const QString& currency, bool showOnly) {
    frame->move(yearFrame->x() + yearFrame->width() + tw(60), frame->y());
    const int cols = util ? 6 : 2;
    g->setCols(cols);
    g->setFixedCols(0);
    // This grid's row count is not set here, so the caller has to set it before the call for the
    // heights and colours to reach all heads.
    if (g->rows() >= 2) g->setFixedRows(1);
    g->setCellText(0, 0, w.detailTitle + QString::fromStdString(signedText(calYear)));
    g->setCellText(0, kCostCol, QStringLiteral("Cost (") + currency + QLatin1Char(')'));
    g->setColWidthTw(0, kDescColTw);
    g->setColWidthTw(kCostCol, kHeadCostColTw);
    for (int u = 1; util && u <= 4; ++u) {
        g->setCellText(0, utilCol(u), w.utilHeadHeader[static_cast<std::size_t>(u)] + currency + QLatin1Char(')'));
        g->setColWidthTw(utilCol(u), (*util)[static_cast<std::size_t>(u)] ? kHeadCostColTw : 0);
    }
    for (int c = 0; c < cols; ++c) g->setCellAlignment(0, c, Qt::AlignCenter);
    g->setRowHeightTw(0, kHeadHeaderTw);
    for (int r = 1; r < g->rows(); ++r) {
        g->setRowHeightTw(r, kRowTw);
        for (int c = 0; c < cols; ++c) g->setCellBackColor(r, c, showOnly ? kShowOnly : QColor(Qt::white));
    }
    const bool scrolls = g->rows() > kHeadRowsShown;
    const int width = g->sumColWidthsTw() + 115 + (scrolls ? kScrollBarTw : 0);
    g->resize(tw(width), tw(sumFirstRows(g, kHeadRowsShown) + 115));
    // Without utilities or a scroll bar the grid is 2160 + 1260 + 115 = 3535 wide; the frame's
    // 3775 then gives way to the minimum of 6000.
    setWidthTw(frame, std::max({width + 240, kHeadFrameMinTw, captionWidthTw(frame)}));
}

void fillHeadGrid(CellGrid* g, int year, const YearHeadTexts& desc, const YearHeadValues& cost,
                  const Table<YearHeadValues, 4>* util) {
    // A year outside the table leaves the grid as it was.
    if (!YearHeadValues::valid(year, 0)) return;
    for (int h = 1; h < g->rows() && h <= kGridHeads; ++h) {
        g->setCellText(h, 0, desc(year, h));
        g->setCellFigure(h, kCostCol, cost(year, h));
        for (int u = 1; util && u <= 4 && utilCol(u) < g->cols(); ++u)
            g->setCellFigure(h, utilCol(u), (*util)[u](year, h));
    }
}

// The totals are indexed by grid column and slot 0, the year, is skipped: a vector of 2 fills the
// cost column alone, one of 6 also the four utilities.
void writeYearTotals(CellGrid* years, int yearRow, const std::vector<double>& totals) {
    // The 8-byte sum in full: the year shows what its heads add up to.
    for (int c = kCostCol; c < static_cast<int>(totals.size()); ++c)
        years->setCellText(yearRow, c, ordinaryText(totals[static_cast<std::size_t>(c)]));
}

}  // namespace ovix
