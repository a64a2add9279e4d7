/*
 * Fills, reads back and paints the value column of the facility grids, and adjusts named children
 * of a detail screen before it is used. The show routines hand the grid a number together with its
 * text, and the take routines read the number back into a model field if it fits. Refusals from
 * both take routines go through one message routine and one running count. The screen helpers find
 * a child by object name and do nothing when the screen or the child is absent.
 */
#include "shell/main_page_widgets.h"

#include <cmath>
#include <limits>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtGlobal>
#include <QPushButton>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"
#include "platform/qt/spaced_label.h"
#include "platform/twips.h"

namespace ovix::mainpage {

namespace {

std::string rowCaption(const CellGrid* g, int row) { return g->cellString(row, 0); }

// Not reset anywhere in these routines, so only the difference between two readings tells what one
// capture refused.
int refusals = 0;

// Leaves the grid as it is: the cell goes on holding the refused figure until a caller fills it
// again.
void refuseTooLarge(const CellGrid* g, int row, Prompter& p) {
    ++refusals;
    p.message("The value \"" + g->cellString(row, kValueCol) + "\" of \"" + rowCaption(g, row) +
                  "\" is too large.\rThe previous value is kept.",
              MsgButtons::Ok, MsgIcon::Warning, "Invalid entry");
}

}  // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    // Captions that space their parts around boxes keep the parts clear of them.
    return controls::placed(new SpacedLabel(labelCaption(caption), parent), name, l, t, w, h);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    return controls::centredTextBox(parent, name, l, t, w, h);
}

// ---- grid values ----

namespace {

// A figure of the case rounded on its 7-digit text, so a 4-byte value
// rounds as the half it reads, and written as the 4-byte figure it then is.
std::string rounded2Text(double value) {
    // Halves go to the even digit: 2.345 gives 2.34 and 2.355 gives 2.36.
    return ordinaryText(static_cast<float>(roundHalfEvenDecimal(value, 2)));
}

// The per cent of the decimal the fraction stands for, so a typed 6.36 %
// is not shown as the 6.360001 of its 4-byte product.
std::string percent2Text(float fraction) { return ordinaryText(roundPercent(fraction, 2)); }

std::string sciText(double value) { return formatScientific(value, SciFormat::HashZero); }

}  // namespace

void showRounded2(CellGrid* g, int row, double value) {
    g->setCellValue(row, kValueCol, value, rounded2Text(value));
}

// The fraction is widened before the product: the 24 significant bits of a float times 100 fit a
// double exactly, so nothing is rounded at this step.
void showPercent2(CellGrid* g, int row, float fraction) {
    // The exact value behind the text is the fraction times 100, which
    // divides back into the very same fraction.
    g->setCellValue(row, kValueCol, static_cast<double>(fraction) * 100.0, percent2Text(fraction));
}

void showPlain(CellGrid* g, int row, float value) { g->setCellValue(row, kValueCol, value, ordinaryText(value)); }

void showWhole(CellGrid* g, int row, int value) { g->setCellValue(row, kValueCol, value, ordinaryText(value)); }

void showSci(CellGrid* g, int row, double value) { g->setCellValue(row, kValueCol, value, sciText(value)); }

void showEntered(CellGrid* g, int row, CellShow how, double value) {
    // The size test and the text work from what the field will hold: a typed 6.36 per cent is held
    // as 0.0636, and percent2Text turns that back into 6.36.
    const double held = how == CellShow::Percent2 ? value / 100 : value;
    std::string text;
    if (how == CellShow::Whole || !fitsFourBytes(held)) {
        // A whole count, or a figure the capture refuses and shows again as kept.
        text = ordinaryText(value);
    } else {
        // Narrowed before formatting, so the text shows what a later fill from the 4-byte field
        // would show. The test above has to come first, as converting a double beyond the range of
        // a float is undefined.
        const float figure = static_cast<float>(held);
        switch (how) {
            case CellShow::Rounded2: text = rounded2Text(figure); break;
            case CellShow::Percent2: text = percent2Text(figure); break;
            case CellShow::Sci: text = sciText(figure); break;
            // Plain comes here; Whole has already been dealt with above.
            default: text = ordinaryText(figure); break;
        }
    }
    // The typed figure goes behind the text, not the fraction, so a capture of a per cent cell
    // needs a scale of 0.01.
    g->setCellValue(row, kValueCol, value, text);
}

// The show routines do not paint, so a cell that turns from a marker back into an input needs
// paintWhite as well.
void showMarker(CellGrid* g, int row, const char* marker) {
    g->setCellText(row, kValueCol, marker);
    paintFace(g, row);
}

void paintWhite(CellGrid* g, int row) { g->setCellBackColor(row, kValueCol, QColor(255, 255, 255)); }

void paintFace(CellGrid* g, int row) { g->setCellBackColor(row, kValueCol, CellGrid::buttonFaceColor()); }

void paintLocked(CellGrid* g, int row, bool locked) { locked ? paintFace(g, row) : paintWhite(g, row); }

int valuesRefused() { return refusals; }

// Scales in double and tests before narrowing, so the field is either replaced or left untouched.
// A cell of 6.36 with a scale of 0.01 gives 0.0636.
bool takeFloat(const CellGrid* g, int row, float& field, Prompter& p, double scale) {
    const double v = g->cellValue(row, kValueCol) * scale;
    if (!fitsFourBytes(v)) {
        refuseTooLarge(g, row, p);
        return false;
    }
    field = static_cast<float>(v);
    return true;
}

// An empty result from the conversion means the figure is out of range. Halves go to the even
// number: 2.5 is taken as 2, 3.5 as 4.
bool takeWhole(const CellGrid* g, int row, std::int32_t& field, Prompter& p) {
    const auto v = toInt32(g->cellValue(row, kValueCol));
    if (!v) {
        refuseTooLarge(g, row, p);
        return false;
    }
    field = *v;
    return true;
}

// ---- detail-screen preparation ----

namespace {

// The search goes through all levels below the screen. A child with the right name but another
// class than W counts as absent.
template <class W = QWidget>
W* child(QWidget* screen, const QString& name) {
    return screen ? screen->findChild<W*>(name) : nullptr;
}

}  // namespace

bool prepareScreen(QWidget* screen, const DetailRequest& r) {
    // A null screen also gives null here and so falls through to the report, which has its own
    // wording for it.
    auto* prepared = dynamic_cast<PreparedScreen*>(screen);
    if (prepared && prepared->prepare(r)) return true;
    const std::string facility(tag(r.facility));
    qCritical("%s cannot show the %s of %s asked of %s", screen ? qPrintable(screen->objectName()) : "No screen",
              viewName(r.view), facility.c_str(), formName(r.screen));
    return false;
}

void showChild(QWidget* screen, const char* name, bool visible) {
    if (auto* w = child(screen, QLatin1String(name))) w->setVisible(visible);
}

void setCaption(QWidget* screen, const char* name, const QString& text) {
    if (auto* b = child<QAbstractButton>(screen, QLatin1String(name))) b->setText(text);
}

void selectChild(QWidget* screen, const QString& name) {
    if (auto* b = child<QAbstractButton>(screen, name)) b->setChecked(true);
}

void checkChild(QWidget* screen, const char* name, bool on) {
    if (auto* b = child<QAbstractButton>(screen, QLatin1String(name))) b->setChecked(on);
}

void setChildText(QWidget* screen, const char* name, const QString& value) {
    if (auto* box = child<QLineEdit>(screen, QLatin1String(name))) box->setText(value);
}

int heightTw(QWidget* screen, const char* name) {
    auto* w = child(screen, QLatin1String(name));
    return w ? pixelsToTwips(w->height()) : 0;
}

int topTw(QWidget* screen, const char* name) {
    auto* w = child(screen, QLatin1String(name));
    // A child at the very top gives 0 as well, so the result alone does not tell whether the child
    // exists.
    return w ? pixelsToTwips(w->y()) : 0;
}

void setHeightTw(QWidget* screen, const char* name, int twips) {
    // The width is passed on in pixels, so only the height goes through the twips conversion.
    if (auto* w = child(screen, QLatin1String(name))) w->resize(w->width(), tw(twips));
}

void setTopTw(QWidget* screen, const char* name, int twips) {
    if (auto* w = child(screen, QLatin1String(name))) w->move(w->x(), tw(twips));
}

void placeAtTw(QWidget* screen, const char* name, int leftTw, int topTwips) {
    if (auto* w = child(screen, QLatin1String(name))) w->move(tw(leftTw), tw(topTwips));
}

}  // namespace ovix::mainpage
