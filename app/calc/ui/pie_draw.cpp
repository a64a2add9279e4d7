/*
 * Draws the result pies and carries their legends to the controls in two separate steps. A Draw
 * routine takes the angles from the break-up, paints the wedges, notes on the picture and in
 * AppState what is now shown, and returns the legend changes without touching a legend control;
 * applyPieLegend then puts them on the widgets. The break-up must be calculated beforehand, since
 * the pie's centre and radius come from it too.
 */
#include "calc/ui/pie_draw.h"

#include <QGroupBox>
#include <QLabel>

#include "platform/qt/controls.h"
#include "platform/twips.h"

namespace ovix {
namespace {

constexpr int kWholePie = 1;
// results_frame.cpp compares PieViewMode with its own constant of this value, so the two must
// change together.
constexpr int kPartPie = 2;

// The kind set here is what a later press is tested against, so it must name the pie drawn last.
void drawPie(PieChart& pie, const CostBreakupState& s, const std::vector<double>& angles, PieKind kind) {
    pie.drawWedges(wedgeSequence(angles), s.PieCentreX, s.PieCentreY, s.PieRadius);
    pie.setShownPie(kind);
}

QString captionText(const std::string& caption) {
    QString text = labelCaption(QString::fromStdString(caption));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void applyItem(const LegendItem& item, QWidget* w) {
    if (!w) return;
    if (item.fillColour) {
        const Rgb c = qbColor(*item.fillColour);
        w->setStyleSheet(QString("background-color: rgb(%1,%2,%3); border: 1px solid black;")
                             .arg(c.r).arg(c.g).arg(c.b));
        // The number is kept as a property too, so the colour can be read back without parsing the
        // style sheet.
        w->setProperty("fillColour", *item.fillColour);
    }
    if (item.position) w->move(tw(item.position->leftTw), tw(item.position->topTw));
    if (item.visible) w->setVisible(*item.visible);
}

void applyLabel(const LegendItem& item, QLabel* label) {
    if (!label) return;
    if (item.caption) label->setText(captionText(*item.caption));
    applyItem(item, label);
}

void applyFrame(const LegendItem& item, QGroupBox* frame) {
    if (!frame) return;
    // The title skips captionText because a group box reads "&" itself, with "&&" standing for one
    // "&".
    if (item.caption) frame->setTitle(QString::fromStdString(item.caption.value()));
    applyItem(item, frame);
}

}  // namespace

PieLegendUpdate DrawH2CostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app) {
    drawPie(pie, s, h2PieAngles(s), PieKind::Hydrogen);
    app.PieViewMode = kWholePie;
    return h2PieLegend(s, m);
}

PieLegendUpdate DrawFacilityCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app,
                                    int code) {
    drawPie(pie, s, facilityPieAngles(s, code), PieKind::Facility);
    app.PieViewMode = kPartPie;
    return facilityPieLegend(s, m, code);
}

PieLegendUpdate DrawElectricityCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app) {
    drawPie(pie, s, electricityPieAngles(s), PieKind::Electricity);
    app.PieViewMode = kWholePie;
    return electricityPieLegend(s, m);
}

PieLegendUpdate DrawThermalCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app) {
    drawPie(pie, s, thermalPieAngles(s), PieKind::Thermal);
    app.PieViewMode = kWholePie;
    return thermalPieLegend(s, m);
}

void applyPieLegend(const PieLegendUpdate& u, const PieLegendControls& c) {
    // Only the width follows the update; the height stays as the frame's builder set it.
    if (u.resultsTabWidthTw && c.resultsTab) c.resultsTab->resize(tw(*u.resultsTabWidthTw), c.resultsTab->height());
    applyFrame(u.frameL1, c.frameL1);
    applyFrame(u.frameL2, c.frameL2);
    for (std::size_t i = 0; i < c.shapeL1.size(); ++i) {
        applyItem(u.shapeL1[i], c.shapeL1[i]);
        applyLabel(u.lblL1[i], c.lblL1[i]);
    }
    applyLabel(u.lblH2Cost, c.lblH2Cost);
    applyLabel(u.lblBP, c.lblBP);
    for (std::size_t i = 0; i < c.shapeL2.size(); ++i) {
        applyItem(u.shapeL2[i], c.shapeL2[i]);
        applyLabel(u.lblL2[i], c.lblL2[i]);
    }
}

}  // namespace ovix
