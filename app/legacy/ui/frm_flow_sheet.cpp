/*
 * Builds a window of captioned boxes, arrows and buttons for the chain from power plant to
 * transport. The constructor makes the boxes and buttons as child widgets, while the bars, arrows
 * and upright captions are drawn anew at each paint, so both must use the same column and shift
 * constants to stay aligned. Which buttons can be pressed is settled once, at construction. A
 * click runs the open callback and then closes the window, and the close event runs the closed
 * callback once at most.
 */
#include "legacy/ui/frm_flow_sheet.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "legacy/flow_sheet_rules.h"
#include "model/app_state.h"
#include "model/stored_flags.h"
#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"

namespace ovix {

namespace {

// Left edges of the four columns, shared by the facility boxes, revenue boxes, button frames and
// arrows; each column is 2175 wide.
constexpr int kFrameLeft[4] = {2040, 4920, 8520, 11520};
// The expenditure boxes in 12 points take more room than designed in the
// platform's font: wider (up to the captions at the right-hand edge) and
// taller, and the diagram under them moves down by what they grew.
constexpr int kExpPitchTw = 1710, kExpWidthTw = 1680, kExpHeightTw = 1560;
// The expenditure boxes end at 600 + 1560 = 2160 and the facilities start at 2400 + 480 = 2880,
// which leaves 720 for the arrow between them. The button frames at 7560 do not take this shift.
constexpr int kShiftTw = 480;
const char* const kFrameNames[4] = {"FrameNPP", "FrameZ2IZ", "FrameH2S", "FrameTD"};
const QColor kButtonBack(192, 192, 255);

// The parent owns the label; it is returned so that a caller can still change it, as the captions
// without a border do.
QLabel* boxLabel(QWidget* parent, const QString& text, int l, int t, int w, int h, double points, bool bold = false) {
    auto* lb = new QLabel(labelCaption(text), parent);
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignCenter);
    lb->setFrameShape(QFrame::Box);
    QFont f = lb->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    lb->setFont(f);
    placeTw(lb, l, t, w, h);
    return lb;
}

}  // namespace

FrmFlowShOVIX::FrmFlowShOVIX(const StoredFlags& stored, const AppState& state,
                             std::function<void(FacilityCode, const std::string&)> open, std::function<void()> closed)
    : open_(std::move(open)), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("frmFlowShOVIX"));
    setWindowTitle(QStringLiteral("Flowsheet of nuclear hydrogen generation"));
    setMinimumSize(twRect(0, 0, 15240, 10680).size());

    const QString expenditure[8] = {
        "Consumables for NPP    (fuel etc.)",
        "NPP Construction, O&&M and De-commissioning",
        "Consumables for H2 Gen Plant      (Chemicals etc.)",
        "H2 Gen Plant Construction,    O&&M and De-commissioning",
        "Consumables for H2 storage",
        "H2 storage plant Construction,    O&&M and De-commissioning",
        "Consumables for H2 Transport",
        "H2 Transport Construction,    O&&M and De-commissioning",
    };
    // The last box starts at 240 + 7 * 1710 = 12210 and ends at 13890, just short of the captions
    // at 14040.
    for (int i = 0; i < 8; ++i)
        boxLabel(this, expenditure[i], 240 + i * kExpPitchTw, 600, kExpWidthTw, kExpHeightTw, 12);
    const QString facilities[4] = {"Nuclear Power Plant", "H2 Generation Plant", "H2 Storage", "H2 Transport"};
    for (int i = 0; i < 4; ++i) boxLabel(this, facilities[i], kFrameLeft[i], 2400 + kShiftTw, 2175, 1200, 12);
    // The flow labels stand above the arrows between the facilities.
    boxLabel(this, "Energy", 3867, 1800 + kShiftTw, 1400, 480, 18)->setFrameShape(QFrame::NoFrame);
    // Centred on the gap between the second and third columns: 6907 + 900 = 7807, midway between
    // 7095 and 8520.
    boxLabel(this, "Hydrogen", 6907, 1800 + kShiftTw, 1800, 480, 18)->setFrameShape(QFrame::NoFrame);
    const QString revenue[4] = {"Other useful energy by-products ", "Electricity",
                                "Other useful by-products from H2 Gen Plant", "Hydrogen sale"};
    for (int i = 0; i < 4; ++i)
        boxLabel(this, revenue[i], kFrameLeft[i], 4200 + kShiftTw, 2175, 960, i == 3 ? 15.75 : 12);
    QLabel* hint = boxLabel(this, "Click respective buttons to Add or View or Edit details", 120, 7680, 1800, 2400, 13.5);
    hint->setFrameShape(QFrame::NoFrame);

    // The flags and the state are read only here and no reference to them is kept, so a later
    // change does not reach the buttons.
    const std::array<bool, 12> enabled = flowSheetEnabling(stored, state.NewLibNPP);
    for (int f = 0; f < 4; ++f) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(kFrameNames[f]));
        // Without this the frame would not paint the Window colour set below.
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, kButtonBack);
        frame->setPalette(pal);
        placeTw(frame, kFrameLeft[f], 7560, 2175, 2775);
        for (int b = 0; b < 3; ++b) {
            // The button table and the enabling array must both run facility by facility, three
            // entries each: the second button of the third facility is 2 * 3 + 1 = 7.
            const int index = f * 3 + b;
            const FlowSheetButton& def = kFlowSheetButtons[index];
            auto* button = new WrapButton(QString::fromUtf8(def.caption), frame);
            button->setObjectName(QLatin1String(def.name));
            placeTw(button, 120, 120 + b * 840, 1935, 855);
            button->setEnabled(enabled[index]);
            // The table entry is captured by value. The chosen form is opened before the window
            // closes, so the closed callback runs after the open one.
            connect(button, &QPushButton::clicked, this, [this, def] {
                if (open_) open_(def.facility, def.form);
                close();
            });
        }
    }
}

void FrmFlowShOVIX::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    // The expenditure and revenue bars, and the facilities joined by arrows.
    p.drawLine(twRect(240, 360, 13680, 0).topLeft(), twRect(240, 360, 13680, 0).topRight());
    p.drawLine(twRect(240, 5400 + kShiftTw, 13680, 0).topLeft(), twRect(240, 5400 + kShiftTw, 13680, 0).topRight());
    // The head is sized in device units, not in the scaled layout units. Only arrows pointing
    // right, down or up get a proper head, since whatever does not go right is taken as vertical.
    auto arrow = [&](int x1, int y1, int x2, int y2) {
        const QPoint a = twRect(x1, y1, 0, 0).topLeft();
        const QPoint b = twRect(x2, y2, 0, 0).topLeft();
        p.drawLine(a, b);
        const QPoint back = b.x() > a.x() ? QPoint(-8, 0) : QPoint(0, b.y() > a.y() ? -8 : 8);
        const QPoint side = back.x() != 0 ? QPoint(0, 5) : QPoint(5, 0);
        p.drawLine(b, b + back + side);
        p.drawLine(b, b + back - side);
    };
    // The two captions at the right-hand edge, read upwards, each in a box
    // joined to its bar.
    QFont caption = font();
    caption.setPointSizeF(14.25);
    caption.setBold(true);
    p.setFont(caption);
    const std::pair<const char*, QRect> vertical[2] = {
        {"E X P E N D I T U R E", twRect(14040, 360, 960, 3480 + kShiftTw)},
        {"R E V E N U E", twRect(14040, 3960 + kShiftTw, 960, 3480)}};
    for (const auto& [text, box] : vertical) {
        p.drawRect(box);
        p.save();
        // With the origin at the box's centre and the axes turned, the text rectangle swaps the
        // box's width and height. The save and restore around it keep the turn from reaching the
        // next caption and the arrows.
        p.translate(box.center());
        p.rotate(-90);
        p.drawText(QRect(-box.height() / 2, -box.width() / 2, box.height(), box.width()), Qt::AlignCenter,
                   QString::fromLatin1(text));
        p.restore();
    }
    // Height 3480 is the middle of the facility boxes, which run from 2880 to 4080.
    for (int i = 0; i < 3; ++i) arrow(kFrameLeft[i] + 2175, 3000 + kShiftTw, kFrameLeft[i + 1], 3000 + kShiftTw);
    for (int i = 0; i < 4; ++i) {
        arrow(kFrameLeft[i] + 1087, 600 + kExpHeightTw, kFrameLeft[i] + 1087, 2400 + kShiftTw);
        arrow(kFrameLeft[i] + 1087, 3600 + kShiftTw, kFrameLeft[i] + 1087, 4200 + kShiftTw);
    }
}

// The callback is moved into a local and the member cleared before the call, so a second close
// event does not run it again and the callable outlives the member while it runs.
void FrmFlowShOVIX::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_) {
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}

}  // namespace ovix
