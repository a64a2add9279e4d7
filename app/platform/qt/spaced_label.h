#pragma once
// A label whose caption sets its parts apart with runs of blanks, as the
// captions laid out around text boxes do ("Discount rate:        %"): each
// run of three or more blanks is a gap, and each part after one starts
// where its place in the caption's characters puts it along the label, so
// the parts keep clear of the boxes between them whatever the width of a
// blank in the font. The last part ends at the label's right end at most;
// no part overlaps the one before. A caption without such a run is an
// ordinary word-wrapped label. The caption itself (text()) is left as set.

#include <vector>

#include <QLabel>
#include <QRect>

namespace ovix {

class SpacedLabel : public QLabel {
    Q_OBJECT
public:
    explicit SpacedLabel(const QString& caption, QWidget* parent = nullptr);

    // True when the caption has a gap, so its parts are placed, not wrapped.
    bool hasGaps() const;
    // The least width the placed parts need, each whole, a blank apart.
    int partsWidth() const;
    // Where each part is drawn, in the label's coordinates.
    std::vector<QRect> partRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ovix
