#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/child_process.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/currency_list.h"
#include "platform/beneath.h"

namespace ovix {
namespace {

class CurrencyListFile : public ::testing::Test {
protected:
    void writeList(const std::string& bytes) { test::writeBytes(currencyListPath(program.path()), bytes); }
    test::TempDir program;
    CurrencyList list;
    test::ScriptedPrompter prompter;
};

// The list a file that fails leaves: USD at 1 only, said once by name, and
// for a rate that is no rate, why, naming its currency.
void expectUsdOnly(const CurrencyList& list, const test::ScriptedPrompter& p, const std::string& what,
                   const std::string& why = {}) {
    EXPECT_EQ(list.CurrencyCount, 1) << what;
    EXPECT_EQ(list.CurrencyNames[1], "USD") << what;
    EXPECT_EQ(list.CurrencyRates[1], Variant::ofNumber(1)) << what;
    ASSERT_EQ(p.messages.size(), 1u) << what;
    const std::string& text = p.messages[0].text;
    if (why.empty()) {
        EXPECT_NE(text.find("\"CurList.dbf\" could not be read completely"), std::string::npos) << what;
    } else {
        EXPECT_EQ(text.find("could not be read completely"), std::string::npos) << what;
        EXPECT_NE(text.find("\"CurList.dbf\" cannot be used"), std::string::npos) << what;
        EXPECT_NE(text.find(why), std::string::npos) << what << "\n" << text;
    }
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Warning) << what;
}

TEST_F(CurrencyListFile, PathUnderTheDataBaseFolder) {
    EXPECT_EQ(currencyListPath(program.path()), program.path() + "/DataBase/CurList.dbf");
}

TEST_F(CurrencyListFile, MissingFileChangesNothing) {
    list.CurrencyCount = 1;
    list.CurrencyNames[1] = "USD";
    EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Missing);
    EXPECT_EQ(list.CurrencyCount, 1);
    EXPECT_EQ(list.CurrencyNames[1], "USD");
}

TEST_F(CurrencyListFile, NoCurrenciesIsAnEmptyList) {
    writeList(" 0 \r\n");
    EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Read);
    EXPECT_EQ(list.CurrencyCount, 0);
}

TEST_F(CurrencyListFile, NamesThenRates) {
    writeList(" 2 \r\nUSD\r\nINR\r\n1\r\n83.5\r\n");
    EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Read);
    EXPECT_EQ(list.CurrencyCount, 2);
    EXPECT_EQ(list.CurrencyNames[1], "USD");
    EXPECT_EQ(list.CurrencyNames[2], "INR");
    EXPECT_EQ(list.CurrencyRates[1], Variant::ofNumber(1));
    EXPECT_EQ(list.CurrencyRates[2], Variant::ofNumber(83.5));
}

// A file that does not read completely is not used at all: half a list
// would offer blank currencies, and an update would write them back.
TEST_F(CurrencyListFile, AFileThatFailsIsNotUsed) {
    struct C { const char* what; std::string bytes; std::string why; } cases[] = {
        {"missing rate line", " 3 \r\nUSD\r\nINR\r\nEUR\r\n1\r\n83.5\r\n", {}},
        {"cut after line 3", " 6 \r\nUSD\r\nINR\r\n", {}},
        {"blank name", " 2 \r\nUSD\r\n   \r\n1\r\n83.5\r\n", {}},
        {"zero rate", " 2 \r\nUSD\r\nINR\r\n1\r\n0\r\n",
         "The exchange rate of INR is 0: a rate must be a number greater than 0."},
        {"negative rate", " 2 \r\nUSD\r\nINR\r\n1\r\n-83.5\r\n",
         "The exchange rate of INR is -83.5: a rate must be a number greater than 0."},
        {"word as rate", " 2 \r\nUSD\r\nINR\r\n1\r\nabc\r\n",
         "The exchange rate of INR is the text abc: a rate must be a number greater than 0."},
        {"data after the end", " 1 \r\nUSD\r\n1\r\nEUR\r\n", {}},
        {"letters as count", "three\r\nUSD\r\n1\r\n", {}},
    };
    for (const C& c : cases) {
        list = CurrencyList{};
        list.CurrencyCount = 2;
        list.CurrencyNames[2] = "INR";
        prompter.clear();
        writeList(c.bytes);
        EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Failed) << c.what;
        expectUsdOnly(list, prompter, c.what, c.why);
    }
}

// A count the list cannot hold is refused before anything is taken, so the
// list never holds a count beyond its names.
TEST_F(CurrencyListFile, CountBeyondTheListIsARefusedRead) {
    list.CurrencyCount = 1;
    list.CurrencyNames[1] = "USD";
    for (const char* count : {" 31 \r\n", "-1 \r\n", " 40000 \r\n"}) {
        std::string bytes = count;
        for (int i = 1; i <= 31; ++i) bytes += "C" + std::to_string(i) + "\r\n";
        writeList(bytes);
        EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Failed) << count;
        EXPECT_EQ(list.CurrencyCount, 1) << count;
        EXPECT_EQ(list.CurrencyNames[1], "USD") << count;
    }
}

TEST_F(CurrencyListFile, ThirtyCurrenciesFit) {
    std::string bytes = " 30 \r\n";
    for (int i = 1; i <= 30; ++i) bytes += "C" + std::to_string(i) + "\r\n";
    for (int i = 1; i <= 30; ++i) bytes += std::to_string(i) + "\r\n";
    writeList(bytes);
    EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Read);
    EXPECT_EQ(list.CurrencyNames[30], "C30");
    EXPECT_EQ(list.CurrencyRates[30], Variant::ofNumber(30));
}

TEST_F(CurrencyListFile, WriteThenRead) {
    std::filesystem::create_directories(dataBaseFolder(program.path()));
    const std::string path = currencyListPath(program.path());
    std::string error;
    ASSERT_TRUE(WriteCurrencyList(program.path(), {"USD", "INR", "EUR"}, {"1", "83.5", "0.92"}, &error)) << error;
    EXPECT_EQ(test::readBytes(path), " 3 \r\nUSD\r\nINR\r\nEUR\r\n1\r\n83.5\r\n0.92\r\n");
    EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Read);
    EXPECT_EQ(list.CurrencyCount, 3);
    EXPECT_EQ(list.CurrencyNames[2], "INR");
    EXPECT_EQ(list.CurrencyRates[3], Variant::ofNumber(0.92));
}

// Every refusal leaves the previous file byte for byte and says why.
TEST_F(CurrencyListFile, WriteRefusesWhatTheFileCannotHold) {
    std::filesystem::create_directories(dataBaseFolder(program.path()));
    const std::string path = currencyListPath(program.path());
    const std::string before = " 1 \r\nUSD\r\n1\r\n";
    test::writeBytes(path, before);
    std::vector<std::string> thirtyOne;
    for (int i = 1; i <= 31; ++i) thirtyOne.push_back("C" + std::to_string(i));
    struct C { std::vector<std::string> names, rates; } cases[] = {
        {thirtyOne, std::vector<std::string>(31, "1")},
        {{"USD", "INR"}, {"1"}},
        {{"Rupee, Indian"}, {"83.5"}},
        {{"Say \"hi\""}, {"1"}},
        {{"Two\rlines"}, {"1"}},
        {{"Yen \xE5\x86\x86"}, {"150"}},
        {{"USD"}, {"1,5"}},
        {{"USD", ""}, {"1", "2"}},
        {{"USD", "  "}, {"1", "2"}},
        {{"USD", "INR"}, {"1", "0"}},
        {{"USD", "INR"}, {"1", "-83.5"}},
        {{"USD", "INR"}, {"1", "abc"}},
        {{"USD", "INR"}, {"1", ""}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteCurrencyList(program.path(), c.names, c.rates, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(test::readBytes(path), before);
    }
}

// A write that fails names the file and the reason, whatever the reason
// (the system words a full disk or the file-size limit without a name),
// and leaves what stood there as it was, with no temporary file beside it.
// Each row runs in a child process, under its file-size limit where it has
// one: with SIGXFSZ at its default, a write beyond it would end a process
// that did not guard against it.
TEST_F(CurrencyListFile, AFailedWriteNamesTheFileAndTheReason) {
    const std::string earlier = " 1 \r\nUSD\r\n1\r\n";
    // A full list, more than 1 KiB as written.
    std::vector<std::string> names, rates;
    for (int i = 1; i <= 30; ++i) {
        names.push_back("Currency number " + std::to_string(i) + " of the full list");
        rates.push_back(std::to_string(i) + ".25");
    }
    struct C {
        const char* what;
        std::string folder;  // the program folder
        std::function<void(const std::string& path)> arrange;
        rlim_t fileSizeLimit;  // 0: none
        std::string why;
        std::function<bool(const std::string& path)> asItWas;
    };
    const auto earlierKept = [&](const std::string& path) { return test::readBytes(path) == earlier; };
    const C cases[] = {
        {"a missing program folder", program.file("no/such/folder"), [](const std::string&) {}, 0,
         "No such file or directory", [](const std::string& path) { return !std::filesystem::exists(path); }},
        {"a file-size limit of 1 KiB", program.path(),
         [&](const std::string& path) { test::writeBytes(path, earlier); }, 1024, "File too large", earlierKept},
        {"a folder in its place", program.path(),
         [&](const std::string& path) {
             std::filesystem::create_directories(path);
             test::writeBytes(path + "/inside.txt", earlier);
         },
         0, "\"CurList.dbf\" is not a regular file.",
         [&](const std::string& path) { return test::readBytes(path + "/inside.txt") == earlier; }},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = currencyListPath(c.folder);
        EXPECT_EQ(path, c.folder + "/DataBase/CurList.dbf");
        std::filesystem::remove_all(path);
        c.arrange(path);
        const test::ChildEnd end = test::inChild([&] {
            if (c.fileSizeLimit != 0) test::limitFileSize(c.fileSizeLimit);
            std::string error;
            if (WriteCurrencyList(c.folder, names, rates, &error)) return 1;
            if (error == path + "\r" + c.why) return 0;
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 2;
        });
        EXPECT_TRUE(end.succeeded()) << end << " (1: written; 2: not said as expected)";
        EXPECT_TRUE(c.asItWas(path));
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(program.path()))
        EXPECT_FALSE(fs::isTemporaryName(e.path().filename().string())) << e.path();
}

// The list's writer puts no blank after a rate, so a list whose last rate
// lacks its line end reads; but a cut inside that rate ("1.4" to "1." or
// "1") reads the same, so such a list is taken with a warning naming its
// last currency and the rate read. A line end (CR alone included) or a
// blank after the last rate shows it whole: no word. A rate, name or count
// cut short anywhere else is still a list not read.
TEST_F(CurrencyListFile, ALastRateWithoutItsLineEndReadsAndIsNamed) {
    const std::string shipped = test::readBytes(std::string(OVIX_SOURCE_DIR) + "/data/DataBase/CurList.dbf");
    ASSERT_TRUE(shipped.ends_with("\r\n1.4\r\n"));
    const auto cut = [&](std::size_t bytes) { return shipped.substr(0, shipped.size() - bytes); };
    struct C {
        const char* what;
        std::string bytes;
        int count;  // 0: the read fails
        std::string lastName;
        double lastRate;
        std::string named;  // the rate the warning gives; empty: no message
    } cases[] = {
        {"the shipped list without its final CR LF", cut(2), 8, "CAD", 1.4, "1.4"},
        {"the shipped list cut to \"1.\"", cut(3), 8, "CAD", 1, "1"},
        {"the shipped list cut to \"1\"", cut(4), 8, "CAD", 1, "1"},
        {"without its final LF", cut(1), 8, "CAD", 1.4, {}},
        {"blanks after the last rate", " 2 \r\nUSD\r\nINR\r\n1\r\n83.5  ", 2, "INR", 83.5, {}},
        {"the last rate missing", " 2 \r\nUSD\r\nINR\r\n1\r\n", 0, {}, 0, {}},
        {"an earlier rate cut", " 2 \r\nUSD\r\nINR\r\n1", 0, {}, 0, {}},
        {"a name cut", " 2 \r\nUSD\r\nIN", 0, {}, 0, {}},
        {"the last rate cut in its exponent", " 2 \r\nUSD\r\nINR\r\n1\r\n8.35E", 0, {}, 0, {}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        list = CurrencyList{};
        prompter.clear();
        writeList(c.bytes);
        if (c.count == 0) {
            EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Failed);
            EXPECT_EQ(list.CurrencyCount, 1);
            continue;
        }
        EXPECT_EQ(ReadCurrencyList(list, program.path(), prompter), FileReadResult::Read);
        EXPECT_EQ(list.CurrencyCount, c.count);
        EXPECT_EQ(list.CurrencyNames[c.count], c.lastName);
        EXPECT_EQ(list.CurrencyRates[c.count], Variant::ofNumber(c.lastRate));
        if (c.named.empty()) {
            EXPECT_TRUE(prompter.messages.empty()) << ::testing::PrintToString(prompter.texts());
            continue;
        }
        ASSERT_EQ(prompter.messages.size(), 1u) << ::testing::PrintToString(prompter.texts());
        EXPECT_EQ(prompter.messages[0].text,
                  "The currency list \"CurList.dbf\" ends without a line end after its last exchange rate:\r" +
                      currencyListPath(program.path()) + "\r\rIts last currency, CAD, is read at " + c.named +
                      ". If the file was cut short, this rate may have lost figures at its end: the file cannot "
                      "tell.\r\rCheck the rate of CAD before you use it. \"Update Currency Database\" writes the "
                      "list as it is shown.");
        EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(prompter.messages[0].title, "Warning message");
    }
}

// "Update Currency Database" over a file the list shown does not hold
// whole: the file's currencies stay, in their order, each the list's own
// where the list has it, then the list's new ones; what of the file cannot
// be written back is named, with why.
TEST_F(CurrencyListFile, AnUpdateKeepsWhatTheFileHoldsAndNamesWhatItCannot) {
    // The shipped list with a rate of 0 for GBP.
    const std::string gbpAt0 = " 8 \r\nUSD\r\nEUR\r\nGBP\r\nJPY\r\nCNY\r\nINR\r\nKRW\r\nCAD\r\n"
                               "1\r\n0.9\r\n0\r\n150\r\n7.2\r\n85\r\n1400\r\n1.4\r\n";
    using V = std::vector<std::string>;
    const V sound{"EUR", "JPY", "CNY", "INR", "KRW", "CAD"};
    struct C {
        const char* what;
        std::optional<std::string> file;  // nothing: no file
        V names, rates;                   // the list shown
        V writtenNames, writtenRates, kept, lost;
    } cases[] = {
        {"a rate of 0, USD shown", gbpAt0, {"USD"}, {"1"},
         {"USD", "EUR", "JPY", "CNY", "INR", "KRW", "CAD"}, {"1", "0.9", "150", "7.2", "85", "1400", "1.4"}, sound,
         {"GBP: its rate, 0, is no rate."}},
        {"a rate of 0, GBP given again", gbpAt0, {"USD", "GBP", "CHF"}, {"1", "0.8", "0.95"},
         {"USD", "EUR", "GBP", "JPY", "CNY", "INR", "KRW", "CAD", "CHF"},
         {"1", "0.9", "0.8", "150", "7.2", "85", "1400", "1.4", "0.95"}, sound, {}},
        {"a list read whole", " 3 \r\nUSD\r\nINR\r\nJPY\r\n1\r\n83.5\r\n150\r\n", {"USD", "INR", "JPY", "EUR"},
         {"1", "75", "150", "0.9"}, {"USD", "INR", "JPY", "EUR"}, {"1", "75", "150", "0.9"}, {}, {}},
        {"cut in the rates", " 4 \r\nUSD\r\nEUR\r\nJPY\r\nCAD\r\n1\r\n0.9\r\n15", {"USD"}, {"1"}, {"USD", "EUR"},
         {"1", "0.9"}, {"EUR"}, {"JPY: its rate could not be read.", "CAD: its rate could not be read."}},
        {"cut in the names", " 4 \r\nUSD\r\nEUR\r\nJP", {"USD"}, {"1"}, {"USD"}, {"1"}, {},
         {"EUR: its rate could not be read.", "2 more currencies of the 4 it counts: the names could not be read."}},
        {"no count", "three\r\nUSD\r\n1\r\n", {"USD"}, {"1"}, {"USD"}, {"1"}, {},
         {"Whatever the file holds: its first line is no count of 0 to 30 currencies."}},
        {"blank lines only", "\r\n \r\n", {"USD"}, {"1"}, {"USD"}, {"1"}, {}, {}},
        {"no file", std::nullopt, {"USD", "GBP"}, {"1", "0.8"}, {"USD", "GBP"}, {"1", "0.8"}, {}, {}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(currencyListPath(program.path()));
        if (c.file) writeList(*c.file);
        const CurrencyListUpdate plan = PlanCurrencyListUpdate(program.path(), c.names, c.rates);
        EXPECT_EQ(plan.names, c.writtenNames);
        EXPECT_EQ(plan.rateTexts, c.writtenRates);
        EXPECT_EQ(plan.kept, c.kept);
        EXPECT_EQ(plan.lost, c.lost);
    }
}

TEST(CurrencyRate, OnlyNumbersAboveZeroAreRates) {
    struct C { Variant v; std::optional<double> rate; } cases[] = {
        {Variant::ofNumber(83.5), 83.5},
        {Variant::ofText("0.92"), 0.92},
        {Variant::ofNumber(0), std::nullopt},
        {Variant::ofNumber(-2), std::nullopt},
        {Variant::ofText("abc"), std::nullopt},
        {Variant::ofText("12 rupees"), std::nullopt},
        {Variant{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(currencyRateValue(c.v), c.rate) << c.v.toText();
}

}  // namespace
}  // namespace ovix
