// Every detail screen's store gives the section it stores: the "not read"
// mark a failed case read left on it goes, and that section's alone. The
// screens are opened by their menu entries on the sample case read from
// its file, as a user reaches them.

#include <string>

#include <QPushButton>

#include "detail_screen_fixture.h"
#include "model/section_marks.h"

namespace ovix::test {
namespace {

using StoreRoadsTest = DetailScreenTest;

TEST_F(StoreRoadsTest, EachScreensStoreGivesItsOwnSection) {
    using S = CaseSection;
    readSample();
    for (const StoreRoad& r : kStoreRoads) {
        SCOPED_TRACE(r.open);
        // Every section of every facility marked, as a read that stopped at
        // the general cost would leave them.
        for (Facility f : kAllFacilities)
            for (S s : kCaseSectionsInFileOrder) model().notRead.mark(f, s);
        openRoad(r);
        prompter->clear();
        press(r.store);
        EXPECT_FALSE(model().notRead.marked(r.f, r.section));
        // Nothing else is given by it.
        for (Facility f : kAllFacilities)
            for (S s : kCaseSectionsInFileOrder) {
                const bool given = (f == r.f || isCaseWide(s)) && s == r.section;
                const bool schedule = r.section == S::Chronology && s == S::TimeSch;
                if (!given && !schedule) {
                    EXPECT_TRUE(model().notRead.marked(f, s)) << tag(f) << " " << int(s);
                }
            }
    }
}

}  // namespace
}  // namespace ovix::test
