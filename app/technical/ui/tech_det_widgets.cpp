#include "technical/ui/tech_det_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "platform/qt/wrap_button.h"

namespace ovix::techdet {

namespace {

template <class W>
W* place(W* w, const QString& name, int l, int t, int width, int h) {
    w->setObjectName(name);
    placeTw(w, l, t, width, h);
    return w;
}

}  // namespace

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new WrapButton(caption, parent), name, l, t, w, h);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = place(new QLabel(labelCaption(caption), parent), name, l, t, w, h);
    lb->setWordWrap(true);
    return lb;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    // A frame reads "&&" as one "&" itself.
    return place(new QGroupBox(caption, parent), name, l, t, w, h);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QCheckBox(caption, parent), name, l, t, w, h);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QRadioButton(caption, parent), name, l, t, w, h);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    return place(new QLineEdit(parent), name, l, t, w, h);
}

void setFontOf(QWidget* w, double points, bool bold, bool italic) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

FormColumn columnOf(const CellGrid* grid) {
    FormColumn c;
    for (int r = 0; r < grid->rows(); ++r)
        c.cells.push_back(FormCell{grid->cellString(r, kValueCol), grid->cellValue(r, kValueCol)});
    return c;
}

void writeShown(CellGrid* grid, const ShownValue& v) { grid->setCellValue(v.row, kValueCol, v.value, v.text); }

void writeFloat(CellGrid* grid, int row, float value) {
    grid->setCellValue(row, kValueCol, value, ordinaryText(value));
}

void writeDouble(CellGrid* grid, int row, double value) {
    grid->setCellValue(row, kValueCol, value, ordinaryText(value));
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

}  // namespace ovix::techdet
