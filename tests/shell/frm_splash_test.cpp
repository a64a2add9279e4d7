#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "shell_fixture.h"

namespace ovix::test {
namespace {

const std::string kThree = " 3 \r\nUSD\r\nINR\r\nJPY\r\n1\r\n83.5\r\n150\r\n";

class CurrencyTest : public ShellTest {
protected:
    void SetUp() override {}  // each test writes its list first

    void startWithList(const std::string& bytes) {
        writeBytes(currencyListPath(program.path()), bytes);
        start({});
        clearRecords();
    }
    QStringList rows(QListWidget* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    QListWidget* names() const { return splash()->currencyList(); }
    QListWidget* rates() const { return splash()->rateList(); }
    QLineEdit* rateBox() const { return splash()->rateBox(); }
    QString shownCurrency() const { return splash()->findChild<QLabel*>("lblCur")->text(); }
    void typeRate(const QString& text) {
        rateBox()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(rateBox(), Qt::Key_Backspace);
        else
            QTest::keyClicks(rateBox(), text);
        QTest::keyClick(rateBox(), Qt::Key_Return);
    }
    std::string listFile() const { return readBytes(currencyListPath(program.path())); }
    const CurrencyList& currency() { return model().currency; }
};

TEST_F(CurrencyTest, ListedCurrencyInForceIsSelectedAndAppliedAtLoad) {
    startWithList(kThree);
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "INR", "JPY", "ADD NEW Currency"}));
    EXPECT_EQ(rows(rates()), (QStringList{"1", "83.5", "150"}));
    EXPECT_EQ(names()->currentRow(), 1);
    EXPECT_EQ(rateBox()->text(), "1");
    EXPECT_EQ(shownCurrency(), "USD");
    EXPECT_TRUE(currency().CurrencyChosen);
    EXPECT_TRUE(prompter->messages.empty());

    names()->setCurrentRow(2);
    EXPECT_EQ(currency().SelectedCurrency, "INR");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 83.5);
    EXPECT_EQ(rateBox()->text(), "83.5");
    EXPECT_EQ(shownCurrency(), "INR");
    EXPECT_EQ(rates()->currentRow(), 1);
}

TEST_F(CurrencyTest, WithoutTheCurrencyInForceNothingIsApplied) {
    startWithList(" 1 \r\nEUR\r\n0.9\r\n");
    EXPECT_EQ(names()->currentRow(), -1);
    EXPECT_EQ(rateBox()->text(), "1");
    EXPECT_EQ(shownCurrency(), "Cur");
    EXPECT_EQ(currency().SelectedCurrency, "USD");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 1.0);
}

TEST_F(CurrencyTest, NewCurrencyIsAppliedAndReachesTheFileOnlyThroughTheUpdate) {
    startWithList(kThree);
    prompter->queueInput("EUR");
    prompter->queueInput("0.9");
    names()->setCurrentRow(4);  // "ADD NEW Currency"
    ASSERT_EQ(prompter->inputsShown.size(), 2u);
    EXPECT_EQ(prompter->inputsShown[0].prompt, "Enter New Currency");
    EXPECT_EQ(prompter->inputsShown[0].title, "OVIX");
    EXPECT_NE(prompter->inputsShown[1].prompt.find("EUR"), std::string::npos) << "names the new currency";
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "INR", "JPY", "EUR", "ADD NEW Currency"}));
    EXPECT_EQ(names()->currentRow(), 4);
    EXPECT_EQ(shownCurrency(), "EUR");
    EXPECT_EQ(rateBox()->text(), "0.9");
    EXPECT_EQ(currency().SelectedCurrency, "EUR");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 0.9);
    EXPECT_TRUE(currency().CurrencyChosen);
    EXPECT_EQ(listFile(), kThree);

    // Declining to overwrite leaves the file as it was.
    auto* update = splash()->findChild<QPushButton*>("CmdUpCurList");
    prompter->queueAnswer(MsgAnswer::No);
    update->click();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Data file already exists.\r\nDo you want to overwrite?");
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(listFile(), kThree);

    prompter->queueAnswer(MsgAnswer::Yes);
    update->click();
    // Count line with its sign place and trailing blank, the names, the rates.
    EXPECT_EQ(listFile(), " 4 \r\nUSD\r\nINR\r\nJPY\r\nEUR\r\n1\r\n83.5\r\n150\r\n0.9\r\n");
    EXPECT_EQ(prompter->messages.size(), 2u) << "success is not announced";
}

TEST_F(CurrencyTest, UpdateWritesANewListWithoutAsking) {
    start({});  // no list file, no DataBase folder yet
    clearRecords();
    prompter->queueInput("GBP");
    prompter->queueInput("0.8");
    names()->setCurrentRow(1);
    splash()->findChild<QPushButton*>("CmdUpCurList")->click();
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(listFile(), " 1 \r\nGBP\r\n0.8\r\n");
}

TEST_F(CurrencyTest, TypedRateIsTheSelectedCurrencysRate) {
    startWithList(kThree);
    names()->setCurrentRow(2);
    typeRate("75");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 75.0);
    EXPECT_EQ(currency().SelectedCurrency, "INR");
    EXPECT_EQ(rows(rates()), (QStringList{"1", "75", "150"}));
    EXPECT_TRUE(prompter->messages.empty());

    // Another currency and back: the typed rate stays with INR.
    names()->setCurrentRow(3);
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 150.0);
    names()->setCurrentRow(2);
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 75.0);

    prompter->queueAnswer(MsgAnswer::Yes);
    splash()->findChild<QPushButton*>("CmdUpCurList")->click();
    EXPECT_EQ(listFile(), " 3 \r\nUSD\r\nINR\r\nJPY\r\n1\r\n75\r\n150\r\n");
}

TEST_F(CurrencyTest, ZeroNegativeOrTextRateIsRefusedWhereverItComesFrom) {
    for (const char* bad : {"0", "-2", "abc", "", "1e999"}) {
        SCOPED_TRACE(bad);
        // Typed into the rate box: a text with no number a double holds is
        // refused by the rule of every typed number, the others as rates.
        const bool noNumber = std::string(bad) == "abc" || std::string(bad) == "1e999";
        startWithList(kThree);
        names()->setCurrentRow(2);
        clearRecords();
        typeRate(bad);
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, noNumber ? "Invalid entry" : "Invalid parameters entered");
        EXPECT_DOUBLE_EQ(currency().ExchangeRate, 83.5);
        EXPECT_EQ(rateBox()->text(), "83.5");
        EXPECT_EQ(rows(rates()), (QStringList{"1", "83.5", "150"}));

        // Given for a new currency: it is not added.
        clearRecords();
        prompter->queueInput("EUR");
        prompter->queueInput(bad);
        names()->setCurrentRow(4);
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, "Invalid parameters entered");
        EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "INR", "JPY", "ADD NEW Currency"}));
        EXPECT_EQ(currency().CurrencyCount, 3);
        EXPECT_EQ(names()->currentRow(), 2);
        EXPECT_EQ(shownCurrency(), "INR");
        EXPECT_EQ(currency().SelectedCurrency, "INR");
        EXPECT_DOUBLE_EQ(currency().ExchangeRate, 83.5);

        // Read from the list file: the file is not used, the list holds
        // the dollar alone.
        writeBytes(currencyListPath(program.path()),
                   " 2 \r\nUSD\r\nXYZ\r\n1\r\n" + std::string(*bad ? bad : "\"\"") + "\r\n");
        start({});
        ASSERT_GE(prompter->messages.size(), 1u);
        // A rate read whole is said to be no rate, naming its currency; a
        // figure beyond what the file's numbers hold is a damaged field.
        const std::string said = noNumber && std::string(bad) == "1e999"
                                     ? "\"CurList.dbf\" could not be read completely"
                                     : "The exchange rate of XYZ is ";
        EXPECT_NE(prompter->messages[0].text.find(said), std::string::npos) << prompter->messages[0].text;
        EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "ADD NEW Currency"}));
        EXPECT_EQ(names()->currentRow(), 1);
        EXPECT_EQ(currency().SelectedCurrency, "USD");
        EXPECT_DOUBLE_EQ(currency().ExchangeRate, 1.0);
        EXPECT_EQ(rateBox()->text(), "1");
    }
}

// A typed rate must be a number as a whole, as every typed number must:
// "90abc" is refused and the rate in force kept; "90" is taken and the list
// holds it.
TEST_F(CurrencyTest, TypedRateMustBeANumberAsAWhole) {
    startWithList(kThree);
    names()->setCurrentRow(2);
    clearRecords();
    const double kept = currency().ExchangeRate;
    typeRate("90abc");
    EXPECT_EQ(prompter->messages.size(), 1u);
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, kept);
    prompter->clear();
    typeRate("90");
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 90.0);
    EXPECT_EQ(rateBox()->text(), "90");
    EXPECT_EQ(rows(rates()), (QStringList{"1", "90", "150"}));
}

// A list whose rate of the dollar is 0 is not used: the dollar at 1 is the
// list, said before the locale notice.
TEST_F(CurrencyTest, RefusedRateOfTheCurrencyInForceAtLoadKeepsTheDollar) {
    writeBytes(currencyListPath(program.path()), " 2 \r\nUSD\r\nINR\r\n0\r\n83.5\r\n");
    start({});
    ASSERT_GE(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].title, "Warning message") << "the load comes before the notice";
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "ADD NEW Currency"}));
    EXPECT_EQ(currency().SelectedCurrency, "USD");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 1.0);
}

TEST_F(CurrencyTest, NoCurrencyChosenIsWarnedAndTheOneInForceStays) {
    startWithList(kThree);
    names()->setCurrentRow(2);
    clearRecords();
    prompter->queueInput("");  // no name for a new currency
    names()->setCurrentRow(4);
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{"You have to selecte option for \"currency\".\r\rPlease select your option."}));
    EXPECT_FALSE(currency().CurrencyChosen);
    EXPECT_EQ(currency().SelectedCurrency, "INR");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 83.5);
    EXPECT_EQ(shownCurrency(), "");

    // Clicking the row again asks again.
    prompter->queueInput("");
    QTest::mouseClick(names()->viewport(), Qt::LeftButton, {}, names()->visualItemRect(names()->item(4)).center());
    EXPECT_EQ(prompter->inputsShown.size(), 2u);

    // A rate typed with no currency selected has no currency to go to.
    clearRecords();
    typeRate("5");
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{"You have to selecte option for \"currency\".\r\rPlease select your option."}));
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 83.5);
}

TEST_F(CurrencyTest, NamesTheListFileCannotHoldAreRefused) {
    startWithList(kThree);
    for (const char* name : {"EU,R", "E\"R"}) {
        clearRecords();
        prompter->queueInput(name);
        names()->setCurrentRow(1);
        names()->setCurrentRow(4);
        EXPECT_EQ(prompter->inputsShown.size(), 1u) << "no rate asked for";
        EXPECT_EQ(currency().CurrencyCount, 3);
        EXPECT_EQ(names()->currentRow(), 1);
    }
}

TEST_F(CurrencyTest, ThirtyCurrenciesAreTheMost) {
    std::string bytes = " 30 \r\n";
    for (int i = 1; i <= 30; ++i) bytes += "C" + std::to_string(i) + "\r\n";
    for (int i = 1; i <= 30; ++i) bytes += std::to_string(i) + "\r\n";
    startWithList(bytes);
    names()->setCurrentRow(31);
    EXPECT_TRUE(prompter->inputsShown.empty());
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(currency().CurrencyCount, 30);
}

TEST_F(CurrencyTest, ComingBackFromTheMainWindowReadsTheListAgain) {
    startWithList(kThree);
    prompter->queueInput("EUR");
    prompter->queueInput("0.9");
    names()->setCurrentRow(4);
    click("cmdNewCase");
    menu("mnuStarScreen");
    // EUR was never written: it is gone from the list, yet stays in force.
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "INR", "JPY", "ADD NEW Currency"}));
    EXPECT_EQ(names()->currentRow(), -1);
    EXPECT_EQ(currency().SelectedCurrency, "EUR");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 0.9);
}

// The shipped list.
std::string shippedList() { return readBytes(std::string(OVIX_SOURCE_DIR) + "/data/DataBase/CurList.dbf"); }

// A list with a rate of 0 for GBP is not used at the start (USD alone is
// shown), and "Update Currency Database" does not write the other six
// away: it asks first, naming what it cannot write back, No (the default)
// writing nothing; Yes keeps the six sound currencies of the file, in
// their order, drops GBP, and the list shows what the file now holds.
TEST_F(CurrencyTest, AnUpdateAfterARateOf0KeepsTheSoundCurrencies) {
    std::string bytes = shippedList();
    const std::size_t gbp = bytes.find("\r\n0.8\r\n");
    ASSERT_NE(gbp, std::string::npos);
    bytes.replace(gbp, 7, "\r\n0\r\n");
    writeBytes(currencyListPath(program.path()), bytes);
    start({});
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_NE(prompter->messages[0].text.find("The exchange rate of GBP is 0"), std::string::npos);
    clearRecords();
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "ADD NEW Currency"}));

    const std::string question =
        "The currency list \"CurList.dbf\" holds what this list cannot write back:\r\r"
        "GBP: its rate, 0, is no rate.\r\r"
        "Writing the list replaces the file without it (the file's other currencies are kept).\r\r"
        "Do you want to write the list all the same?";
    auto* update = splash()->findChild<QPushButton*>("CmdUpCurList");
    prompter->queueAnswer(MsgAnswer::Yes);  // "Data file already exists."
    prompter->queueAnswer(MsgAnswer::No);
    update->click();
    ASSERT_EQ(prompter->messages.size(), 2u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[1].text, question);
    EXPECT_EQ(prompter->messages[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter->messages[1].defaultButton, MsgAnswer::No);
    EXPECT_EQ(prompter->messages[1].icon, MsgIcon::Warning);
    EXPECT_EQ(listFile(), bytes);

    clearRecords();
    prompter->queueAnswer(MsgAnswer::Yes);
    prompter->queueAnswer(MsgAnswer::Yes);
    update->click();
    EXPECT_EQ(listFile(), " 7 \r\nUSD\r\nEUR\r\nJPY\r\nCNY\r\nINR\r\nKRW\r\nCAD\r\n"
                          "1\r\n0.9\r\n150\r\n7.2\r\n85\r\n1400\r\n1.4\r\n");
    ASSERT_EQ(prompter->messages.size(), 3u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[2].text,
              "The currency list was written. It keeps the file's EUR, JPY, CNY, INR, KRW and CAD, which this "
              "list did not show.");
    EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "EUR", "JPY", "CNY", "INR", "KRW", "CAD",
                                          "ADD NEW Currency"}));
    EXPECT_EQ(rows(rates()), (QStringList{"1", "0.9", "150", "7.2", "85", "1400", "1.4"}));
    EXPECT_EQ(names()->currentRow(), 1);
    EXPECT_EQ(shownCurrency(), "USD");
    EXPECT_EQ(currency().SelectedCurrency, "USD");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 1.0);
    names()->setCurrentRow(3);
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 150.0);
}

// GBP given again before the update: the whole list is written back, with
// its new rate, and nothing is asked beyond the overwrite.
TEST_F(CurrencyTest, ARefusedCurrencyGivenAgainMendsTheList) {
    std::string bytes = shippedList();
    bytes.replace(bytes.find("\r\n0.8\r\n"), 7, "\r\n0\r\n");
    writeBytes(currencyListPath(program.path()), bytes);
    start({});
    clearRecords();
    prompter->queueInput("GBP");
    prompter->queueInput("0.85");
    names()->setCurrentRow(2);  // "ADD NEW Currency"
    prompter->queueAnswer(MsgAnswer::Yes);
    splash()->findChild<QPushButton*>("CmdUpCurList")->click();
    std::string mended = shippedList();
    mended.replace(mended.find("\r\n0.8\r\n"), 7, "\r\n0.85\r\n");
    EXPECT_EQ(listFile(), mended);
    EXPECT_EQ(names()->currentRow(), 3);
    EXPECT_EQ(currency().SelectedCurrency, "GBP");
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 0.85);
}

// The shipped list without its final CR LF, or cut inside its last rate
// ("1.4" to "1." or "1"), lists all 8 currencies with CAD's rate as read,
// and says at once that CAD's rate may be cut, naming it: the bytes cannot
// tell the two apart. An update then writes the list whole, as shown.
TEST_F(CurrencyTest, AListEndingInsideOrAfterItsLastRateReadsAndNamesIt) {
    const std::string whole = shippedList();
    ASSERT_TRUE(whole.ends_with("\r\nCAD\r\n1\r\n0.9\r\n0.8\r\n150\r\n7.2\r\n85\r\n1400\r\n1.4\r\n"));
    const std::string withoutCad = whole.substr(0, whole.size() - 5);  // up to "1400\r\n"
    const struct {
        std::size_t cut;
        QString shown;
    } cases[] = {{2, "1.4"}, {3, "1"}, {4, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        writeBytes(currencyListPath(program.path()), whole.substr(0, whole.size() - c.cut));
        start({});
        std::vector<std::string> warnings;
        for (const auto& m : prompter->messages)
            if (m.title == "Warning message") warnings.push_back(m.text);
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_NE(warnings[0].find("Its last currency, CAD, is read at " + c.shown.toStdString() +
                                   ". If the file was cut short, this rate may have lost figures at its end"),
                  std::string::npos)
            << warnings[0];
        clearRecords();
        EXPECT_EQ(rows(names()), (QStringList{"SELECT Currency", "USD", "EUR", "GBP", "JPY", "CNY", "INR", "KRW",
                                              "CAD", "ADD NEW Currency"}));
        EXPECT_EQ(rows(rates()), (QStringList{"1", "0.9", "0.8", "150", "7.2", "85", "1400", c.shown}));
        prompter->queueAnswer(MsgAnswer::Yes);
        splash()->findChild<QPushButton*>("CmdUpCurList")->click();
        EXPECT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(listFile(), withoutCad + c.shown.toStdString() + "\r\n");
    }
}

// Told, the user gives CAD's rate again: the list is whole once more, and
// read without a word.
TEST_F(CurrencyTest, ALastRateCutShortIsMendedByTypingItAgain) {
    const std::string whole = shippedList();
    writeBytes(currencyListPath(program.path()), whole.substr(0, whole.size() - 3));
    start({});
    clearRecords();
    names()->setCurrentRow(8);  // CAD
    ASSERT_EQ(rateBox()->text(), "1");
    typeRate("1.4");
    prompter->queueAnswer(MsgAnswer::Yes);
    splash()->findChild<QPushButton*>("CmdUpCurList")->click();
    EXPECT_EQ(listFile(), whole);
    EXPECT_DOUBLE_EQ(currency().ExchangeRate, 1.4);
    start({});
    for (const auto& m : prompter->messages) EXPECT_NE(m.title, "Warning message") << m.text;
    EXPECT_EQ(rows(rates()).back(), "1.4");
}

}  // namespace
}  // namespace ovix::test
