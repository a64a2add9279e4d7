// Pictures of the O&M cost screen at the two display sizes it is read at,
// saved as PNG into the folder named by OVIX_GRAB_DIR (skipped without it),
// for a person to look at.

#include <cstdlib>

#include "om_screen_fixture.h"

namespace ovix::test {
namespace {

class OMScreenLook : public OMScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OMScreenLook, EachFacility) {
    const char* dir = std::getenv("OVIX_GRAB_DIR");
    if (!dir) GTEST_SKIP() << "OVIX_GRAB_DIR not set";
    const auto [w, h] = GetParam();
    start(ShellSetup{w, h});
    clearRecords();
    copyShippedLibrary();
    readSample();
    mdi()->resize(w, h);
    const std::string stem = std::string(dir) + "/om_" + std::to_string(w) + "x" + std::to_string(h);
    open("mnuOMCNPP");
    mdi()->grab().save(QString::fromStdString(stem + "_npp.png"));
    press("cmdAnnualOM");
    clickGrid("FGOMYW", 2, grid("FGOMYW")->cols() - 1);
    mdi()->grab().save(QString::fromStdString(stem + "_npp_years.png"));
    open("mnuOMCH2GP");
    press("cmdOMH2SParam");
    mdi()->grab().save(QString::fromStdString(stem + "_z2iz_energy.png"));
    open("mnuOMCH2S");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    clickGrid("FGOMYW", 1, grid("FGOMYW")->cols() - 1);
    mdi()->grab().save(QString::fromStdString(stem + "_h2s_years.png"));
    // The year emptied of its heads and opened again: its refurbishment row at 0.
    deleteEveryHead();
    press("CmdHideSub");
    clickGrid("FGOMYW", 1, grid("FGOMYW")->cols() - 1);
    mdi()->grab().save(QString::fromStdString(stem + "_h2s_emptied_year.png"));
}

INSTANTIATE_TEST_SUITE_P(Displays, OMScreenLook, ::testing::Values(std::pair{1280, 1024}, std::pair{1024, 768},
                                                                        std::pair{1024, 600}));

}  // namespace
}  // namespace ovix::test
