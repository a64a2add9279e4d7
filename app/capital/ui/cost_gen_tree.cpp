// The general-cost screen's tree of cost components: boxes joined by
// connectors, with a button under each box that leads to a cost screen; and
// the parts the screen keeps hidden (the revenue frame, the way to the flow
// sheet and the currency frame).

#include <algorithm>
#include <array>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"
#include "capital/ui/frm_cost_gen.h"

namespace ovix {

namespace {

const QColor kBoxBack(192, 192, 255);
const QColor kBoxText(0, 0, 128);

// Positions and sizes are in twips, as placeTw takes them. The name becomes the widget's object
// name, by which the code below finds the box again.
struct TreeBox {
    const char* name;
    const char* caption;
    int l, t, w, h;
    bool heading;  // the two large headings
};

// The names are repeated as strings in the links_ table and in reshapeTreeForHydrogen, so a box
// renamed here has to be renamed there too: findChild gives null for a name it does not know.
constexpr std::array<TreeBox, 11> kBoxes{{
    {"lblCostComp", "Major Components of Cost", 120, 1560, 5655, 495, true},
    {"lblExp", "Expenditures", 0, 3120, 2535, 495, true},
    {"lblCap", "Capital Investments", 120, 4440, 2415, 1575, false},
    {"lblRun", "Running Cost", 6180, 4440, 2655, 495, false},
    {"lblOnM", "O&M Cost", 7680, 5160, 2655, 1215, false},
    {"lblConsum", "Cost of Consumables", 4680, 5160, 2655, 735, false},
    {"lblFuel", "Cost of fuel", 3000, 6120, 2055, 375, false},
    {"lblFuelFront", "Cost of Fuel (Front End)", 1320, 6720, 2415, 1455, false},
    {"lblFuelBack", "Cost of Fuel (Back End)", 3960, 6720, 2415, 1455, false},
    {"lblOthCons", "Cost of other consumables", 6600, 6720, 2655, 1455, false},
    {"lblDecomm", "Cost of Decommissioning", 11520, 4440, 3135, 1455, false},
}};

struct TreeButton {
    const char* name;
    int l, t;
};

// Each button lies within its box: cmdEditCap spans 240 to 2415 across and 5280 to 5895 down,
// inside lblCap's 120 to 2535 and 4440 to 6015. The two tables are not tied together, so moving a
// box means moving its button as well.
constexpr std::array<TreeButton, 6> kButtons{{{"cmdEditCap", 240, 5280},
                                              {"cmdEditOM", 7920, 5640},
                                              {"cmdEditFuelFront", 1440, 7440},
                                              {"cmdEditFuelBack", 4080, 7440},
                                              {"cmdEditCons", 6840, 7440},
                                              {"cmdEditDecomm", 12120, 5160}}};

const QString kClosedArrow = QString(QChar(0x25BA));  // the designed "u" of the symbol font
const QString kOpenArrow = QString(QChar(0x25C4));    // its "t"
// The arrows and these two texts are also the state of the revenue frame: toggleRevenue compares
// the pressed button's caption with them to decide between showing and hiding.
const QString kShowDetails = QStringLiteral("Add or Edit or View details");
const QString kHideDetails = QStringLiteral("Hide Details");

}  // namespace

// Boxes and buttons are made first, since the links and the click handlers then look them up by
// object name. The connectors are not widgets: links_ only records which boxes they join, and
// paintEvent draws them.
void FrmCostGen::layOutTree() {
    for (const TreeBox& b : kBoxes) {
        // Shown as written: a tree box has no access key.
        auto* lb = new QLabel(QString::fromLatin1(b.caption), this);
        lb->setObjectName(QLatin1String(b.name));
        lb->setWordWrap(true);
        lb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A child label does not paint its own background by default, so without this the Window
        // colour set below would not show.
        lb->setAutoFillBackground(true);
        QPalette pal = lb->palette();
        pal.setColor(QPalette::Window, kBoxBack);
        pal.setColor(QPalette::WindowText, kBoxText);
        lb->setPalette(pal);
        QFont f = lb->font();
        if (b.heading) {
            f.setPointSizeF(18);
            f.setBold(true);
        } else {
            f.setPointSizeF(12);
        }
        lb->setFont(f);
        placeTw(lb, b.l, b.t, b.w, b.h);
    }
    for (const TreeButton& b : kButtons) {
        auto* button = new WrapButton(kShowDetails, this);
        button->setObjectName(QLatin1String(b.name));
        QFont f = button->font();
        f.setPointSizeF(12);
        button->setFont(f);
        placeTw(button, b.l, b.t, 2175, 615);
        // The buttons are siblings of the boxes, not their children, and overlap them, so they
        // must be stacked above to be seen and clicked.
        button->raise();
    }
    auto box = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
    // Parent, child and line width in pixels. Each box except lblCostComp is the child of exactly
    // one link, which makes the ten links over eleven boxes a tree.
    links_ = {{box("lblCostComp"), box("lblExp"), 10}, {box("lblExp"), box("lblCap"), 4},
              {box("lblExp"), box("lblRun"), 4},        {box("lblExp"), box("lblDecomm"), 4},
              {box("lblRun"), box("lblOnM"), 4},        {box("lblRun"), box("lblConsum"), 4},
              {box("lblConsum"), box("lblFuel"), 4},    {box("lblConsum"), box("lblOthCons"), 4},
              {box("lblFuel"), box("lblFuelFront"), 4}, {box("lblFuel"), box("lblFuelBack"), 4}};

    auto on = [this](const char* name, std::function<void()> f) {
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, std::move(f));
    };
    on("cmdEditCap", [this] { confirmSchedule(CostGenTarget::CapitalCost, ScreenName::CapCost); });
    on("cmdEditDecomm", [this] { confirmSchedule(CostGenTarget::Decommissioning, ScreenName::DecomCost); });
    on("cmdEditOM", [this] { confirmSchedule(CostGenTarget::OM, ScreenName::OMCost); });
    // The consumables screen opens directly, while the three targets above go through
    // confirmSchedule first.
    on("cmdEditCons", [this] { ctx_.shell.openScreen(ScreenName::ConsumCost); });
    on("cmdEditFuelFront", [this] { openFuel(0); });
    on("cmdEditFuelBack", [this] { openFuel(1); });
}

// Needs both layOutTree and layOutHiddenFrames to have run, because it uses the widgets they
// create without checking the lookups for null.
void FrmCostGen::reshapeTreeForHydrogen() {
    // No fuel for a hydrogen facility: its other consumables hang from the
    // running cost where the consumables stood.
    auto* consum = findChild<QWidget*>(QStringLiteral("lblConsum"));
    auto* others = findChild<QWidget*>(QStringLiteral("lblOthCons"));
    auto* run = findChild<QWidget*>(QStringLiteral("lblRun"));
    others->move(consum->pos());
    // Keeps the button's designed offset in its box: 6840 - 6600 = 240 across and 7440 - 6720 =
    // 720 down. With the box now at 4680, 5160 the button lands at 4920, 5880.
    findChild<QWidget*>(QStringLiteral("cmdEditCons"))->move(consum->x() + tw(240), consum->y() + tw(720));
    for (const char* hidden : {"lblConsum", "lblFuel", "lblFuelFront", "lblFuelBack", "cmdEditFuelFront",
                               "cmdEditFuelBack", "lblRevenue", "CmdRevDetM", "CmdRevDetails"})
        findChild<QWidget*>(QLatin1String(hidden))->hide();
    // The link must change parent, not just the box its place: paintEvent skips links with a
    // hidden end, and lblConsum is hidden by now. The links of the fuel boxes can stay in the list
    // for the same reason.
    for (Link& link : links_)
        if (link.child == others) link.parent = run;
    update();
}

// Draws on the screen's own surface, so the boxes and buttons, being child widgets, cover any part
// of a connector that passes beneath them.
void FrmCostGen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    for (const Link& link : links_) {
        if (!link.parent || !link.child || link.parent->isHidden() || link.child->isHidden()) continue;
        p.setPen(QPen(kBoxText, link.widthPx, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const QRect a = link.parent->geometry();
        const QRect b = link.child->geometry();
        // Half-way down, unless that would run through the box beside the
        // child ("O&M Cost" beside the other consumables): then just above it.
        int midY = (a.bottom() + b.top()) / 2;
        // The 2 px either side of midY cover a 4 px line. In the designed layout, in twips,
        // lblConsum ends at 5895 and lblOthCons starts at 6720, so the middle is about 6307. The
        // run from 6007 to 7927 across would then cut lblOnM, which starts at 7680 and reaches
        // down to 6375, so the line drops to 12 px above the child.
        for (const Link& other : links_)
            if (other.child != link.child && other.child->isVisible() &&
                other.child->geometry().intersects(QRect(QPoint(std::min(a.center().x(), b.center().x()), midY - 2),
                                                         QPoint(std::max(a.center().x(), b.center().x()), midY + 2))))
                midY = b.top() - 12;
        const QPoint from(a.center().x(), a.bottom());
        const QPoint to(b.center().x(), b.top());
        // Three strokes: down from the middle of the parent's lower edge, across at midY, and down
        // to the middle of the child's upper edge.
        p.drawPolyline(QPolygon({from, QPoint(from.x(), midY), QPoint(to.x(), midY), to}));
    }
}

// ---- hidden parts ----

void FrmCostGen::layOutHiddenFrames() {
    frameRevenue_ = new QGroupBox(QStringLiteral("Details for Revenue from"), this);
    frameRevenue_->setObjectName(QStringLiteral("frmRevenue"));
    frameRevenue_->setAutoFillBackground(true);
    QPalette pal = frameRevenue_->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 255));
    frameRevenue_->setPalette(pal);
    placeTw(frameRevenue_, 5880, 1560, 5775, 2535);
    fgRevenue_ = new CellGrid(QStringLiteral("FGCDRN"), frameRevenue_);
    // A provisional size; SetupRevenueGrid places the grid again once its columns and rows are
    // known.
    placeTw(fgRevenue_, 120, 360, 110, 110);
    frameRevenue_->hide();

    auto* revenue = new QLabel(QStringLiteral("Revenues"), this);
    revenue->setObjectName(QStringLiteral("lblRevenue"));
    placeTw(revenue, 12000, 1560, 1815, 375);
    auto* details = new WrapButton(kClosedArrow, this);
    details->setObjectName(QStringLiteral("CmdRevDetails"));
    placeTw(details, 14040, 1560, 495, 495);
    auto* detailsM = new WrapButton(kShowDetails, this);
    detailsM->setObjectName(QStringLiteral("CmdRevDetM"));
    placeTw(detailsM, 12000, 2160, 2175, 615);
    // An explicit hide is needed because child widgets otherwise appear together with the screen
    // when it is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{revenue, details, detailsM}) w->hide();
    // The caption is read at the moment of the click, not when connecting, so it tells the frame's
    // current state.
    connect(details, &QPushButton::clicked, this, [this, details] { toggleRevenue(details->text()); });
    connect(detailsM, &QPushButton::clicked, this, [this, detailsM] { toggleRevenue(detailsM->text()); });

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    placeTw(frame1, 12600, 6600, 2415, 855);
    auto* goBack = new WrapButton(QStringLiteral("Go to Flow Sheet"), frame1);
    goBack->setObjectName(QStringLiteral("cmdGoback"));
    placeTw(goBack, 120, 120, 2175, 615);
    frame1->hide();
    // The flow sheet takes the main window's place; this screen is left.
    connect(goBack, &QPushButton::clicked, this, [this] { ctx_.shell.showFlowSheet(); });

    // The currency is chosen on the start-up screen; this frame's list is
    // never filled, and only a press on it marks the general cost not stored.
    auto* currency = new QGroupBox(QStringLiteral("Currency settings"), this);
    currency->setObjectName(QStringLiteral("FrameCurency"));
    placeTw(currency, 120, 120, 3255, 1335);
    auto* lblCurrency = new QLabel(QStringLiteral("Currency"), currency);
    lblCurrency->setObjectName(QStringLiteral("lblCurrency"));
    placeTw(lblCurrency, 120, 300, 855, 255);
    auto* list = new QListWidget(currency);
    list->setObjectName(QStringLiteral("LstCur"));
    placeTw(list, 1080, 240, 1935, 615);
    auto* combo = new QComboBox(currency);
    combo->setObjectName(QStringLiteral("CboCur"));
    placeTw(combo, 1080, 240, 1935, 315);
    // The combo box shares its corner and width with the list above, so only one of the two can be
    // on view.
    combo->hide();
    auto* update = new WrapButton(QStringLiteral("Update Currency list Database"), currency);
    update->setObjectName(QStringLiteral("CmdUpCurList"));
    placeTw(update, 120, 900, 2895, 375);
    onMouseDown(list, [this] { frame_->markChanged(); });
    currency->hide();
}

// Either button can open or close the frame, so both captions change together; if one were left
// behind, its next press would repeat the last action instead of undoing it. Any other caption
// does nothing.
void FrmCostGen::toggleRevenue(const QString& caption) {
    auto* details = findChild<QPushButton*>(QStringLiteral("CmdRevDetails"));
    auto* detailsM = findChild<QPushButton*>(QStringLiteral("CmdRevDetM"));
    if (caption == kClosedArrow || caption == kShowDetails) {
        frameRevenue_->show();
        details->setText(kOpenArrow);
        detailsM->setText(kHideDetails);
    } else if (caption == kOpenArrow || caption == kHideDetails) {
        frameRevenue_->hide();
        details->setText(kClosedArrow);
        detailsM->setText(kShowDetails);
    }
}

// Needs the grid from layOutHiddenFrames. The six rows are the heading, the four that
// FillRevenueGridText labels and one left without text here.
void FrmCostGen::SetupRevenueGrid() {
    CellGrid* g = fgRevenue_;
    g->setCols(2);
    g->setRows(6);
    g->setFixedCols(1);
    g->setColWidthTw(0, 3060);
    g->setColWidthTw(1, 1800);
    for (int r = 0; r < 6; ++r) g->setRowHeightTw(r, 360);
    int widthTw = 110;
    int heightTw = 110;
    g->setCellText(0, 0, "Parameter Description");
    g->setCellText(0, 1, "Revenue Rate");
    for (int c = 0; c < 2; ++c) {
        g->setCellFontSize(0, c, 12);
        g->setCellFontBold(0, c, true);
        widthTw += g->colWidthTw(c);
    }
    // More than five rows: five show and a scroll bar takes room beside them.
    for (int r = 0; r < 5; ++r) heightTw += g->rowHeightTw(r);
    // With the sizes set above, the width is 110 + 3060 + 1800 + 240 = 5210 twips and the height
    // 110 + 5 * 360 = 1910. From the corner at 120, 360 the grid ends at 5330, 2270, within the
    // frame's 5775 by 2535; larger columns or rows have to respect that.
    widthTw += 240;
    placeTw(g, 120, 360, widthTw, heightTw);
}

// Writes only the descriptions in column 0 and leaves the rate column alone. It relies on the rows
// set up by SetupRevenueGrid.
void FrmCostGen::FillRevenueGridText() {
    const std::array<const char*, 4> rows{"Electricity to Grid (Cur/MWe)", "De-salinated water (Cur/Cu. M/day)",
                                          "District heating (Cur/MWth)", "Industrial heating (Cur/MWth)"};
    // Row 0 holds the headings, so grid row r takes entry r - 1: row 1 gets the electricity text
    // and row 4 the industrial heating.
    for (int r = 1; r <= 4; ++r) fgRevenue_->setCellText(r, 0, rows[static_cast<std::size_t>(r - 1)]);
}

}  // namespace ovix
