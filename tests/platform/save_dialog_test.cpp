/*
 * Checks how a save path gets its default extension and when replacing a file needs the user's
 * consent. A scripted prompter takes the place of the dialogs: paths and answers are queued before
 * each call, and the messages it records are checked after it. The existing file is a real one in
 * a temporary folder.
 */
#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "platform/qt/save_dialog.h"

namespace ovix {
namespace {

TEST(SaveDialog, ANameWithoutExtensionGetsTheKindsOwn) {
    // A dot counts as an extension only within the last path component and past its first
    // character, so "/c.d/walk1" and ".hidden" both gain ".cas".
    struct C { const char* typed; const char* kept; } cases[] = {
        {"/c/walk1", "/c/walk1.cas"},
        {"/c/walk1.cas", "/c/walk1.cas"},
        {"/c/walk1.txt", "/c/walk1.txt"},
        {"/c.d/walk1", "/c.d/walk1.cas"},
        {"/c/.hidden", "/c/.hidden.cas"},
    };
    for (const C& c : cases) EXPECT_EQ(withDefaultExtension(c.typed, ".cas"), c.kept) << c.typed;
}

// The dialog asked about the name typed; the name with the extension added
// is asked about before an existing file of that name is replaced.
TEST(SaveDialog, AnExistingFileOfTheNameMadeIsAskedAbout) {
    test::TempDir dir;
    test::writeBytes(dir.file("report.pdf"), "old");
    FileDialogRequest request;
    request.overwritePrompt = true;
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        test::ScriptedPrompter p;
        p.queuePath(dir.file("report"));
        p.queueAnswer(answer);
        const auto path = askSaveFileName(p, request, ".pdf");
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, "report.pdf already exists.\rDo you want to replace it?");
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) EXPECT_EQ(path, dir.file("report.pdf"));
        else EXPECT_FALSE(path);
    }
    // No answer is queued here, as neither a free name nor a cancelled dialog raises a question.
    test::ScriptedPrompter quiet;
    quiet.queuePath(dir.file("new"));
    EXPECT_EQ(askSaveFileName(quiet, request, ".pdf"), dir.file("new.pdf"));
    quiet.queuePath(std::nullopt);
    EXPECT_FALSE(askSaveFileName(quiet, request, ".pdf"));
    EXPECT_TRUE(quiet.messages.empty());
}

}  // namespace
}  // namespace ovix
