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

#include <array>
#include <optional>

#include <QString>

#include "model/case_model.h"

class QWidget;

namespace ovix {

class CellGrid;

struct YearwiseWords {
    QString totalHeader;                   // "Total Decommi- ssioning Cost"
    std::array<QString, 5> utilYearHeader; // slots 1..4, the year grid's utility headers
    QString detailTitle;                   // "Decommissioning cost details for the year "
    std::array<QString, 5> utilHeadHeader; // slots 1..4, as "Cost for Desalination(" (currency and ")" follow)
};

// Which utilities the NPP serves (slots 1..4); nothing for the other facilities.
using UtilShown = std::optional<std::array<bool, 5>>;
UtilShown utilitiesShown(const CaseModel& m, Facility f);

inline constexpr const char* kShowEditDetails = "Show/Edit Details";

// The year grid: `years` rows below the header, headers, colours and sizes;
// the frame around it is made 240 twips wider than the grid.
void setupYearGrid(CellGrid* g, QWidget* frame, const YearwiseWords& w, int years, const UtilShown& util,
                   const QString& currency);
// Years (from `startYear`) and year totals into the year rows, unrounded.
void fillYearGrid(CellGrid* g, int startYear, const YearTable& total, const Table<YearTable, 4>* util);

// The heads grid of calendar year `calYear` (its row count set by the
// caller): headers, sizes, and grey cells when the heads are shown only;
// `frame` is placed 60 twips right of `yearFrame` and made wide enough.
void setupHeadGrid(CellGrid* g, QWidget* frame, const QWidget* yearFrame, const YearwiseWords& w, int calYear,
                   const UtilShown& util, const QString& currency, bool showOnly);
// Heads 1 .. rows - 1 of year `year` into the head rows.
void fillHeadGrid(CellGrid* g, int year, const YearHeadText& desc, const YearHeadTable& cost,
                  const Table<YearHeadTable, 4>* util);

// The totals of the heads grid's cost columns into row `yearRow` of the year grid.
void sumHeadGrid(const CellGrid* heads, CellGrid* years, int yearRow);

}  // namespace ovix
