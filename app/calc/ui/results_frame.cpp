/*
 * Keeps the pie, the table and the legends in step with one shared break-up. Choosing a view
 * recalculates the break-up and shows it on the page in front; changing the page only redraws from
 * what was calculated. A press on the hydrogen pie leads to a facility's part pie and the up
 * button leads back, with PieViewMode and PieFacility in AppState remembering the place across
 * page changes. The pies drawn here hand their legend changes to apply, so picture and legend
 * change together.
 */
#include "calc/ui/results_frame.h"

#include <vector>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "calc/pie_legends.h"
#include "calc/pie_wedges.h"
#include "calc/ui/pdf_report.h"
#include "calc/ui/pie_chart.h"
#include "calc/ui/results_grid.h"
#include "platform/qt/save_dialog.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/pdf_writer.h"
#include "platform/twips.h"

namespace ovix {
namespace {

// Must equal the value DrawFacilityCostPie stores, or coming back to the pie page would lose the
// part pie.
constexpr int kPartPie = 2;  // AppState::PieViewMode after a facility's part pie

// In the order of ResultView: the index of an option is cast straight to the view it chooses.
constexpr std::array<const char*, 3> kOptResCaptions{"Hydrogen cost details", "Thermal energy cost details",
                                                     "Electricity cost details"};
constexpr std::array<const char*, 4> kLblL1Captions{"Nuclear Power Plant", "Hydrogen generation plant",
                                                    "Hydrogen transport", "Hydrogen storage "};
constexpr std::array<const char*, 6> kLblL2Captions{"Debt", "Equity", "O&&M", "Consumables", "Decommissioning",
                                                    "Fuel"};

// Inside a legend frame: a colour square left of each text.
constexpr int kShapeSizeTw = 135;
constexpr int kShapeDropTw = 45;  // beside the first line of its text
constexpr int kShapeLeftTw = 120;
constexpr int kLabelLeftTw = 360;
constexpr int kLabelWidthTw = 3060;
constexpr int kL1FirstTopTw = 270;
constexpr int kL1StepTw = 420;  // two lines: the facility, then its cost
constexpr int kL2FirstTopTw = 285;
constexpr int kL2StepTw = 315;
// Starts where the last facility entry ends: its top is 270 + 3 * 420 = 1530 and its height 420 -
// 15 = 405, which gives 1935.
constexpr RectTw kLblH2CostTw{120, 1935, 3315, 180};
constexpr RectTw kLblBPTw{120, 2100, 3315, 180};
constexpr double kLegendPointSize = 7;

void place(QWidget* w, const RectTw& r) { placeTw(w, r.left, r.top, r.width, r.height); }

// The tab control's pages lay their controls out from the control's own top
// left, the row of tabs included, as the page was designed: each page holds
// a canvas the size of the whole control, shifted back by where the pages sit.
class ResultsTabs : public QTabWidget {
public:
    explicit ResultsTabs(QWidget* parent) : QTabWidget(parent) {
        // The canvases are placed again on a page change, a resize and a show, as the place of the
        // pages can differ after each.
        connect(this, &QTabWidget::currentChanged, this, [this] { placeCanvases(); });
    }

    QWidget* addCanvasPage(const QString& title) {
        auto* page = new QWidget;
        auto* canvas = new QWidget(page);
        // Listed before addTab, because adding the first page already emits currentChanged and so
        // runs placeCanvases. The list does not own the canvas; its page does.
        canvases_.push_back(canvas);
        addTab(page, title);
        return canvas;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTabWidget::resizeEvent(event);
        placeCanvases();
    }
    void showEvent(QShowEvent* event) override {
        QTabWidget::showEvent(event);
        placeCanvases();
    }

private:
    // Moves each canvas back by the offset of the page area. If the pages sit at (2, 25) pixels,
    // the canvas goes to (-2, -25), so a control at (4, 30) on the canvas appears at (4, 30) of
    // the tab control. With no page area found the offset is zero.
    void placeCanvases() {
        const auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const QPoint at = pages ? pages->pos() : QPoint();
        for (QWidget* canvas : canvases_) canvas->setGeometry(-at.x(), -at.y(), width(), height());
    }

    std::vector<QWidget*> canvases_;
};

QLabel* legendLabel(QWidget* parent, const QString& name, const char* caption) {
    auto* label = new QLabel(labelCaption(QString::fromUtf8(caption)), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSizeF(kLegendPointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* legendShape(QWidget* parent, const QString& name, int topTw) {
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameShape(QFrame::Box);
    placeTw(shape, kShapeLeftTw, topTw, kShapeSizeTw, kShapeSizeTw);
    return shape;
}

}  // namespace

// The model, the state and the prompter are held by reference and must outlive the frame.
ResultsFrame::ResultsFrame(CaseModel& m, AppState& state, Prompter& prompter, QWidget* parent)
    : QGroupBox(parent), m_(m), state_(state), prompter_(prompter) {
    setObjectName("FrameResults");
    setTitle("OVIX Results");
    place(this, kFrameResultsTw);
    buildControls();
    // An explicit hide is what resultsVisible reads, so the frame counts as hidden even before its
    // parent is shown.
    hide();
}

ResultsFrame::~ResultsFrame() = default;

void ResultsFrame::buildControls() {
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(kOptResCaptions[static_cast<std::size_t>(i)], this);
        option->setObjectName(arrayName("OptRes", i));
        placeTw(option, kOptResTw.left, kOptResTw.top + i * kOptResStepTw, kOptResTw.width, kOptResTw.height);
        // Qt does not emit clicked() on setChecked(), yet a run chooses its view through
        // setChecked(), so the handler is attached with onClick instead.
        onClick(option, [this, i] { optionChosen(static_cast<ResultView>(i)); });
        optRes_[static_cast<std::size_t>(i)] = option;
    }

    report_ = new QPushButton("Report", this);
    report_->setObjectName("cmdReport");
    place(report_, kCmdReportTw);
    connect(report_, &QPushButton::clicked, this, [this] { writeReport(); });

    help_ = new QPushButton("Help (?)", this);
    help_->setObjectName("cmdHlpRes");
    place(help_, kCmdHlpResTw);
    connect(help_, &QPushButton::clicked, this, &ResultsFrame::helpRequested);

    auto* tabs = new ResultsTabs(this);
    tabs_ = tabs;
    tabs_->setObjectName("SSTResults");
    place(tabs_, kSSTResultsTw);
    QWidget* pieCanvas = tabs->addCanvasPage("Pie Chart");
    QWidget* tableCanvas = tabs->addCanvasPage("Tabular Display");

    pie_ = new PieChart(pieCanvas);
    pie_->move(tw(kPieChartTw.left), tw(kPieChartTw.top));
    connect(pie_, &PieChart::pressed, this, [this](double x, double y) { piePressed(x, y); });

    // Created after the pie on the same canvas, so it stacks above it; both start at 60, 360 and
    // the pie would otherwise cover the button.
    goUp_ = new QPushButton(QString(QChar(0x25B2)), pieCanvas);
    goUp_->setObjectName("cmdGoUp");
    place(goUp_, kCmdGoUpTw);
    connect(goUp_, &QPushButton::clicked, this, [this] { goUp(); });

    buildLegend(pieCanvas, true);
    // Both legends stand in the same place, so only one starts out shown; the legend updates of
    // the pies switch them later.
    buildLegend(pieCanvas, false)->hide();
    legend_.resultsTab = tabs_;

    grid_ = new CellGrid("FGFacilityCost", tableCanvas);
    place(grid_, kFGFacilityCostTw);
    grid_->hide();

    // Connected last on purpose: adding the first page emits currentChanged, and tabChanged would
    // then use the pie and the grid before they exist.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
}

namespace {

// The colour squares and texts of a legend, one entry under the other.
template <std::size_t N>
void legendEntries(QGroupBox* frame, const char* shapeName, const char* labelName,
                   const std::array<const char*, N>& captions, int firstTopTw, int stepTw,
                   std::array<QWidget*, N>& shapes, std::array<QLabel*, N>& labels) {
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        // For the third facility (index 2) the text starts at 270 + 2 * 420 = 1110 and its square
        // at 1110 + 45 = 1155.
        const int top = firstTopTw + index * stepTw;
        shapes[i] = legendShape(frame, arrayName(shapeName, index), top + kShapeDropTw);
        labels[i] = legendLabel(frame, arrayName(labelName, index), captions[i]);
        placeTw(labels[i], kLabelLeftTw, top, kLabelWidthTw, stepTw - 15);
    }
}

}  // namespace

// FrameL1Legend (the facilities) or FrameL2Legend (the parts), both where the
// part legend stands; the pies move them.
QWidget* ResultsFrame::buildLegend(QWidget* canvas, bool facilities) {
    // The controls made here are recorded in legend_, through which applyPieLegend reaches them;
    // the canvas owns the frame and the frame owns its entries.
    auto* frame = new QGroupBox("Legend", canvas);
    frame->setObjectName(facilities ? "FrameL1Legend" : "FrameL2Legend");
    placeTw(frame, kFrameL2LegendPos.leftTw, kFrameL2LegendPos.topTw, kLegendFrameWidthTw, kLegendFrameHeightTw);
    if (facilities) {
        legend_.frameL1 = frame;
        legendEntries(frame, "ShapeL1", "lblL1", kLblL1Captions, kL1FirstTopTw, kL1StepTw, legend_.shapeL1,
                      legend_.lblL1);
        legend_.lblH2Cost = legendLabel(frame, "lblH2Cost", "Total hydrogen cost:");
        place(legend_.lblH2Cost, kLblH2CostTw);
        legend_.lblBP = legendLabel(frame, "lblBP", "Reduction in H2 Cost due to By-products:");
        place(legend_.lblBP, kLblBPTw);
    } else {
        legend_.frameL2 = frame;
        legendEntries(frame, "ShapeL2", "lblL2", kLblL2Captions, kL2FirstTopTw, kL2StepTw, legend_.shapeL2,
                      legend_.lblL2);
    }
    return frame;
}

// Asks for the frame's own hidden flag, as isVisible() would also be false while a parent is not
// shown.
bool ResultsFrame::resultsVisible() const { return !isHidden(); }

void ResultsFrame::setResultsVisible(bool visible) { setVisible(visible); }

void ResultsFrame::setViewChosen(ResultView view, bool chosen) {
    QRadioButton* option = optRes_.at(static_cast<std::size_t>(view));
    // Choosing an option that is already set does not run its handler, so the caller must unset it
    // first to have the break-up formed again.
    if (chosen) {
        option->setChecked(true);  // runs the option's Click when it was not set
        return;
    }
    // An option of a group cannot be unset by itself; for a moment it leaves the group.
    if (!option->isChecked()) return;
    option->setAutoExclusive(false);
    option->setChecked(false);
    // Without this the option would stay set beside the next one chosen.
    option->setAutoExclusive(true);
}

std::optional<ResultView> ResultsFrame::chosenView() const {
    for (std::size_t i = 0; i < optRes_.size(); ++i)
        if (optRes_[i]->isChecked()) return static_cast<ResultView>(i);
    return std::nullopt;
}

void ResultsFrame::optionChosen(ResultView view) {
    // The size goes into the calculation because the break-up also holds the pie's centre and
    // radius, which both the drawing and the hit test read.
    const PictureSize picture = pie_->sizeTw();
    switch (view) {
        case ResultView::Hydrogen:
            ClearH2CostBreakup(breakup_);
            CalcH2CostBreakup(m_, breakup_, picture);
            break;
        case ResultView::Thermal:
            ClearThermalCostBreakup(breakup_);
            CalcThermalCostBreakup(m_, breakup_, picture);
            break;
        case ResultView::Electricity:
            ClearElectricityCostBreakup(breakup_);
            CalcElectricityCostBreakup(m_, breakup_, picture);
            break;
    }
    // Page 0 is the pie page. With the table in front the pie is left alone, since tabChanged
    // redraws it when its page comes back.
    if (tabs_->currentIndex() != 0) {
        showGrid();
        return;
    }
    // The picture is retained and pies are drawn over it, so the previous view's pie must go
    // first.
    pie_->clearPicture();
    drawViewPie(view);
}

// Nothing is recalculated: the pages show the break-up of the chosen view.
void ResultsFrame::tabChanged(int index) {
    if (index != 0) {
        showGrid();
        return;
    }
    pie_->clearPicture();
    const std::optional<ResultView> view = chosenView();
    // With no view chosen the picture stays blank.
    if (!view) return;
    // Only the hydrogen view has part pies. The one that was open is drawn again from PieFacility,
    // on a cleared picture this time rather than over the hydrogen pie.
    if (*view == ResultView::Hydrogen && state_.PieViewMode == kPartPie)
        apply(DrawFacilityCostPie(*pie_, breakup_, m_, state_, state_.PieFacility));
    else
        drawViewPie(*view);
}

// A press picks a facility by the hydrogen pie's wedges; only on the
// hydrogen pie does it open that facility's part pie, drawn over it.
void ResultsFrame::piePressed(double xTw, double yTw) {
    const PieClick click = pieClick(breakup_, pie_->shownPie(), xTw, yTw);
    // Stored before drawing, as the part pie is drawn from this field both here and when the page
    // is shown again.
    if (click.picked) state_.PieFacility = static_cast<int>(*click.picked);
    if (click.openFacilityPie) apply(DrawFacilityCostPie(*pie_, breakup_, m_, state_, state_.PieFacility));
}

// Also sets the view mode back to a whole pie and the shown kind to hydrogen, so presses can open
// a part pie again.
void ResultsFrame::goUp() { apply(DrawH2CostPie(*pie_, breakup_, m_, state_)); }

void ResultsFrame::writeReport() {
    if (!source_) return;
    // Tables of one case beside charts of another would be a report of
    // neither; said before the dialog, so nothing is asked in vain.
    if (!source_->caseAsEstimated()) {
        SayCaseChangedSinceEstimate(prompter_);
        return;
    }
    FileDialogRequest request;
    request.filter = "PDF (*.pdf)|*.pdf|All Files (*.*)|*.*|";
    request.filterIndex = 1;
    request.overwritePrompt = true;
    const std::optional<std::string> fileName = askSaveFileName(prompter_, request, ".pdf");
    if (!fileName) return;
    // The Qt layer is made for the first report that needs it and kept for later ones. A layer set
    // by the owner takes precedence and is not deleted here.
    if (!pdf_ && !ownPdf_) ownPdf_ = std::make_unique<QtPdfLayer>();
    WritePdfReport(*fileName, *source_, m_, breakup_, pdf_ ? *pdf_ : *ownPdf_, prompter_);
}

void ResultsFrame::showGrid() {
    const std::optional<ResultView> view = chosenView();
    if (!view) return;
    // Setup comes before the fill, which writes no further than the rows the grid has. Passing the
    // tab control lets it widen to fit the table.
    SetupFacilityCostGrid(*grid_, *view, tabs_);
    FillFacilityCostGrid(*grid_, *view, breakup_);
    grid_->show();
}

// Does not clear the picture; both callers do so beforehand. A hydrogen draw also ends any part
// pie mode.
void ResultsFrame::drawViewPie(ResultView view) {
    switch (view) {
        case ResultView::Hydrogen: apply(DrawH2CostPie(*pie_, breakup_, m_, state_)); break;
        case ResultView::Thermal: apply(DrawThermalCostPie(*pie_, breakup_, m_, state_)); break;
        case ResultView::Electricity: apply(DrawElectricityCostPie(*pie_, breakup_, m_, state_)); break;
    }
}

void ResultsFrame::apply(const PieLegendUpdate& legend) { applyPieLegend(legend, legend_); }

}  // namespace ovix
