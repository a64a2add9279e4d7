/*
 * Draws a caption with wide gaps part by part instead of as one text. The caption is split at its
 * gaps on each call, nothing is cached, and measuring, placing and painting all use that same
 * split, so they agree on the parts. A caption without gaps is left to QLabel.
 */
#include "platform/qt/spaced_label.h"

#include <vector>

#include <QPainter>
#include <QRegularExpression>

namespace ovix {

namespace {

struct Part {
    QString text;
    int index;  // of its first character in the caption
};

const QRegularExpression& gapPattern() {
    static const QRegularExpression gap(QStringLiteral(" {3,}"));
    return gap;
}

// "Rate:     %" gives "Rate:" at index 0 and "%" at index 10. Single or double blanks at the ends
// of a part are trimmed too, and a part with nothing left is dropped.
std::vector<Part> partsOf(const QString& caption) {
    std::vector<Part> parts;
    int from = 0;
    auto add = [&](int end) {
        int start = from;
        while (start < end && caption[start] == QLatin1Char(' ')) ++start;
        int stop = end;
        while (stop > start && caption[stop - 1] == QLatin1Char(' ')) --stop;
        if (stop > start) parts.push_back({caption.mid(start, stop - start), start});
    };
    QRegularExpressionMatchIterator it = gapPattern().globalMatch(caption);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        add(static_cast<int>(m.capturedStart()));
        from = static_cast<int>(m.capturedEnd());
    }
    add(static_cast<int>(caption.size()));
    return parts;
}

}  // namespace

SpacedLabel::SpacedLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setWordWrap(!hasGaps());
}

bool SpacedLabel::hasGaps() const { return gapPattern().match(text()).hasMatch(); }

// With parts 30 and 12 pixels wide and a blank of 4, the result is 46.
int SpacedLabel::partsWidth() const {
    const QFontMetrics fm(font());
    int width = 0;
    for (const Part& p : partsOf(text()))
        width += (width > 0 ? fm.horizontalAdvance(QLatin1Char(' ')) : 0) + fm.horizontalAdvance(p.text);
    return width;
}

std::vector<QRect> SpacedLabel::partRects() const {
    const std::vector<Part> parts = partsOf(text());
    const QRect room = contentsRect();
    const QFontMetrics fm(font());
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    const int length = static_cast<int>(text().size());
    // From the right: the latest start each part may take so the parts after
    // it still fit.
    std::vector<int> latest(parts.size());
    int end = room.width();
    for (std::size_t i = parts.size(); i-- > 0;) {
        latest[i] = end - fm.horizontalAdvance(parts[i].text);
        end = latest[i] - blank;
    }
    std::vector<QRect> rects;
    const int top = room.top() + (room.height() - fm.height()) / 2;
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int wanted = length > 0 ? parts[i].index * room.width() / length : 0;
        // The wanted place is the part's share of the caption: index 10 of 11 characters in 110
        // pixels gives 100. If that part is 12 wide, its latest start is 98, so it goes there. The
        // outer max wins when room is short: parts then stay a blank apart and run past the right
        // end rather than overlap.
        const int at = std::max(i == 0 ? 0 : x + blank, std::min(wanted, latest[i]));
        const int width = fm.horizontalAdvance(parts[i].text);
        rects.emplace_back(room.left() + at, top, width, fm.height());
        x = at + width;
    }
    return rects;
}

void SpacedLabel::paintEvent(QPaintEvent* event) {
    if (!hasGaps()) {
        QLabel::paintEvent(event);
        return;
    }
    // Both lists come from the same text, so rects[i] belongs to parts[i].
    const std::vector<Part> parts = partsOf(text());
    const std::vector<QRect> rects = partRects();
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (std::size_t i = 0; i < parts.size(); ++i) p.drawText(rects[i], Qt::AlignLeft | Qt::AlignVCenter, parts[i].text);
}

}  // namespace ovix
