#pragma once
// The results frame of the main page ("OVIX Results"): the choice of result
// view, the pie and table pages with the pie's legends, the way down into a
// facility's part pie and back up, and the report and help buttons. It keeps
// the cost break-up the pies, the table and the report show, and it is the
// view the calculation run shows its results in: hidden until a run
// completes, and a run's choice of view makes it form that view's break-up
// and show it.
//
// Positions are in twips: the frame's within the main page, its controls'
// within the frame, and the pages' controls within the tab control, its row
// of tabs included, as the page was designed.

#include <array>
#include <memory>
#include <optional>

#include <QGroupBox>

#include "calc/cost_breakup.h"
#include "calc/calculation_run.h"
#include "calc/report_source.h"
#include "calc/ui/pie_draw.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/pdf_layer.h"
#include "platform/prompter.h"

class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ovix {

class CellGrid;
class PieChart;

struct RectTw {
    int left = 0, top = 0, width = 0, height = 0;
};

// The frame on the main page.
inline constexpr RectTw kFrameResultsTw{0, 7200, 15120, 3015};
// Its controls, within it.
inline constexpr RectTw kOptResTw{240, 360, 2880, 315};  // OptRes(i) stands 360 lower per i
inline constexpr int kOptResStepTw = 360;
inline constexpr RectTw kCmdReportTw{240, 1560, 1215, 375};
inline constexpr RectTw kCmdHlpResTw{240, 2040, 1215, 375};  // below the report button
inline constexpr RectTw kSSTResultsTw{3240, 180, 6240, 2775};
// Within the tab control.
inline constexpr RectTw kPieChartTw{60, 360, 2400, 2400};
inline constexpr RectTw kCmdGoUpTw{60, 360, 300, 300};  // over the pie's top left corner
inline constexpr RectTw kFGFacilityCostTw{180, 480, 10070, 2160};

class ResultsFrame : public QGroupBox, public RunView {
    Q_OBJECT
public:
    // Named "FrameResults", at its place on the parent, hidden.
    ResultsFrame(CaseModel& m, AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    ~ResultsFrame() override;

    // What the report copies of the main page; the owner sets it. Without
    // one "Report" does nothing.
    void setReportSource(const ReportSource* source) { source_ = source; }
    // The PDF layer reports are written through; null: the Qt one.
    void setPdfLayer(PdfLayer* pdf) { pdf_ = pdf; }

    // RunView.
    bool resultsVisible() const override;
    void setResultsVisible(bool visible) override;
    void setViewChosen(ResultView view, bool chosen) override;

    // The view whose option is set; none before the first run.
    std::optional<ResultView> chosenView() const;
    CostBreakupState& breakup() { return breakup_; }
    const CostBreakupState& breakup() const { return breakup_; }
    PieChart& pieChart() { return *pie_; }
    CellGrid& facilityCostGrid() { return *grid_; }

signals:
    // "Help (?)" (cmdHlpRes) was clicked; the page that holds the frame
    // shows the results' help.
    void helpRequested();

private:
    void buildControls();
    QWidget* buildLegend(QWidget* canvas, bool facilities);

    // Handlers.
    void optionChosen(ResultView view);
    void tabChanged(int index);
    void piePressed(double xTw, double yTw);
    void goUp();
    void writeReport();

    void showGrid();
    void drawViewPie(ResultView view);
    void apply(const PieLegendUpdate& legend);

    CaseModel& m_;
    AppState& state_;
    Prompter& prompter_;
    const ReportSource* source_ = nullptr;
    PdfLayer* pdf_ = nullptr;
    std::unique_ptr<PdfLayer> ownPdf_;
    CostBreakupState breakup_;

    std::array<QRadioButton*, 3> optRes_{};
    QTabWidget* tabs_ = nullptr;
    PieChart* pie_ = nullptr;
    CellGrid* grid_ = nullptr;
    QPushButton* goUp_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* help_ = nullptr;
    PieLegendControls legend_;
};

}  // namespace ovix
