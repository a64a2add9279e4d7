// A fuel type removed from the front end goes with every figure it held: a
// type added in its place holds what a type added afresh holds, whether the
// removal was stored first or the row added back at once, and the estimate
// is the one of a case that never had the removed type.

#include "engines/in_temp_folder.h"
#include "fuel_screen_fixture.h"

namespace ovix::test {
namespace {

class RemovedFuelTypeTest : public FuelScreenTest {
protected:
    InTempFolder traces;

    // A second type in the grid's second row: years 20 to 40 of operation,
    // its loads and a fresh fuel of natural or low-enriched uranium alone.
    void typeSecondType() {
        press("cmdAdd");
        ASSERT_EQ(grid("FGFT")->rows(), 2);
        edit("FGFT", 1, 1, "MOX");
        edit("FGFT", 1, 2, "20");
        edit("FGFT", 1, 3, "40");
        edit("FGFT", 1, 4, "50000");
        edit("FGFT", 1, 5, "10000");
        edit("FGFT", 1, 6, "100");
    }
    // The second type's purchase ticked and priced at 200 a kg of uranium.
    void priceSecondType() {
        clickGrid("FGFT", 1, 17);
        auto* purchase = on<QCheckBox>("ChkFCProcess_0");
        QTest::mouseClick(purchase, Qt::LeftButton, {}, QPoint(8, purchase->height() / 2));
        settle();
        ASSERT_TRUE(purchase->isChecked());
        clickGrid("FGFMH", 1, 4);
        edit("FGFSH", 1, 1, "200");
    }
    RunResults storeAndEstimate() { return storeThenEstimate("CmdStore_FuelCost_FE", "CmdGoNext_0"); }
};

TEST_F(RemovedFuelTypeTest, ATypeAddedWhereOneWasRemovedHoldsNothingOfIt) {
    enum Road { kAfresh, kRemovalStored, kAddedBackAtOnce };
    struct Result {
        FuelCostFEData fe;
        RunResults results;
    };
    auto road = [&](Road r) {
        readSample();
        openFrontEnd();
        if (r != kAfresh) {
            typeSecondType();
            priceSecondType();
            press("CmdStore_FuelCost_FE");
            EXPECT_GT(model().fuelFE.CostPurchKg[2], 0.0f) << "the type removed had a cost";
            press("cmdRemove");
            if (r == kRemovalStored) press("CmdStore_FuelCost_FE");
        }
        typeSecondType();
        const RunResults results = storeAndEstimate();
        Result out{model().fuelFE, results};
        goBack();
        return out;
    };
    const Result afresh = road(kAfresh);
    EXPECT_EQ(afresh.fe.CostPurchKg[2], 0.0f);
    EXPECT_EQ(afresh.fe.FuelSHValue[2](1, 1), 0.0f);
    for (Road r : {kRemovalStored, kAddedBackAtOnce}) {
        SCOPED_TRACE(r == kRemovalStored ? "the removal stored" : "added back at once");
        const Result added = road(r);
        EXPECT_EQ(added.fe.FuelSHValue[2](1, 1), 0.0f) << "no rate of the type removed";
        EXPECT_EQ(added.fe.CostPurchKg[2], 0.0f);
        EXPECT_TRUE(added.fe == afresh.fe);
        EXPECT_EQ(added.results, afresh.results);
    }
}

}  // namespace
}  // namespace ovix::test
