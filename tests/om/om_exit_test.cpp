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

}  // namespace
}  // namespace ovix::test
