/*
 * Builds check boxes, option buttons and centred text boxes, and wraps long captions by putting
 * line feeds into the button's text. Each builder that takes a caption places its control first,
 * because the wrapping measures against the width the control then has. A caption read back from
 * such a button has to go through unwrapped to match the one that was set.
 */
#include "capital/ui/cap_cost_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

namespace ovix::capcost {

namespace {

// Room the indicator of a check box or option button takes.
constexpr int kIndicatorPx = 22;

}  // namespace

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* c = controls::placed(new QCheckBox(parent), QString::fromLatin1(name), l, t, w, h);
    setWrappedText(c, caption);
    return c;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* o = controls::placed(new QRadioButton(parent), name, l, t, w, h);
    setWrappedText(o, caption);
    return o;
}

QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h) {
    return controls::centredTextBox(parent, QString::fromLatin1(name), l, t, w, h);
}

QString frameCaptionStyle() {
    // Only the frames take it: fonts and colours of a style sheet are not
    // handed down to the frames' contents.
    return QStringLiteral(
        "QGroupBox { font-weight: bold; font-style: italic; color: rgb(0, 0, 192); }"
        "QGroupBox#FrameCapCost { font-size: 10pt; }");
}

// Fills each line greedily using the button's present width and font, so a later resize or font
// change needs another call with the unbroken caption.
void setWrappedText(QAbstractButton* button, const QString& caption) {
    const int room = button->width() - kIndicatorPx;
    const QFontMetrics fm(button->font());
    if (room <= 0 || fm.horizontalAdvance(caption) <= room) {
        button->setText(caption);
        return;
    }
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString next = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // With 100 px of room and words that bring the line to 60, 94 and then 148 px, the third
        // word starts line two. The isEmpty test keeps a single word wider than the room whole on
        // its own line, with no blank line before it.
        if (!line.isEmpty() && fm.horizontalAdvance(next) > room) {
            lines << line;
            line = word;
        } else {
            line = next;
        }
    }
    lines << line;
    button->setText(lines.join(QLatin1Char('\n')));
}

QString unwrapped(const QAbstractButton* button) {
    QString t = button->text();
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

}  // namespace ovix::capcost
