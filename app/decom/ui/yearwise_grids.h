#pragma once
// The two grids of a year-wise heads view, as the decommissioning screen
// shows them (and the O&M screen's year-wise view could): the year grid, one
// row a year with the year, its total (for the NPP also its four utility
// totals) and a "Show/Edit Details" cell; and the heads grid of one year, one
// row a head with its description and cost (NPP: the utilities' parts). The
// words differ between the screens, the shapes do not.
//
// Columns: 0 the year or the description, 1 the cost, NPP 2 to 5 the
// utilities (electricity, desalination, district heating, industrial
// heating); a utility the NPP does not serve has a column of width 0. The
// year grid's last column holds the "Show/Edit Details" cells.
//
// It uses nothing but the base tables and the Qt widgets, so it can move to
// the shared widgets as it stands when a second screen takes it up.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "base/table.h"

class QWidget;

namespace ovix {

class CellGrid;

struct YearwiseWords {
    QString totalHeader;                   // "Total Decommi- ssioning Cost"
    std::array<QString, 5> utilYearHeader; // slots 1..4, the year grid's utility headers
    QString detailTitle;                   // "Decommissioning cost details for the year "
    std::array<QString, 5> utilHeadHeader; // slots 1..4, as "Cost for Desalination(" (currency and ")" follow)
};

// The year-wise tables the grids show: 100 years, 10 heads a year (slot 0 unused).
inline constexpr int kGridYears = 100;
inline constexpr int kGridHeads = 10;
using YearValues = Table<float, kGridYears>;
using YearHeadValues = Table2<float, kGridYears, kGridHeads>;
using YearHeadTexts = Table2<std::string, kGridYears, kGridHeads>;

// Which utilities the NPP serves (slots 1..4); nothing for the other facilities.
using UtilShown = std::optional<std::array<bool, 5>>;

inline constexpr const char* kShowEditDetails = "Show/Edit Details";

// The year grid: `years` rows below the header, headers, colours and sizes;
// the frame around it is made 240 twips wider than the grid.
void setupYearGrid(CellGrid* g, QWidget* frame, const YearwiseWords& w, int years, const UtilShown& util,
                   const QString& currency);
// Years (from `startYear`) and year totals into the year rows, each total in
// its 7-digit text with the decimal it stands for behind it.
void fillYearGrid(CellGrid* g, int startYear, const YearValues& total, const Table<YearValues, 4>* util);

// The heads grid of calendar year `calYear` (its row count set by the
// caller): headers, sizes, and grey cells when the heads are shown only;
// `frame` is placed 60 twips right of `yearFrame` and made wide enough.
void setupHeadGrid(CellGrid* g, QWidget* frame, const QWidget* yearFrame, const YearwiseWords& w, int calYear,
                   const UtilShown& util, const QString& currency, bool showOnly);
// Heads 1 .. rows - 1 of year `year` into the head rows.
void fillHeadGrid(CellGrid* g, int year, const YearHeadTexts& desc, const YearHeadValues& cost,
                  const Table<YearHeadValues, 4>* util);

// The totals of a heads grid's cost columns (slots 1 .. cols - 1, as the
// year-wise routines work them out) into row `yearRow` of the year grid.
void writeYearTotals(CellGrid* years, int yearRow, const std::vector<double>& totals);

}  // namespace ovix
