// "Go Back" and "Start-Up screen" ask, as Exit does, whether to store a case
// holding entries not yet written to a case file: Yes stores it and goes
// back, No goes back, Cancel stays on the main window; with everything
// stored nothing is asked. A detail screen's own question comes first.

#include <filesystem>
#include <memory>

#include <QLineEdit>

#include "common/temp_dir.h"
#include "files/case_file.h"
#include "shell/case_commands.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

enum class Way { GoBack, StartUpEntry, StartUpEntryFromDetailScreen };
enum class Reply { Yes, No, Cancel, NothingToAsk };

struct Case {
    const char* name;
    Way way;
    Reply reply;
};

const Case kCases[] = {
    {"GoBackYes", Way::GoBack, Reply::Yes},
    {"GoBackNo", Way::GoBack, Reply::No},
    {"GoBackCancel", Way::GoBack, Reply::Cancel},
    {"GoBackNothingUnstored", Way::GoBack, Reply::NothingToAsk},
    {"StartUpScreenYes", Way::StartUpEntry, Reply::Yes},
    {"StartUpScreenNo", Way::StartUpEntry, Reply::No},
    {"StartUpScreenCancel", Way::StartUpEntry, Reply::Cancel},
    {"StartUpScreenNothingUnstored", Way::StartUpEntry, Reply::NothingToAsk},
    {"StartUpScreenFromOMYes", Way::StartUpEntryFromDetailScreen, Reply::Yes},
    {"StartUpScreenFromOMNo", Way::StartUpEntryFromDetailScreen, Reply::No},
    {"StartUpScreenFromOMCancel", Way::StartUpEntryFromDetailScreen, Reply::Cancel},
};

class GoingBack : public DetailScreenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GoingBack, AsksLikeExitWhenTheCaseHoldsUnstoredEntries) {
    const Case& c = GetParam();
    readSample();
    const float discRate = model().gen.DiscRate;
    ASSERT_NE(discRate, 0.075f);
    const bool detail = c.way == Way::StartUpEntryFromDetailScreen;
    if (c.reply != Reply::NothingToAsk) {
        // A new discount rate typed on the main page, not yet in a file.
        typeInto(QStringLiteral("TxtRealDiscR"), QStringLiteral("7.5"));
    }
    if (detail) {
        // And a refurbishment share typed on the storage's O&M screen.
        menu("mnuOMCH2S");
        auto* refurb = on<QLineEdit>("TxtRefBlockEst");
        QTest::mouseClick(refurb, Qt::LeftButton);
        refurb->selectAll();
        QTest::keyClicks(refurb, "12");
        ASSERT_FALSE(model().stored[Facility::H2S].OMCost);
    }
    clearRecords();
    const std::string formBefore = currentForm();

    TempDir out;
    const std::string path = out.file("back.cas");
    if (detail) prompter->queueAnswer(MsgAnswer::Yes);  // the O&M screen's own question
    switch (c.reply) {
        case Reply::Yes:
            prompter->queueAnswer(MsgAnswer::Yes);
            prompter->queuePath(path);
            break;
        case Reply::No: prompter->queueAnswer(MsgAnswer::No); break;
        case Reply::Cancel: prompter->queueAnswer(MsgAnswer::Cancel); break;
        case Reply::NothingToAsk: break;
    }
    if (c.way == Way::GoBack)
        press("CmdGoPrevious");
    else
        menu("mnuStarScreen");
    settle();

    std::vector<std::string> expected;
    if (detail) expected.push_back("O&M cost details for H2S are not stored");
    if (c.reply != Reply::NothingToAsk) expected.push_back(kStoreBeforeLeaving);
    std::vector<std::string> asked = prompter->texts();
    ASSERT_EQ(asked.size(), expected.size()) << ::testing::PrintToString(asked);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(asked[i].rfind(expected[i], 0), 0u) << asked[i];
    EXPECT_TRUE(prompter->allAnswersUsed());

    if (c.reply == Reply::Cancel) {
        // The main window stays with the screen and what was typed.
        ASSERT_NE(mdi(), nullptr);
        EXPECT_EQ(splash(), nullptr);
        EXPECT_EQ(currentForm(), formBefore);
        EXPECT_EQ(state().ReturnToStart, 0);
        if (detail) {
            EXPECT_TRUE(CaseHasUnstoredEntries(model(), state()));
        } else {
            // The typed rate stays in its box, not yet taken into the case.
            EXPECT_EQ(find<QLineEdit>(QStringLiteral("TxtRealDiscR"))->text(), QStringLiteral("7.5"));
            EXPECT_FLOAT_EQ(model().gen.DiscRate, discRate);
        }
        return;
    }
    EXPECT_EQ(mdi(), nullptr);
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(state().ReturnToStart, -1);
    EXPECT_EQ(std::filesystem::exists(path), c.reply == Reply::Yes);
    if (c.reply == Reply::Yes) {
        auto written = std::make_unique<CaseModel>();
        ScriptedPrompter sink;
        ReadCaseFile(path, *written, sink);
        EXPECT_FLOAT_EQ(written->gen.DiscRate, 0.075f);
        if (detail) {
            EXPECT_FLOAT_EQ((*written)[Facility::H2S].om.RefurbSpCost, 0.12f);
        }
    }
}

// Leaving takes nothing of the page into the case unless the user stores
// it: rates typed into the boxes that a store would warn of (an inflation
// rate above the discount rate) bring no warning on the way out, only the
// store question, and after No the case in memory and the files are as
// they were.
class LeavingTheMainPage : public DetailScreenTest {};

TEST_F(LeavingTheMainPage, NoTakesNothingOfThePageAndWarnsOfNoRate) {
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "Start-Up screen" : "Go Back");
        start(ShellSetup{});
        clearRecords();
        readSample();
        const std::string sample = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas";
        const std::string sampleBytes = readBytes(sample);
        const auto folderBefore = snapshot(program.path());
        const std::string caseBefore = WriteCaseBytes(model());
        typeInto(QStringLiteral("TxtRealDiscR"), QStringLiteral("1"));
        typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2"));
        clearRecords();
        prompter->queueAnswer(MsgAnswer::No);
        if (byMenu)
            menu("mnuStarScreen");
        else
            press("CmdGoPrevious");
        settle();
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{kStoreBeforeLeaving});
        EXPECT_TRUE(prompter->allAnswersUsed());
        EXPECT_EQ(WriteCaseBytes(model()), caseBefore);
        EXPECT_NE(splash(), nullptr);
        EXPECT_EQ(snapshot(program.path()), folderBefore);
        EXPECT_EQ(readBytes(sample), sampleBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(GoBackAndStartUpScreen, GoingBack, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ovix::test
