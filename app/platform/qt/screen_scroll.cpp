#include "platform/qt/screen_scroll.h"

#include <cstdlib>

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace ovix {

namespace {

// The wheel over any part of the screen moves its bars, as over the bars
// themselves: a part that scrolls on its own (a grid) takes the wheel
// first and hands it on at its end.
class WheelScrollsScreen : public QObject {
public:
    WheelScrollsScreen(QWidget* screen, ScreenScrollBars bars) : QObject(screen), bars_(bars) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QPoint delta = wheel->angleDelta();
        // Shift turns the wheel sideways, as in a scroll area.
        if (wheel->modifiers() & Qt::ShiftModifier) delta = {delta.y(), delta.x()};
        const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
        QScrollBar* bar = sideways ? bars_.horizontal : bars_.vertical;
        const int steps = sideways ? delta.x() : delta.y();
        if (!bar || !bar->isVisible() || steps == 0) return false;
        // Turned away from the user the wheel brings the lower (or right)
        // part of the screen into view.
        bar->setValue(steps < 0 ? bar->maximum() : bar->minimum());
        event->accept();
        return true;
    }

private:
    ScreenScrollBars bars_;
};

}  // namespace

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
    screen->installEventFilter(new WheelScrollsScreen(screen, bars));
    return bars;
}

}  // namespace ovix
