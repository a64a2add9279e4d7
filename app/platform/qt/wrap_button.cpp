/*
 * Paints a caption too wide for its button over several lines; short or empty captions and buttons
 * with an icon keep the normal painting.
 */
#include "platform/qt/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ovix {

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent* event) {
    const QString caption = text();
    const int room = width() - 8;
    if (caption.isEmpty() || !icon().isNull() || fontMetrics().horizontalAdvance(caption) <= room) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button itself; with the text left in, the caption would appear
    // twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // "&&" shows one "&"; a single "&" marks the access key and is not shown.
    QString shown = caption;
    // Doubled signs are parked as \x01 so that removing the single ones spares them: "Save &&
    // E&xit" ends as "Save & Exit".
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, shown);
}

}  // namespace ovix
