/*
 * Converts twip geometry to pixels and ties plain callbacks to Qt events. onClick hangs on the
 * toggled signal, onMouseDown on an event filter that runs before the widget handles the press.
 * Both hooks last as long as the widget, so whatever a handler captures must live that long too.
 */
#include "platform/qt/controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

#include "base/numtext.h"
#include "platform/twips.h"

namespace ovix {

QRect twRect(int leftTw, int topTw, int widthTw, int heightTw) {
    return QRect(tw(leftTw), tw(topTw), tw(widthTw), tw(heightTw));
}

void placeTw(QWidget* widget, int leftTw, int topTw, int widthTw, int heightTw) {
    widget->setGeometry(twRect(leftTw, topTw, widthTw, heightTw));
}

QString arrayName(const QString& base, int index) { return base + QLatin1Char('_') + QString::number(index); }

// Pairs are taken first, from the left: "&&&Add" gives "&Add", and a lone "&" at the end is
// dropped.
QString labelCaption(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

void onClick(QAbstractButton* button, std::function<void()> handler) {
    const bool option = qobject_cast<QRadioButton*>(button) != nullptr;
    // A radio button also emits toggled(false) when it loses the selection; the test drops that,
    // so switching options runs only the newly selected one's handler.
    QObject::connect(button, &QAbstractButton::toggled, button, [option, handler = std::move(handler)](bool on) {
        if (on || !option) handler();
    });
}

namespace {
class MouseDownFilter : public QObject {
public:
    MouseDownFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) handler_();
        // False lets the press go on to the widget.
        return false;
    }

private:
    std::function<void()> handler_;
};
}  // namespace

void onMouseDown(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new MouseDownFilter(widget, std::move(handler)));
}

void closeNameBox(std::initializer_list<QWidget*> parts, QAbstractButton* insert) {
    // Read before the loop, since a hidden box no longer reports itself visible.
    const bool open = parts.size() > 0 && (*parts.begin())->isVisible();
    for (QWidget* w : parts) w->hide();
    if (open && insert->isVisible()) insert->setFocus(Qt::OtherFocusReason);
}

void showForReference(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Window));
    box->setPalette(pal);
}

// The std::string argument picks the overload from base/numtext.h, so this does not call itself.
bool fitsADataFile(const QString& text) { return fitsADataFile(text.toStdString()); }

}  // namespace ovix
