/*
 * Checks the Qt side of the platform layer against the real process: twip arithmetic, the help
 * window, screen, clock and program folder, and the number locale. The help tests write pages into
 * a temporary program folder and then drive the live window. The locale test changes process-wide
 * settings, so it records them first and puts them back at the end. The last test checks the fakes
 * that stand in for these services elsewhere.
 */
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "common/platform_fakes.h"
#include "common/temp_dir.h"
#include "platform/help.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_services.h"
#include "platform/twips.h"

namespace ovix {
namespace {

using test::TempDir;
using test::writeBytes;

TEST(Twips, FifteenTwipsToThePixelRoundedToTheNearest) {
    // 7 twips are 0.47 of a pixel and give 0, while 8 are 0.53 and give 1. Negative values round
    // to the nearest too: -40 is -2.67 and gives -3. Whole twips over 15 never fall on an exact
    // half, so no tie rule is needed.
    struct Case {
        int twips;
        int pixels;
    } cases[] = {
        {0, 0},     {7, 0},      {8, 1},      {15, 1},       {40, 3},         {255, 17},
        {275, 18},  {490, 33},   {2430, 162}, {15360, 1024}, {11520, 768},    {-40, -3},
        {-510, -34},
    };
    for (const auto& c : cases) EXPECT_EQ(tw(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixelsToTwips(1024), 15360);
    EXPECT_EQ(pixelsToTwips(-3), -45);
}

// The folder may come with or without a trailing slash; the path has a single one either way.
TEST(Help, PageOfAContextLivesInTheHelpFolder) {
    EXPECT_EQ(helpPagePath("/opt/ovix", 315), "/opt/ovix/help/315.html");
    EXPECT_EQ(helpPagePath("/opt/ovix/", 2), "/opt/ovix/help/2.html");
}

TEST(QtHelpTest, ShowsAPresentPageAndNothingForAMissingOne) {
    TempDir program;
    writeBytes(program.file("help/315.html"),
               "<html><head><title>Time schedule</title></head><body><p>Refurbishment years</p></body></html>");
    std::filesystem::create_directories(program.file("help/7.html"));  // a folder, not a page
    QtHelp help(program.path());

    // This must come before the first successful show, since the browser is null only until a page
    // has been opened.
    EXPECT_FALSE(help.show(51));
    EXPECT_EQ(help.browser(), nullptr) << "a missing page opens no window";

    ASSERT_TRUE(help.show(315));
    ASSERT_NE(help.browser(), nullptr);
    EXPECT_TRUE(help.browser()->isVisible());
    EXPECT_EQ(help.helpWindow()->windowTitle(), "Time schedule");
    EXPECT_TRUE(help.browser()->toPlainText().contains("Refurbishment years"));
    EXPECT_FALSE(help.browser()->openExternalLinks());

    // Neither a folder named like a page nor a context without a file replaces what is on display.
    EXPECT_FALSE(help.show(7));
    EXPECT_FALSE(help.show(-1));
    EXPECT_TRUE(help.browser()->toPlainText().contains("Refurbishment years")) << "the shown page stays";
}

// The help window closes without a window manager: by Esc, and by its own
// "Close" button; a later page opens it again.
TEST(QtHelpTest, EscAndTheCloseButtonCloseTheWindow) {
    TempDir program;
    writeBytes(program.file("help/315.html"), "<html><body><p>Refurbishment years</p></body></html>");
    QtHelp help(program.path());
    ASSERT_TRUE(help.show(315));
    // The same pointer is used after each close, so closing must hide the window and not delete
    // it.
    QWidget* w = help.helpWindow();
    ASSERT_NE(w, nullptr);
    // The key goes to the browser inside the window, so Esc has to work from there as well.
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible()) << "Esc";

    ASSERT_TRUE(help.show(315));
    EXPECT_TRUE(w->isVisible());
    auto* close = w->findChild<QPushButton*>(QStringLiteral("cmdCloseHelp"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible()) << "Close";
}

TEST(QtServices, ScreenOfTheOffscreenPlatformAndProgramFolder) {
    const QtScreenInfo screen;
    // The expected size comes from Qt itself, so the test holds for whatever screen the platform
    // plugin offers.
    const QSize offscreen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(screen.widthPixels(), offscreen.width());
    EXPECT_EQ(screen.heightPixels(), offscreen.height());
    EXPECT_EQ(screen.widthTwips(), offscreen.width() * 15);
    EXPECT_EQ(executableFolder().path(), OVIX_TEST_PROGRAM_DIR);
    EXPECT_EQ(QtClock().currentYear(), QDate::currentDate().year());
}

// snprintf takes its decimal mark from LC_NUMERIC, so the text shows which numeric locale C code
// sees at that moment.
std::string printed(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return buf;
}

// "Set" switches this process to numbers in the "C" form, once for both
// symbols; "restore" gives the process back what it had, and the user's own
// symbols are read unchanged throughout.
TEST(QtServices, LocaleSetAndRestoreActOnTheProcessOnly) {
    const QLocale before = QLocale();
    // Copied into a string because a later setlocale call may overwrite the buffer returned.
    const std::string numericBefore = std::setlocale(LC_NUMERIC, nullptr);
    // German writes a decimal comma, so both the switch to "." and the return from it can be seen.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    QtLocaleSettings locale;
    const std::string userDecimal = locale.read(LocaleItem::DecimalSymbol);
    const std::string userGrouping = locale.read(LocaleItem::GroupingSymbol);
    EXPECT_FALSE(userDecimal.empty());

    locale.set(LocaleItem::DecimalSymbol, ".");
    locale.set(LocaleItem::GroupingSymbol, ",");
    EXPECT_EQ(QLocale().decimalPoint(), ".");
    EXPECT_EQ(QLocale().groupSeparator(), ",");
    EXPECT_EQ(QLocale().toDouble("2.5"), 2.5);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(printed(2.5), "2.50");
    // QLocale() now gives the forced symbols, yet read still gives the user's.
    EXPECT_EQ(locale.read(LocaleItem::DecimalSymbol), userDecimal);
    EXPECT_EQ(locale.read(LocaleItem::GroupingSymbol), userGrouping);

    locale.restore(LocaleItem::DecimalSymbol, userDecimal);
    locale.restore(LocaleItem::GroupingSymbol, userGrouping);
    // The comma is that of the German default set above, whatever symbol userDecimal holds.
    EXPECT_EQ(QLocale().decimalPoint(), ",") << "the process's earlier default is back";
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numericBefore);

    // The default locale is shared by the whole process, so later tests would otherwise run with
    // German numbers.
    QLocale::setDefault(before);
}

TEST(PlatformFakes, StandInsAnswerAsTheTestSays) {
    // 800 pixels are 12000 twips, below the 15360 of a 1024 pixel screen; the default height of
    // 768 pixels gives 11520.
    const test::FixedScreenInfo small(800, 600);
    EXPECT_LT(small.widthTwips(), 15360);
    EXPECT_EQ(test::FixedScreenInfo().heightTwips(), 11520);
    EXPECT_EQ(test::FixedClock(1999).currentYear(), 1999);

    // Unlike the real settings, this fake's read follows set and restore.
    test::RecordingLocaleSettings locale(",", ".");
    EXPECT_EQ(locale.read(LocaleItem::DecimalSymbol), ",");
    locale.set(LocaleItem::DecimalSymbol, ".");
    locale.restore(LocaleItem::GroupingSymbol, " ");
    EXPECT_EQ(locale.read(LocaleItem::DecimalSymbol), ".");
    EXPECT_EQ(locale.read(LocaleItem::GroupingSymbol), " ");
    using Call = test::RecordingLocaleSettings::Call;
    // The flag is false for a set and true for a restore; reads are not recorded.
    EXPECT_EQ(locale.calls, (std::vector<Call>{{false, LocaleItem::DecimalSymbol, "."},
                                               {true, LocaleItem::GroupingSymbol, " "}}));

    test::RecordingHelp help;
    help.pages = {2, 315};
    EXPECT_TRUE(help.show(315));
    EXPECT_FALSE(help.show(51));
    // Requests are recorded in order, including the one for a page that is not there.
    EXPECT_EQ(help.shown, (std::vector<int>{315, 51}));
}

}  // namespace
}  // namespace ovix
