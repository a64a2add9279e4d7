// Exit with the O&M screen open and an entry not stored: the screen's own
// question comes before the question about the case, and the case written
// on Yes holds the entry.

#include <memory>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "om_screen_fixture.h"
#include "shell/case_commands.h"

namespace ovix::test {
namespace {

TEST_F(OMScreenTest, ExitAsksTheScreensQuestionFirstAndWritesWhatWasStored) {
    readSample();
    open("mnuOMCH2S");
    ASSERT_NE(model()[Facility::H2S].om.RefurbSpCost, 0.12f);
    auto* refurb = on<QLineEdit>("TxtRefBlockEst");
    QTest::mouseClick(refurb, Qt::LeftButton);
    refurb->selectAll();
    QTest::keyClicks(refurb, "12");
    ASSERT_FALSE(model().stored[Facility::H2S].OMCost);

    TempDir out;
    const std::string path = out.file("exit.cas");
    prompter->queueAnswer(MsgAnswer::Yes);  // store the O&M details
    prompter->queueAnswer(MsgAnswer::Yes);  // store the case
    prompter->queuePath(path);
    menu("mnuExit");

    const std::vector<std::string> texts = prompter->texts();
    ASSERT_GE(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0].rfind("O&M cost details for H2S are not stored", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], kStoreBeforeLeaving);
    EXPECT_TRUE(prompter->allAnswersUsed());

    // 12 typed in the refurbishment box (per cent of the capital cost) is
    // kept as the share 0.12.
    auto written = std::make_unique<CaseModel>();
    ScriptedPrompter sink;
    ReadCaseFile(path, *written, sink);
    EXPECT_TRUE(sink.messages.empty()) << ::testing::PrintToString(sink.texts());
    EXPECT_FLOAT_EQ((*written)[Facility::H2S].om.RefurbSpCost, 0.12f);
}

// Exit answered No and then Cancel leaves the screen with its entry; the
// screen's own way out then asks again, and Yes stores the 13 typed.
TEST_F(OMScreenTest, AfterACancelledExitProceedAsksAgainAndKeepsTheEntry) {
    readSample();
    // A rate typed on the main page: the case holds an entry no file does.
    typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2.75"));
    open("mnuOMCH2S");
    auto* refurb = on<QLineEdit>("TxtRefBlockEst");
    QTest::mouseClick(refurb, Qt::LeftButton);
    refurb->selectAll();
    QTest::keyClicks(refurb, "13");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);      // the O&M details
    prompter->queueAnswer(MsgAnswer::Cancel);  // the case
    menu("mnuExit");
    ASSERT_EQ(prompter->texts().size(), 2u) << ::testing::PrintToString(prompter->texts());
    ASSERT_NE(om(), nullptr);
    EXPECT_EQ(refurb->text(), "13");
    EXPECT_FALSE(model().stored[Facility::H2S].OMCost);

    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNext");
    ASSERT_EQ(prompter->texts().size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->texts()[0].rfind("O&M cost details for H2S are not stored", 0), 0u);
    EXPECT_EQ(currentForm(), kMainPageForm);
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.RefurbSpCost, 0.13f);
    EXPECT_TRUE(model().stored[Facility::H2S].OMCost);
}

}  // namespace
}  // namespace ovix::test
