#pragma once
// A push button whose caption wraps onto several lines when it is wider than
// the button, as the screens' captions were laid out to do. The caption
// itself (text()) is left as set.

#include <QPushButton>

namespace ovix {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ovix
