#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "calc/pie_wedges.h"

namespace ovix {
namespace {

constexpr double kA0 = kStartAngle;
constexpr double kPi = 3.14159265;  // the angles are scaled from 6.2831853
constexpr double kTol = 1e-9;

TEST(PieWedges, PaletteIsTheClassicSixteenColours) {
    const Rgb expected[] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(qbColor(i), expected[i]) << i;
    EXPECT_EQ(qbColor(16), Rgb{});
    EXPECT_EQ(qbColor(-1), Rgb{});
}

struct WedgeCase {
    const char* name;
    std::vector<double> angles;
    std::vector<Wedge> wedges;
};

// Each expectation follows the wedge rule by hand: start at a(0) for the
// first wedge, else at the previous end; end = end + a(i); an end of 0 is
// the start; nothing is drawn when end equals start.
TEST(PieWedges, WedgesFollowOneAnotherAndSkipEmptyOnes) {
    const WedgeCase cases[] = {
        {"all start angles: no wedge at all", {kA0, kA0, kA0, kA0, kA0}, {}},
        {"no angles", {kA0}, {}},
        {"zero first wedge keeps later colours",
         {kA0, -0.0, -kPi, -0.0, -kPi},
         {{2, 0, kPi}, {4, kPi, 2 * kPi}}},
        {"one facility with the whole cost", {kA0, -0.0, -6.267477336750001, -0.0, -0.0}, {{2, 0, 6.267477336750001}}},
        {"six parts", {kA0, -kPi / 4, -kPi / 4, -kPi / 2, -0.0, -kPi / 2, -kPi / 2},
         {{1, 0, kPi / 4}, {2, kPi / 4, kPi / 2}, {3, kPi / 2, kPi}, {5, kPi, 3 * kPi / 2}, {6, 3 * kPi / 2, 2 * kPi}}},
        // A negative cost gives a positive angle: the sector still runs
        // counter-clockwise from |start| to |end|, the long way round.
        {"negative part", {kA0, -kPi, kPi / 2}, {{1, 0, kPi}, {2, kPi, kPi / 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = wedgeSequence(c.angles);
        ASSERT_EQ(w.size(), c.wedges.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].colour, c.wedges[i].colour);
            EXPECT_NEAR(w[i].start, c.wedges[i].start, kTol);
            EXPECT_NEAR(w[i].end, c.wedges[i].end, kTol);
        }
    }
}

TEST(PieWedges, SweepRunsCounterClockwiseFromStartToEnd) {
    EXPECT_NEAR((Wedge{1, 1.0, 2.5}.sweep()), 1.5, kTol);
    EXPECT_NEAR((Wedge{1, kPi, kPi / 2}.sweep()), 2 * std::numbers::pi - kPi / 2, kTol);
}

CostBreakupState pieOf(double npp, double z2iz, double h2t, double h2s) {
    CostBreakupState s;
    s.PieCentreX = 1200;
    s.PieCentreY = 1200;
    s.FacilityCount = 4;
    s.FacilityAngle[0] = kA0;
    s.FacilityAngle[1] = npp;
    s.FacilityAngle[2] = z2iz;
    s.FacilityAngle[3] = h2t;
    s.FacilityAngle[4] = h2s;
    return s;
}

// Points in twips around the centre (1200, 1200); y grows downwards.
TEST(PieHitTest, AngleOfAPressRunsCounterClockwiseFromThreeOClock) {
    const auto s = pieOf(0, 0, 0, 0);
    const double pi = std::numbers::pi;
    struct {
        const char* where;
        double x, y;
        std::optional<double> angle;
    } cases[] = {
        {"right", 1500, 1200, 0.0},
        {"upper right", 1300, 1100, pi / 4},
        {"upper left", 1100, 1100, 3 * pi / 4},
        {"exactly left", 900, 1200, pi},
        {"lower left", 1100, 1300, 5 * pi / 4},
        {"lower right", 1300, 1300, 7 * pi / 4},
        {"above the centre", 1200, 1000, std::nullopt},
        {"the centre", 1200, 1200, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const auto a = pieClickAngle(s, c.x, c.y);
        ASSERT_EQ(a.has_value(), c.angle.has_value());
        if (a) {
            EXPECT_NEAR(*a, *c.angle, 1e-12);
        }
    }
}

// Wedges: NPP 0..pi/2, Z2IZ pi/2..3pi/2, H2T none, H2S 3pi/2..2pi (angles
// of 6.2831853 x 1/4, 1/2, 0, 1/4).
TEST(PieHitTest, EachAnglePicksTheFacilityOfItsWedgeAndBordersPickNothing) {
    const auto s = pieOf(-kPi / 2, -kPi, -0.0, -kPi / 2);
    const double border1 = kPi / 2;         // running sums, added in the same order
    const double border2 = border1 + kPi;
    struct {
        double angle;
        std::optional<FacilityCode> code;
    } cases[] = {
        {0.0, FacilityCode::NPP},
        {1.0, FacilityCode::NPP},
        {border1, std::nullopt},  // on the NPP/Z2IZ border
        {border1 + 1e-9, FacilityCode::Z2IZ},
        {std::numbers::pi, FacilityCode::Z2IZ},
        {border2, std::nullopt},  // on the border, which the empty H2T wedge shares
        {border2 + 1e-9, FacilityCode::H2S},
        {border2 + kPi / 2 - 1e-9, FacilityCode::H2S},
        {border2 + kPi / 2, std::nullopt},  // the end of the last wedge
        {6.28318, FacilityCode::H2S},
    };
    for (const auto& c : cases) EXPECT_EQ(facilityAtAngle(s, c.angle), c.code) << c.angle;

    // One facility with the whole cost leaves a sliver past 0.9975 of the circle.
    const auto whole = pieOf(-6.267477336750001, -0.0, -0.0, -0.0);
    EXPECT_EQ(facilityAtAngle(whole, 6.2), FacilityCode::NPP);
    EXPECT_EQ(facilityAtAngle(whole, 6.27), std::nullopt);
    // Before any break-up there is no wedge to pick.
    EXPECT_EQ(facilityAtAngle(CostBreakupState{}, 1.0), std::nullopt);
}

// A press exactly left of the centre lies at pi, inside the Z2IZ's wedge.
// Only a press on the hydrogen pie opens a part pie; the pick itself is
// reported whatever pie is shown.
TEST(PieHitTest, OnlyTheHydrogenPieOpensAFacilitysPartPie) {
    const auto s = pieOf(-kPi / 2, -kPi, -0.0, -kPi / 2);
    struct {
        PieKind shown;
        bool opens;
    } cases[] = {{PieKind::Hydrogen, true},
                 {PieKind::Electricity, false},
                 {PieKind::Thermal, false},
                 {PieKind::Facility, false},
                 {PieKind::None, false}};
    for (const auto& c : cases) {
        const PieClick click = pieClick(s, c.shown, 900, 1200);
        EXPECT_EQ(click.picked, FacilityCode::Z2IZ);
        EXPECT_EQ(click.openFacilityPie, c.opens);
    }
    const PieClick column = pieClick(s, PieKind::Hydrogen, 1200, 300);
    EXPECT_FALSE(column.picked);
    EXPECT_FALSE(column.openFacilityPie) << "a press on the centre's column does nothing";
}

}  // namespace
}  // namespace ovix
