#include "platform/qt/screen_scroll.h"

#include <QScrollBar>

namespace ovix {

ScreenScrollBars makeScreenScrollBars(QWidget* screen, std::function<void(bool horizontal, int value)> scrolled) {
    ScreenScrollBars bars;
    bars.horizontal = new QScrollBar(Qt::Horizontal, screen);
    bars.horizontal->setObjectName(QStringLiteral("HScroll1"));
    bars.vertical = new QScrollBar(Qt::Vertical, screen);
    bars.vertical->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* bar : {bars.horizontal, bars.vertical}) {
        bar->setRange(0, 1);
        bar->setPageStep(1);
        bar->hide();
        const bool horizontal = bar == bars.horizontal;
        QObject::connect(bar, &QScrollBar::valueChanged, screen,
                         [scrolled, horizontal](int v) { scrolled(horizontal, v); });
    }
    return bars;
}

}  // namespace ovix
