/*
 * Draws pies into an image in memory, which the widget paints on screen and pixelBytes reads out
 * as raw bytes. Callers give positions and sizes in twips; they become pixels on the way in, and
 * mouse positions become twips on the way out. drawWedges paints over what is there, so a fresh
 * pie needs clearPicture first.
 */
#include "calc/ui/pie_chart.h"

#include <numbers>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/twips.h"

namespace ovix {
namespace {

double px(double twips) { return twips / kTwipsPerPixel; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

QColor colourOf(int number) {
    const Rgb c = qbColor(number);
    return QColor(c.r, c.g, c.b);
}

}  // namespace

PieChart::PieChart(QWidget* parent, PictureSize sizeTw)
    : QWidget(parent),
      sizeTw_(sizeTw),
      image_(tw(static_cast<int>(sizeTw.width)), tw(static_cast<int>(sizeTw.height)), QImage::Format_RGB32) {
    setObjectName("PieChart");
    setFixedSize(image_.size());
    // A new QImage holds undefined pixels until it is filled.
    clearPicture();
}

void PieChart::clearPicture() {
    image_.fill(backColor());
    shown_ = PieKind::None;
    update();
}

void PieChart::drawWedges(const std::vector<Wedge>& wedges, double centreXTw, double centreYTw, double radiusTw) {
    // The old picture stays when there are no wedges.
    if (wedges.empty()) return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const QPointF centre(px(centreXTw), px(centreYTw));
    const double r = px(radiusTw);
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    for (const Wedge& w : wedges) {
        QPainterPath path(centre);
        // Qt takes degrees, counter-clockwise from three o'clock: a start of 0 and a sweep of pi/2
        // fill the upper right quarter. The path begins at the centre, so arcTo draws the first
        // radius and closeSubpath the second.
        path.arcTo(box, degrees(w.start), degrees(w.sweep()));
        path.closeSubpath();
        p.setBrush(colourOf(w.colour));
        p.drawPath(path);
    }
    update();
}

std::vector<std::uint8_t> PieChart::pixelBytes() const {
    // Widened before multiplying; 100 by 50 pixels take 20000 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(image_.width()) * image_.height() * 4, 0);
    std::size_t i = 0;
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) {
            const QRgb c = image_.pixel(x, y);
            bytes[i++] = static_cast<std::uint8_t>(qBlue(c));
            bytes[i++] = static_cast<std::uint8_t>(qGreen(c));
            bytes[i++] = static_cast<std::uint8_t>(qRed(c));
            bytes[i++] = 0;
        }
    return bytes;
}

void PieChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PieChart::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit pressed(at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
    QWidget::mousePressEvent(event);
}

}  // namespace ovix
