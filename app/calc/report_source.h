#pragma once
// What the report reads of the main page: the finance and period boxes as
// typed, the rows of each facility's grid, whether results are shown and
// whether they are the case's. The main page implements it; the report
// copies the texts as they stand.

#include <string>

#include "model/facility.h"

namespace ovix {

// The main page's text boxes the report copies.
enum class ReportBox {
    RealDiscR,  // TxtRealDiscR, per cent
    InflR,      // TxtInflR
    Eqt,        // TxtEqt
    Dbt,        // TxtDbt
    BorrowInt,  // TxtBorrowInt
    TaxRate,    // TxtTaxRate
    TPConst,    // TxtTPConst, years
    TPOp,       // TxtTPOp
};

struct ReportRow {
    std::string label;  // column 0, "Parameter"
    std::string value;  // column 1, "Value"
    bool operator==(const ReportRow&) const = default;
};

class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual std::string boxText(ReportBox box) const = 0;
    // Rows of the facility's grid (FGDetNPP, FGDetH2G, FGDetH2S, FGDetH2T),
    // the caption row 0 included.
    virtual int facilityGridRows(Facility f) const = 0;
    // Columns 0 and 1 of a row of that grid.
    virtual ReportRow facilityGridRow(Facility f, int row) const = 0;
    // Whether the results frame is shown.
    virtual bool resultsVisible() const = 0;
    // Whether the case, with what the page shows taken in as an estimate
    // would take it, is the case the results shown were estimated for; not
    // so before any estimate completed.
    virtual bool caseAsEstimated() const = 0;
};

}  // namespace ovix
