/*
 * Checks the warning helpers through a prompter that records each message, and the file helpers
 * against real files in a temporary folder. Each test builds its own fixtures, so the tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/section_text.h"
#include "model/warnings.h"
#include "files/data_file.h"

namespace ovix {
namespace {

TEST(WarningHelpers, TextsTitleAndIcon) {
    // The item goes between the quotes exactly as given: an empty one leaves "" and a padded one
    // keeps its blanks.
    struct C { bool option; const char* item; const char* expected; } cases[] = {
        {false, "specific decommissioning cost",
         "You have to enter following data:\r\rPlease enter \"specific decommissioning cost\"."},
        {true, "calculating decommissioning cost",
         "You have to selecte option for \"calculating decommissioning cost\".\r\rPlease select your option."},
        {false, "", "You have to enter following data:\r\rPlease enter \"\"."},
        {true, "", "You have to selecte option for \"\".\r\rPlease select your option."},
        {false, "  padded  ", "You have to enter following data:\r\rPlease enter \"  padded  \"."},
    };
    for (const auto& c : cases) {
        // A new prompter for each case keeps the count at one; a shared one would hold two
        // messages by the second case.
        test::ScriptedPrompter p;
        if (c.option) WarnMissingOption(p, c.item);
        else WarnMissingData(p, c.item);
        // Stops the test here if nothing was recorded, since the lines below index messages[0].
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.expected);
        EXPECT_EQ(p.messages[0].title, "Warning message");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
    }
}

TEST(FileHelpers, AskTheFileSystemAfreshEachTime) {
    test::TempDir dir;
    const std::string file = dir.file("later.dbf");
    // The same path is asked before and after the write, so an answer remembered from this call
    // would fail the next check.
    EXPECT_FALSE(CheckFileExists(file));
    test::writeBytes(file, "x");
    EXPECT_TRUE(CheckFileExists(file));
    EXPECT_FALSE(CheckFolderExists(file));
    EXPECT_TRUE(CheckFolderExists(dir.path()));
    EXPECT_FALSE(CheckFileExists(dir.path()));
    EXPECT_FALSE(CheckFolderExists(dir.file("none")));
}

TEST(FileHelpers, OptionalSectionFile) {
    test::TempDir dir;
    // Counts the reader's runs, which shows that an absent file returns Missing without the
    // callback being entered.
    int calls = 0;
    auto readOne = [&](SectionReader& in) {
        ++calls;
        return readSection([&] { in.int32(); });
    };
    EXPECT_EQ(ReadOptionalSectionFile(dir.file("absent.dbf"), readOne), FileReadResult::Missing);
    EXPECT_EQ(calls, 0);
    test::writeBytes(dir.file("one.dbf"), " 7 \r\n");
    EXPECT_EQ(ReadOptionalSectionFile(dir.file("one.dbf"), readOne), FileReadResult::Read);
    // An empty file exists, so the result is Failed and not Missing: the callback finds no integer
    // to read.
    test::writeBytes(dir.file("empty.dbf"), "");
    EXPECT_EQ(ReadOptionalSectionFile(dir.file("empty.dbf"), readOne), FileReadResult::Failed);
    EXPECT_EQ(dataBaseFolder("/opt/ovix"), "/opt/ovix/DataBase");
}

}  // namespace
}  // namespace ovix
