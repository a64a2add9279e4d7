#pragma once
// The value column of a technical-details grid as the captures and the
// in-built calculations read it: per row the text shown and the exact value
// behind it (a figure shown rounded keeps its exact value until the user
// types over it; a typed text's value is its leading number). Rows past the
// end read as empty cells, so a grid that is not laid out reads as zeros.

#include <string>
#include <vector>

#include "base/numtext.h"

namespace ovix {

struct FormCell {
    std::string text;
    double value = 0;
    bool empty() const { return text.empty(); }
};

struct FormColumn {
    std::vector<FormCell> cells;  // indexed by grid row; row 0 is the header

    const FormCell& at(int row) const {
        static const FormCell kNone;
        return row >= 0 && row < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row)] : kNone;
    }
    double value(int row) const { return at(row).value; }
    bool empty(int row) const { return at(row).empty(); }
    int rows() const { return static_cast<int>(cells.size()); }
};

// A value the screen writes into a cell: the exact value and its text.
struct ShownValue {
    int row = 0;
    double value = 0;
    std::string text;
};

// A worked-out value the in-built calculations round to 2 decimals, shown as
// the text of that 2-decimal value: 296986.14, not the 296986.12 its 4-byte
// field will hold.
inline ShownValue shownTwoDecimals(int row, double v) { return ShownValue{row, v, ordinaryText(v)}; }

}  // namespace ovix
