// The NPP's ratings as a case file gives them back: a rating taken where it
// is typed is the rating estimated, stored and read back, and the estimate
// of the case read back is the estimate of the case stored.

#include <filesystem>
#include <string>
#include <vector>

#include "tech_det_screen_fixture.h"

namespace ovix::test {
namespace {

class FiledRatingsTest : public TechDetScreenTest {
protected:
    // Estimates and checks that the NPP was computed.
    RunResults estimated() {
        const std::vector<std::string> said = estimate();
        EXPECT_TRUE(contains(said, "Nuclear Power Plant seamless completed")) << ::testing::PrintToString(said);
        return model().results;
    }
};

// Ratings that take all the heat a unit leaves, typed to more digits than a
// file writes at 7. 642.8050348 MWth is held as 642.80505 (the 4-byte figure
// 642.805054...), whose 7 digits 642.8051 read back as another figure
// (642.805115...); less 162.735 it leaves 480.07005 MWth, and 480.070068 is
// held as 480.07007: 1.0000000417 of the heat left, 100 % in 4 bytes, which
// the estimate takes. Read back at 7 digits the heat left would be
// 480.0701. 1823.14311846 - 237.54248317 is held as 1823.1431 - 237.54248,
// leaving 1585.60062; 1585.60071 is held as 1585.6007, 1.00000005 of it,
// again 100 % in 4 bytes (1823.143 - 237.5425 read back at 7 digits would
// leave 1585.6005, above which the rating's efficiency is 100.000012 %).
// On the main page and on the NPP's technical details alike, each is taken,
// estimated, stored through "Update and store Case", read back and estimated
// again with the same figures and the same results.
TEST_F(FiledRatingsTest, ARatingTakenWhereTypedIsEstimatedAlikeWhenReadBack) {
    struct Case {
        const char *thermal, *heat, *rating, *shown;
    };
    const Case cases[] = {{"642.8050348", "162.735", "480.070068", "480.07"},
                          {"1823.14311846", "237.54248317", "1585.60071", "1585.6"}};
    for (const bool onThePage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(onThePage ? "page " : "details ") + c.rating);
            start(ShellSetup{});
            readCase("Sample_FourFacilities.cas");
            // The sample's 940.5 MWe first lowered, so that the thermal
            // rating typed next leaves room for it.
            typeIntoCell(Facility::NPP, 3, QStringLiteral("1"));
            typeIntoCell(Facility::NPP, 1, QString::fromLatin1(c.thermal));
            typeIntoCell(Facility::NPP, 2, QString::fromLatin1(c.heat));
            prompter->clear();
            if (onThePage) {
                typeIntoCell(Facility::NPP, 3, QString::fromLatin1(c.rating));
            } else {
                clickCell(Facility::NPP, 3, 2);
                ASSERT_NE(screen(), nullptr);
                // The details' balance says that 1 MWe leaves the plant's
                // electricity to the grid.
                prompter->clear();
                typeIntoT("FGTDNPP", 3, QString::fromLatin1(c.rating));
                EXPECT_EQ(tcell("FGTDNPP", 2), "100");
                press("CmdStore_TDNPP");
                press("CmdGoNext");
                ASSERT_NE(page(), nullptr);
            }
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            const TechDetNPP typed = model().techNPP;
            EXPECT_EQ(typed.ThermalPower, std::stof(c.thermal));
            EXPECT_EQ(typed.HeatForH2, std::stof(c.heat));
            EXPECT_EQ(typed.MaxElecGen, std::stof(c.rating));
            EXPECT_EQ(typed.ThermalEff, 1.0f);
            const RunResults before = estimated();

            const std::string path = program.file("CaseFile/Filed.cas");
            std::filesystem::remove(path);
            prompter->clear();
            prompter->queuePath(path);
            find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
            settle();
            ASSERT_TRUE(std::filesystem::exists(path)) << ::testing::PrintToString(prompter->texts());

            start(ShellSetup{});
            readCase("Filed.cas");
            const TechDetNPP& read = model().techNPP;
            EXPECT_EQ(read.ThermalPower, typed.ThermalPower);
            EXPECT_EQ(read.HeatForH2, typed.HeatForH2);
            EXPECT_EQ(read.MaxElecGen, typed.MaxElecGen);
            EXPECT_EQ(read.ThermalEff, typed.ThermalEff);
            EXPECT_EQ(cell(Facility::NPP, 3), c.shown);
            EXPECT_TRUE(estimated() == before) << "the case read back estimates as the case stored";
        }
    }
}

// A rating above what the heat left takes is refused with figures that
// hold true together: the thermal rating and the heat for H2 as the
// decimals they are held as (642.80505 - 162.735 = 480.07005, which their 7
// digits 642.8051 - 162.735 would not give), and an "at most" figure that
// is taken when typed: the heat left itself, 480.07005.
TEST_F(FiledRatingsTest, ARefusedRatingOffersTheHeatLeftWhichIsTaken) {
    readCase("Sample_FourFacilities.cas");
    typeIntoCell(Facility::NPP, 3, QStringLiteral("1"));
    typeIntoCell(Facility::NPP, 1, QStringLiteral("642.8050348"));
    typeIntoCell(Facility::NPP, 2, QStringLiteral("162.735"));
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, QStringLiteral("480.0702"));
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "An electricity rating of 480.0702 MWe/unit is more than the 480.07005 MWth/unit a unit leaves for "
                  "electricity (its thermal rating of 642.80505 MWth/unit less 162.735 MWth/unit of heat for the H2 "
                  "plant): it would take a thermal efficiency above 100 %.\r\rPlease enter an electricity rating of "
                  "at most 480.07005 MWe/unit, or first raise the thermal rating or lower the heat for the H2 plant."
                  "\r\rThe previous value is kept."});
    EXPECT_EQ(model().techNPP.MaxElecGen, 1.0f);
    EXPECT_EQ(cell(Facility::NPP, 3), "1");
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, QStringLiteral("480.07005"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techNPP.MaxElecGen, 480.07005f);
    EXPECT_EQ(model().techNPP.ThermalEff, 1.0f);
}

}  // namespace
}  // namespace ovix::test
