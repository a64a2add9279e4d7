// Pictures of the fuel cost screen at the two display sizes it is read at,
// saved as PNG into the folder named by OVIX_GRAB_DIR (skipped without it),
// for a person to look at.

#include <cstdlib>

#include "fuel_screen_fixture.h"

namespace ovix::test {
namespace {

class FuelScreenLook : public FuelScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FuelScreenLook, FrontAndBackEnd) {
    const char* dir = std::getenv("OVIX_GRAB_DIR");
    if (!dir) GTEST_SKIP() << "OVIX_GRAB_DIR not set";
    const auto [w, h] = GetParam();
    start(ShellSetup{w, h});
    clearRecords();
    copyShippedLibrary();
    readSample();
    mdi()->resize(w, h);
    openFrontEnd();
    openSubHeads(0, 3);
    const std::string stem = std::string(dir) + "/fuel_" + std::to_string(w) + "x" + std::to_string(h);
    mdi()->grab().save(QString::fromStdString(stem + "_front.png"));
    openBackEnd();
    on<QRadioButton>("OptBEFC_1")->click();
    mdi()->grab().save(QString::fromStdString(stem + "_back.png"));
}

INSTANTIATE_TEST_SUITE_P(Displays, FuelScreenLook,
                         ::testing::Values(std::pair{1280, 1024}, std::pair{1024, 768}));

}  // namespace
}  // namespace ovix::test
