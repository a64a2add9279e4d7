#include <cmath>
#include <numbers>

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "calc/results_cases.h"
#include "calc/ui/pie_chart.h"
#include "calc/ui/pie_draw.h"
#include "common/qt_print.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;

// The colour of the picture at `degrees` counter-clockwise from 3 o'clock,
// half a radius out from the centre (pixels: the picture is 160 x 160, the
// centre at 80, 80 and the radius 72).
QColor colourAt(const QImage& image, double degrees, double radiusPx = 36) {
    const double a = degrees * std::numbers::pi / 180;
    const int x = static_cast<int>(std::lround(80 + radiusPx * std::cos(a)));
    const int y = static_cast<int>(std::lround(80 - radiusPx * std::sin(a)));
    return image.pixelColor(x, y);
}

const QColor kBlue(0, 0, 128), kGreen(0, 128, 0), kCyan(0, 128, 128), kRed(128, 0, 0), kWhite(255, 255, 255);

// NPP 1, Z2IZ 2, H2T not ticked, H2S 1 of a total of 4: the NPP's wedge runs
// from 0 to 90 degrees, the Z2IZ's from 90 to 270, the H2S's from 270 to 360.
std::unique_ptr<CaseModel> quarterHalfQuarter() {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S});
    m->results.H2CostNPP = h2Parts(1);
    m->results.H2CostZ2IZ = h2Parts(2);
    m->results.H2CostH2S = h2Parts(1);
    return m;
}

TEST(PieChart, RenderedHydrogenPieHasEachFacilitysColourAtItsAngle) {
    auto m = quarterHalfQuarter();
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    AppState app;
    PieChart pie;
    EXPECT_EQ(pie.objectName(), "PieChart");
    EXPECT_EQ(pie.size(), QSize(160, 160));
    DrawH2CostPie(pie, s, *m, app);
    pie.show();

    const QImage shown = pie.grab().toImage();
    struct {
        double degrees;
        QColor colour;
    } cases[] = {{10, kBlue}, {45, kBlue}, {80, kBlue},  {100, kGreen}, {180, kGreen},
                 {260, kGreen}, {280, kRed}, {315, kRed}, {350, kRed}};
    for (const auto& c : cases) EXPECT_EQ(colourAt(shown, c.degrees), c.colour) << c.degrees;
    EXPECT_EQ(colourAt(shown, 45, 78), kWhite) << "outside the radius";
    EXPECT_EQ(app.PieViewMode, 1);
    EXPECT_EQ(pie.shownPie(), PieKind::Hydrogen);
}

TEST(PieChart, PictureKeepsWhatWasDrawnUntilCleared) {
    auto m = quarterHalfQuarter();
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    AppState app;
    PieChart pie;
    DrawH2CostPie(pie, s, *m, app);
    // The NPP's part pie is one wedge (debt, blue), drawn over the hydrogen pie.
    DrawFacilityCostPie(pie, s, *m, app, 1);
    EXPECT_EQ(app.PieViewMode, 2);
    EXPECT_EQ(colourAt(pie.picture(), 180), kBlue);
    // Code 0: no facility picked yet, nothing drawn; the picture stays.
    DrawFacilityCostPie(pie, s, *m, app, 0);
    EXPECT_EQ(app.PieViewMode, 2);
    EXPECT_EQ(colourAt(pie.picture(), 180), kBlue);

    pie.clearPicture();
    EXPECT_EQ(pie.shownPie(), PieKind::None);
    for (double d : {45.0, 180.0, 315.0}) EXPECT_EQ(colourAt(pie.picture(), d), kWhite);
}

// Electricity parts 1 : 1 : 2 (debt, equity, O&M): 0-90 blue, 90-180 green,
// 180-360 cyan.
TEST(PieChart, EnergyPiesUseThePartColours) {
    auto m = caseWith({});
    m->results.ElecCost = test::energyParts(1, 1, 2);
    CostBreakupState s;
    CalcElectricityCostBreakup(*m, s);
    AppState app;
    PieChart pie;
    DrawElectricityCostPie(pie, s, *m, app);
    EXPECT_EQ(colourAt(pie.picture(), 45), kBlue);
    EXPECT_EQ(colourAt(pie.picture(), 135), kGreen);
    EXPECT_EQ(colourAt(pie.picture(), 270), kCyan);
    EXPECT_EQ(pie.shownPie(), PieKind::Electricity);
    EXPECT_EQ(app.PieViewMode, 1);
}

TEST(PieChart, PixelBytesAreBlueGreenRedAndAnUnusedByte) {
    PieChart pie(nullptr, {45, 30});  // 3 x 2 pixels
    // A red wedge from 80 to 100 degrees around a centre 100 pixels below
    // the picture covers all of it, its outline far to either side.
    const double deg = std::numbers::pi / 180;
    pie.drawWedges({{4, 80 * deg, 100 * deg}}, 22.5, 1500, 3000);
    const auto bytes = pie.pixelBytes();
    ASSERT_EQ(bytes.size(), 3u * 2u * 4u);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        EXPECT_EQ(bytes[i], 0);
        EXPECT_EQ(bytes[i + 1], 0);
        EXPECT_EQ(bytes[i + 2], 128);
        EXPECT_EQ(bytes[i + 3], 0);
    }
}

TEST(PieChart, PressesAreReportedInTwips) {
    PieChart pie;
    pie.show();
    QSignalSpy spy(&pie, &PieChart::pressed);
    QTest::mouseClick(&pie, Qt::LeftButton, Qt::NoModifier, QPoint(20, 80));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy[0][0].toDouble(), 300);
    EXPECT_DOUBLE_EQ(spy[0][1].toDouble(), 1200);
}

TEST(PieChart, LegendUpdateReachesTheControls) {
    QWidget page;
    QGroupBox frameL1("Legend", &page), frameL2("Legend", &page);
    QLabel bp(&frameL1), h2(&frameL1);
    std::array<QLabel, 6> l2;
    std::array<QWidget, 6> shapes2;
    PieLegendControls c;
    c.frameL1 = &frameL1;
    c.frameL2 = &frameL2;
    c.lblBP = &bp;
    c.lblH2Cost = &h2;
    for (int i = 0; i < 6; ++i) {
        c.lblL2[i] = &l2[i];
        c.shapeL2[i] = &shapes2[i];
    }
    page.show();

    PieLegendUpdate u;
    u.frameL1.position = LegendPosition{6015, 360};
    u.frameL2.caption = "Legend- Cost break-up for hydrogen plant";
    u.lblL2[2].caption = "O&&M [1USD (20%)]";
    u.lblL2[5].visible = false;
    u.shapeL2[1].fillColour = 2;
    u.lblBP.caption = "first\rsecond";
    applyPieLegend(u, c);
    EXPECT_EQ(frameL1.pos(), QPoint(401, 24));
    EXPECT_EQ(frameL2.title(), "Legend- Cost break-up for hydrogen plant");
    EXPECT_EQ(l2[2].text(), "O&M [1USD (20%)]");
    EXPECT_TRUE(l2[5].isHidden());
    EXPECT_EQ(shapes2[1].property("fillColour").toInt(), 2);
    EXPECT_EQ(bp.text(), "first\nsecond");

    PieLegendUpdate nothing;
    applyPieLegend(nothing, c);
    EXPECT_EQ(l2[2].text(), "O&M [1USD (20%)]") << "an empty update changes nothing";
    EXPECT_TRUE(l2[5].isHidden());
}

}  // namespace
}  // namespace ovix
