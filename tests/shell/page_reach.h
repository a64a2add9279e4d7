#pragma once
// Whether a part of the main page can be seen whole in the window the page
// stands in: at some position of the page's own scroll bars, the part lies
// inside the main window's working area and clear of the bars, which stand
// over the page's edges. A part below the window's edge with no bar to bring
// it up cannot be seen, however well its texts fit.

#include <string>
#include <vector>

#include <QMdiArea>
#include <QScrollBar>
#include <QWidget>

#include "shell/mdi_main.h"

namespace ovix::test {

// The bars' positions that bring `part` into view, as "h,v" texts (a bar not
// shown stays at 0); none when it cannot be brought there. The bars are left
// at 0 again.
inline std::vector<std::string> positionsShowing(MDIMainOVIX& window, QWidget& page, const QWidget& part) {
    auto* h = page.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* v = page.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    const QWidget* area = window.mdiArea()->viewport();
    std::vector<std::string> found;
    for (int hv = 0; hv <= (h->isHidden() ? 0 : h->maximum()); ++hv) {
        for (int vv = 0; vv <= (v->isHidden() ? 0 : v->maximum()); ++vv) {
            h->setValue(hv);
            v->setValue(vv);
            QRect clear = page.rect();
            if (!v->isHidden()) clear.setRight(v->x() - 1);
            if (!h->isHidden()) clear.setBottom(h->y() - 1);
            const QRect onPage(part.mapTo(&page, QPoint(0, 0)), part.size());
            const QRect inArea(part.mapTo(area, QPoint(0, 0)), part.size());
            const QRect inWindow(part.mapTo(&window, QPoint(0, 0)), part.size());
            if (clear.contains(onPage) && area->rect().contains(inArea) && window.rect().contains(inWindow))
                found.push_back(std::to_string(hv) + "," + std::to_string(vv));
        }
    }
    h->setValue(0);
    v->setValue(0);
    return found;
}

}  // namespace ovix::test
