/*
 * Resizes widgets one side at a time in twips, and copies a grid's texts out for a capture to read
 * and back in, rewriting just the cells the capture changed.
 */
#include "decom/ui/screen_controls.h"

#include "platform/qt/cell_grid.h"
#include "platform/twips.h"

namespace ovix::screenctl {

void setWidthTw(QWidget* w, int twips) { w->resize(tw(twips), w->height()); }
void setHeightTw(QWidget* w, int twips) { w->resize(w->width(), tw(twips)); }
int widthTw(const QWidget* w) { return pixelsToTwips(w->width()); }
int heightTw(const QWidget* w) { return pixelsToTwips(w->height()); }

TextGrid textsOf(const CellGrid* g) {
    TextGrid t(g->rows(), g->cols());
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) t.set(r, c, g->cellNumberString(r, c));
    return t;
}

void writeTexts(CellGrid* g, const TextGrid& texts) {
    // Cells are compared through cellNumberString, as textsOf read them, so an unchanged figure
    // keeps the exact value behind its shown text.
    for (int r = 0; r < g->rows() && r < texts.rows(); ++r)
        for (int c = 0; c < g->cols() && c < texts.cols(); ++c)
            if (g->cellNumberString(r, c) != texts.at(r, c)) g->setCellText(r, c, texts.at(r, c));
}

}  // namespace ovix::screenctl
