/*
 * Moves figures between the technical-details grids and the calculations: columnOf snapshots a
 * value column as text and value pairs, and the write helpers put results back the same way, so
 * rounding in the text never reaches the number behind it.
 */
#include "technical/ui/tech_det_widgets.h"

#include <utility>

#include <QFont>
#include <QLineEdit>
#include <QWidget>

#include "base/numtext.h"
#include "platform/qt/numeric_box.h"
#include "technical/tech_capture.h"

namespace ovix::techdet {

void setFontOf(QWidget* w, double points, bool bold, bool italic) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

// Reading starts at the header row, so a cell's index in the result equals its grid row: row 5 is
// cells[5].
FormColumn columnOf(const CellGrid* grid) {
    FormColumn c;
    for (int r = 0; r < grid->rows(); ++r)
        c.cells.push_back(FormCell{grid->cellString(r, kValueCol), grid->cellValue(r, kValueCol)});
    return c;
}

void writeShown(CellGrid* grid, const ShownValue& v) { grid->setCellValue(v.row, kValueCol, v.value, v.text); }

// A float widens to double without loss, so casting the cell's value back yields the same float;
// notePlantHeatShown compares on that basis.
void writeFloat(CellGrid* grid, int row, float value) {
    grid->setCellValue(row, kValueCol, value, ordinaryText(value));
}

void writeScaled(CellGrid* grid, int row, float held, double divisor) {
    // The figure shown is the held one's decimal over the divisor (123456.7 m
    // as 123.4567 km); behind it, the value that converts back into the very
    // same field.
    grid->setCellValue(row, kValueCol, static_cast<double>(held) / divisor, ordinaryText(figureValue(held) / divisor));
}

void paintValue(CellGrid* grid, int row, bool derived) {
    grid->setCellBackColor(row, kValueCol, derived ? CellGrid::derivedColor() : QColor(255, 255, 255));
}

void writeHeader(CellGrid* grid) {
    grid->setCellText(0, 0, "Parameter Description");
    grid->setCellText(0, kValueCol, "Value");
    for (int c = 0; c < 2; ++c) {
        grid->setCellFontSize(0, c, 12);
        grid->setCellFontBold(0, c, true);
    }
}

// The box is read when the check runs, but `what` is kept as a bare pointer and must outlive the
// box, as the callers' constants do.
void checkUnitsWhenEdited(QLineEdit* box, const char* what, Prompter& p, NumberJudge judge) {
    checkWhenEdited(
        box, [box] { return UnitCountEntryKind(box->text().toStdString()); }, [what] { return std::string(what); }, p,
        std::move(judge));
}

}  // namespace ovix::techdet
