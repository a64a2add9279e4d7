#include "decom/ui/screen_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"
#include "platform/twips.h"

namespace ovix::screenctl {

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
    return place(new QGroupBox(caption, parent), name, l, t, w, h);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QRadioButton(caption, parent), name, l, t, w, h);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    return place(new QLineEdit(parent), name, l, t, w, h);
}

void setWidthTw(QWidget* w, int twips) { w->resize(tw(twips), w->height()); }
void setHeightTw(QWidget* w, int twips) { w->resize(w->width(), tw(twips)); }
int widthTw(const QWidget* w) { return pixelsToTwips(w->width()); }
int heightTw(const QWidget* w) { return pixelsToTwips(w->height()); }

TextGrid textsOf(const CellGrid* g) {
    TextGrid t(g->rows(), g->cols());
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) t.set(r, c, g->cellString(r, c));
    return t;
}

void writeTexts(CellGrid* g, const TextGrid& texts) {
    for (int r = 0; r < g->rows() && r < texts.rows(); ++r)
        for (int c = 0; c < g->cols() && c < texts.cols(); ++c)
            if (g->cellString(r, c) != texts.at(r, c)) g->setCellText(r, c, texts.at(r, c));
}

}  // namespace ovix::screenctl
