#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "technical/thermal_split.h"

namespace ovix {
namespace {

constexpr const char* kResetMessage =
    "Thermal rating of plant is insufficient for electricity generation.\r\rElectricity rating will be reset to '0'.";

// P rated thermal power, H heat for hydrogen, E electricity rating; the
// efficiency is the exact quotient of the figures as typed, in 4 bytes.
TEST(ThermalPowerSplit, WorkedCases) {
    struct C { float P, H, E; float H2, E2, eff; bool message; } cases[] = {
        {3000, 1000, 660, 1000, 660, 0.33f, false},    // 660 / 2000
        {3000, 1000, 700, 1000, 700, 0.35f, false},    // 700 / 2000
        {3000, 0, 1000, 0, 1000, 1.0f / 3, false},     // 33.333..%, held whole (shown 33.33)
        {1000, 0, 333.45f, 0, 333.45f, 0.33345f, false},             // the decimals typed, not 333.450012
        {3000, 150, 500, 150, 500, static_cast<float>(500.0 / 2850), false},
        {1000, 1200, 300, 1000, 0, 0, true},           // heat capped; nothing left for electricity
        {1000, 1000, 0, 1000, 0, 0, false},            // nothing left, nothing to reset
        {1000, 200, 1000, 200, 1000, 1.25f, false},    // no upper limit
        {0, 0, 0, 0, 0, 0, false},
        {1000, 400, -60, 400, -60, -0.1f, false},      // a negative rating gives a negative efficiency
    };
    for (const auto& c : cases) {
        test::ScriptedPrompter p;
        float h = c.H, e = c.E, eff = 0.77f;
        SplitReactorThermalPower(c.P, h, e, eff, p);
        EXPECT_FLOAT_EQ(h, c.H2) << c.P << " " << c.H << " " << c.E;
        EXPECT_FLOAT_EQ(e, c.E2) << c.P << " " << c.H << " " << c.E;
        EXPECT_FLOAT_EQ(eff, c.eff) << c.P << " " << c.H << " " << c.E;
        if (!c.message) {
            EXPECT_TRUE(p.messages.empty());
            continue;
        }
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, kResetMessage);
        EXPECT_EQ(p.messages[0].title, "OVIX");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
    }
}

// The efficiency shows 2 decimals of its per cent, half to even on the
// exact quotient of the decimals of the rating and the heat left: 333.45 /
// 1000 is 33.345 %, shown 33.34; 333.55 shows 33.36 and 666.65 shows 66.66,
// where the 4-byte neighbours of the ratings (333.450012, 333.549988,
// 666.650024) would give 33.35, 33.35 and 66.67. 584.7 of 1723 is
// 33.93499971 % (1723 x 0.33935 = 584.70005), shown 33.93, where its 4-byte
// efficiency 0.33935 would show 33.94; 1652.95 of 3285.856 is just above
// 50.305 % (3285.856 x 0.50305 = 1652.94986), shown 50.31, not the 50.3 of
// its 4-byte efficiency.
TEST(ThermalPowerSplit, TheEfficiencyShowsTheHalfEvenRoundingOfTheDecimalQuotient) {
    struct C { float P, H, E; const char* shown; } cases[] = {
        {1000, 0, 333.45f, "33.34"},   {1000, 0, 333.55f, "33.36"},  {1000, 0, 666.65f, "66.66"},
        {3000, 0, 1000, "33.33"},      {1000, 0, 330, "33"},         {3000, 150, 500, "17.54"},
        {1000, 200, 1000, "125"},      {1000, 0, -100, "-10"},       {1723, 0, 584.7f, "33.93"},
        {3285.856f, 0, 1652.95f, "50.31"}, {2000, 277, 584.7f, "33.93"},
    };
    for (const C& c : cases) {
        test::ScriptedPrompter quiet;
        float h = c.H, e = c.E, eff = 0;
        SplitReactorThermalPower(c.P, h, e, eff, quiet);
        EXPECT_EQ(ThermalEfficiencyText(c.P, h, e, eff), c.shown) << c.P << " " << c.H << " " << c.E;
    }
    // With no heat left, or an efficiency the rating did not give, the text
    // is that of the efficiency held.
    EXPECT_EQ(ThermalEfficiencyText(1000, 1000, 0, 0), "0");
    EXPECT_EQ(ThermalEfficiencyText(1000, 0, 333.45f, 0.5f), "50");
    EXPECT_EQ(ThermalEfficiencyText(1000, 0, 333.45f, 0.33345f), "33.34");
}

TEST(ThermalPowerSplit, EfficiencyBeyondAFourByteRealIsRefused) {
    test::ScriptedPrompter p;
    float h = 1000, e = 3e38f, eff = 0.3f;
    SplitReactorThermalPower(1000.001f, h, e, eff, p);
    EXPECT_FLOAT_EQ(eff, 0.3f);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Invalid parameters");
}

// The main page's NPP figures: the heat for hydrogen held to the thermal
// rating (said), then the electricity rating deciding the electricity
// application and, without electricity, dropping its capital share (said).
TEST(NppHeatOnMainPage, HeatHeldToTheRatingAndTheElectricityApplicationFollowsTheRating) {
    const std::string heatReset =
        "Heat for H2 plant is more than\rtotal thermal rating of the plant.\r\r\r"
        "Heat for H2 plant will be reset to\rtotal thermal rating of the plant";
    const std::string noInfrastructure =
        "), so no part of its capital cost is for electricity generating infrastructure: its \"Capital cost "
        "fraction for electricity generating infrastructure (%)\" of ";
    const std::string setTo0 = " in the NPP grid of the main page is set to 0.";
    const std::string ratingDropsShare =
        "The NPP makes no electricity (its electricity rating is 0 MWe/unit" + noInfrastructure + "25" + setTo0;
    auto noHeatDropsShare = [&](const std::string& rating, const std::string& share) {
        return "The NPP makes no electricity (its thermal rating of " + rating +
               " MWth/unit leaves no heat for electricity beside " + rating + " MWth/unit of heat for the H2 plant" +
               noInfrastructure + share + setTo0;
    };
    struct C {
        float P, H, E;       // thermal rating, heat for hydrogen, electricity rating
        float share;         // capital share of electricity held (%)
        float H2, E2;        // heat and rating kept
        int application;     // electricity application after
        float share2;
        bool dropped;
        std::vector<std::string> messages;
    } cases[] = {
        {3000, 1000, 660, 25, 1000, 660, 1, 25, false, {}},
        {1000, 1200, 0, 0, 1000, 0, 0, 0, false, {heatReset}},
        // All heat to hydrogen: no electricity, whatever the rating, and the
        // heat for hydrogen is what leaves none.
        {3000, 3000, 0, 25, 3000, 0, 0, 0, true, {noHeatDropsShare("3000", "25")}},
        {3000, 1000, 0, 25, 1000, 0, 0, 0, true, {ratingDropsShare}},  // a rating of 0 with heat left
        {1000, 1200, 300, 12.5f, 1000, 0, 0, 0, true, {heatReset, kResetMessage, noHeatDropsShare("1000", "12.5")}},
        {3000, 1000, 0, 0, 1000, 0, 0, 0, false, {}},        // none made, no share to drop
        {3000, 1000, -60, 25, 1000, -60, 1, 25, false, {}},  // a negative rating leaves the application as it was
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.P) + " " + std::to_string(c.H) + " " + std::to_string(c.E));
        auto m = std::make_unique<CaseModel>();
        TechDetNPP& t = m->techNPP;
        t.ThermalPower = c.P;
        t.HeatForH2 = c.H;
        t.Applications[kElec] = 1;
        m->facilities[0].cap.CapCostPctUtil[kElec] = c.share;
        test::ScriptedPrompter p;
        EXPECT_EQ(HoldHeatForH2ToRating(t, p), c.H > c.P);
        EXPECT_EQ(SplitNppHeatForElectricity(*m, c.E, p), c.dropped);
        EXPECT_EQ(t.HeatForH2, c.H2);
        EXPECT_EQ(t.MaxElecGen, c.E2);
        EXPECT_EQ(t.Applications[kElec], c.application);
        EXPECT_EQ(m->facilities[0].cap.CapCostPctUtil[kElec], c.share2);
        EXPECT_EQ(p.texts(), c.messages);
    }
}

// A share of the capital for electricity typed while the NPP makes none,
// its rating as held or as the split leaves it, is refused, naming what
// leaves no electricity and what to change first: the rating of 0 where
// heat is left for it, else the thermal rating of 0 or the heat for
// hydrogen that takes it all (the rating the split then holds at 0 is no
// cause: giving one would change nothing). A share of 0, or one its 4-byte
// field holds as 0, is taken, and so is any share of an NPP that makes
// electricity.
TEST(NppHeatOnMainPage, AnElectricityShareWithoutElectricityIsRefused) {
    const std::string what = "\"Capital cost fraction for electricity generating infrastructure (%)\"";
    const std::string infrastructure =
        "), so no part of its capital cost is for electricity generating infrastructure: " + what + " cannot be ";
    const std::string kept = "\r\rThe previous value is kept.";
    const std::string giveRating =
        ".\r\rPlease first give the NPP its electricity rating: \"Electricity rating (MWe/unit)\" in the NPP grid "
        "of the main page, or \"Maximum Electricity generation (MWe/unit)\" on the technical details screen." +
        kept;
    const std::string giveThermalRating =
        ".\r\rPlease first give the NPP its thermal rating, then its electricity rating: \"Thermal rating "
        "(MWth/unit)\" and \"Electricity rating (MWe/unit)\" in the NPP grid of the main page, or \"Rated Thermal "
        "Power (MWth/unit)\" and \"Maximum Electricity generation (MWe/unit)\" on the technical details screen." +
        kept;
    const std::string leaveHeat =
        ".\r\rPlease first leave the NPP heat for electricity, then give it its electricity rating: lower its \"Heat "
        "for H2 plant (MWth/unit)\" below its \"Thermal rating (MWth/unit)\" (or raise the rating) in the NPP grid "
        "of the main page, or its \"Thermal Power for H2 gen. (MWth/unit)\" below its \"Rated Thermal Power "
        "(MWth/unit)\" on the technical details screen." +
        kept;
    const std::string ratingOf0 = "The NPP makes no electricity (its electricity rating is 0 MWe/unit";
    const std::string thermalOf0 =
        "The NPP makes no electricity (its thermal rating is 0 MWth/unit, which leaves no heat for electricity";
    auto allHeatToH2 = [](const std::string& rating) {
        return "The NPP makes no electricity (its thermal rating of " + rating +
               " MWth/unit leaves no heat for electricity beside " + rating + " MWth/unit of heat for the H2 plant";
    };
    struct C {
        float P, H, E;  // thermal rating, heat for hydrogen, electricity rating held
        double share;   // typed
        std::optional<std::string> refusal;
    } cases[] = {
        {0, 0, 0, 7, thermalOf0 + infrastructure + "7" + giveThermalRating},  // a new case
        {0, 0, 300, 7, thermalOf0 + infrastructure + "7" + giveThermalRating},
        {3000, 0, 0, 7.25, ratingOf0 + infrastructure + "7.25" + giveRating},
        {3000, 0, 0, 0, std::nullopt},
        {3000, 0, 0, 1e-46, std::nullopt},  // held as 0
        {3000, 1000, 660, 7, std::nullopt},
        {1000, 1000, 300, 7, allHeatToH2("1000") + infrastructure + "7" + leaveHeat},
        // The heat for hydrogen set to the whole rating, the rating then held at 0.
        {3000, 3000, 0, 7, allHeatToH2("3000") + infrastructure + "7" + leaveHeat},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.P) + " " + std::to_string(c.H) + " " + std::to_string(c.E) + " " +
                     std::to_string(c.share));
        TechDetNPP t;
        t.ThermalPower = c.P;
        t.HeatForH2 = c.H;
        t.MaxElecGen = c.E;
        EXPECT_EQ(ElectricityShareRefusal(t, c.share, what), c.refusal);
        EXPECT_EQ(NppMakesElectricity(t), c.E != 0 && c.P > c.H);
    }
}

}  // namespace
}  // namespace ovix
