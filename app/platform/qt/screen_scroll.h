#pragma once
// The two scroll bars a screen shows on a display too small for it,
// "HScroll1" and "VScroll1": made hidden, one step each, and `scrolled`
// run with the bar's direction and value whenever one moves. The mouse
// wheel anywhere over the screen moves a bar that shows. The screen places
// them and decides when they show.

#include <functional>

class QScrollBar;
class QWidget;

namespace ovix {

inline constexpr int kScrollBarThicknessTw = 255;

struct ScreenScrollBars {
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
};

ScreenScrollBars makeScreenScrollBars(QWidget* screen, std::function<void(bool horizontal, int value)> scrolled);

}  // namespace ovix
