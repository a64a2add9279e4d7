#pragma once
// The picture the pies are drawn on. It keeps what was drawn (a retained
// image) until it is cleared, draws filled sectors counter-clockwise from
// 3 o'clock, and reports mouse presses in twips for the hit test. Positions
// and lengths are given in twips, as the break-up holds them.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QWidget>

#include "calc/cost_breakup.h"
#include "calc/pie_wedges.h"

namespace ovix {

class PieChart : public QWidget {
    Q_OBJECT
public:
    // A picture of the given size in twips, named "PieChart".
    explicit PieChart(QWidget* parent = nullptr, PictureSize sizeTw = kMainPieChartTw);

    PictureSize sizeTw() const { return sizeTw_; }

    // Fills the picture with its back colour; what it showed is gone.
    void clearPicture();
    // Draws the wedges, solid in their palette colours with a black outline,
    // around the centre with the radius, over what the picture holds.
    void drawWedges(const std::vector<Wedge>& wedges, double centreXTw, double centreYTw, double radiusTw);

    // What the picture holds, at one image pixel per screen pixel.
    const QImage& picture() const { return image_; }
    // The picture as 4 bytes a pixel (blue, green, red, 0), rows from the top.
    std::vector<std::uint8_t> pixelBytes() const;

    // The pie the picture shows last; the drawing routines set it, clearing
    // resets it.
    PieKind shownPie() const { return shown_; }
    void setShownPie(PieKind kind) { shown_ = kind; }

    static QColor backColor() { return Qt::white; }

signals:
    // A mouse press at the point, in twips from the picture's top left.
    void pressed(double xTw, double yTw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PictureSize sizeTw_;
    QImage image_;
    PieKind shown_ = PieKind::None;
};

}  // namespace ovix
