// Every rate box of the main page and of the capital-cost screen shows the
// whole figure it holds, typed and read back (a borrowing interest of
// 12.34567 read "2.34567", a tax rate of 4.166554 ".166554", an interest of
// -0.1234567 "0.1234567"), the reactor type the whole name typed
// ("PWR-1000 Gen III" read "-1000 Gen III"), and an emptied rate box shows
// the 0 it holds once a capture has taken it.

#include <optional>

#include <QImage>
#include <QPixmap>

#include "common/text_fit.h"
#include "detail_screen_fixture.h"

namespace ovix::test {
namespace {

// How many dark pixels the box paints inside its frame: the ink of its
// figure, as far as the box shows it.
int inkOf(QWidget& box) {
    const QImage image = box.grab().toImage();
    int ink = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The figure a box shows is shown whole when it paints all the ink the same
// figure paints in a box of the same font three times as wide.
void expectShownWhole(QLineEdit* box, const std::string& where) {
    box->clearFocus();  // no text cursor among the figure's ink
    QLineEdit wide;
    wide.setFont(box->font());
    wide.setAlignment(box->alignment());
    wide.setText(box->text());
    wide.resize(box->width() * 3, box->height());
    ASSERT_GT(inkOf(wide), 0) << where;
    EXPECT_EQ(inkOf(*box), inkOf(wide)) << where << ": \"" << box->text().toStdString() << "\" is cut in a box "
                                        << box->width() << " pixels wide";
}

struct RateBox {
    const char* name;
    float GeneralFinance::*field;
    bool negatives;  // whether the box takes a negative rate
};
// In the order a user meets them on the page; the debt box follows the
// equity typed.
const RateBox kRateBoxes[] = {
    {"TxtRealDiscR", &GeneralFinance::DiscRate, true},
    {"TxtInflR", &GeneralFinance::InflRate, true},
    {"TxtEqt", &GeneralFinance::EquityShare, false},
    {"TxtBorrowInt", &GeneralFinance::BorrowInt, true},
    {"TxtTaxRate", &GeneralFinance::TaxRate, false},
};

class RateBoxFiguresTest : public DetailScreenTest {
protected:
    void SetUp() override {
        programFont_.emplace();
        DetailScreenTest::SetUp();
        start(ShellSetup{1366, 768});
        clearRecords();
    }
    void TearDown() override {
        app.reset();
        settle();
        programFont_.reset();
        DetailScreenTest::TearDown();
    }

    // The four-facility sample read from a case file of its own, from the
    // start-up screen.
    std::string readOwnSample() {
        if (page()) {
            find<QPushButton>("CmdGoPrevious")->click();
            settle();
        }
        const std::string file = program.file("Rates.cas");
        std::filesystem::copy_file(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", file,
                                   std::filesystem::copy_options::overwrite_existing);
        prompter->queuePath(file);
        click("cmdReadCase");
        EXPECT_NE(page(), nullptr);
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, 1366, 738);
        QCoreApplication::processEvents();
        return file;
    }
    // A click into the box, its text selected with the keys and typed over,
    // Enter (or the key given, Tab to the next box).
    void typeFigure(QLineEdit* box, const QString& figure, Qt::Key finish = Qt::Key_Return) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (figure.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, figure);
        QTest::keyClick(box, finish);
        settle();
    }
    // Stored to its file, back to the start-up screen, and read again.
    void storeAndReadBack(const std::string& file) {
        prompter->queuePath(file);
        QTest::mouseClick(find<QPushButton>("CmdStoreCase"), Qt::LeftButton);
        settle();
        QCoreApplication::processEvents();
        find<QPushButton>("CmdGoPrevious")->click();
        settle();
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, 1366, 738);
        QCoreApplication::processEvents();
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(QString::fromLatin1(name)); }
    // A box of the detail screen shown.
    QLineEdit* onScreen(const char* name) {
        QWidget* s = mdi()->currentScreen();
        QLineEdit* b = s ? s->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // A detail screen by its menu entry, from the main page.
    void openScreen(const char* menuEntry) {
        menu(menuEntry);
        settle();
        QCoreApplication::processEvents();
        ASSERT_NE(mdi()->currentScreen(), page()) << menuEntry;
    }
    // A button of the detail screen shown, with any question it asks
    // answered No and any notice it gives taken in.
    void pressOnScreen(const char* name) {
        for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
        QTest::mouseClick(mdi()->currentScreen()->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        settle();
        QCoreApplication::processEvents();
    }

private:
    std::optional<ProgramFontInUse> programFont_;
};

// 12.34567, 4.166554, -12.34567, 0.1234567 and -0.1234567 (the longest
// text of a 7-digit figure) typed into each rate box with the keys, left
// with Enter or Tab: each box that takes the figure shows all of it (and
// the debt box all of the rest of a hundred beside the equity), the case
// takes it, and the case stored and read back shows it whole again. A
// negative share or tax rate is refused, the figure before kept.
TEST_F(RateBoxFiguresTest, EveryRateBoxShowsItsWholeFigureTypedAndReadBack) {
    struct Typed {
        const char* figure;
        Qt::Key finish;
        const char* debt;  // the rest of a hundred beside it as equity, by hand
    };
    const Typed cases[] = {
        {"12.34567", Qt::Key_Return, "87.65433"},     // 100 - 12.34567
        {"4.166554", Qt::Key_Return, "95.833446"},    // 100 - 4.166554
        {"-12.34567", Qt::Key_Return, nullptr},       // refused as a share
        {"0.1234567", Qt::Key_Tab, "99.8765433"},     // 100 - 0.1234567
        {"-0.1234567", Qt::Key_Tab, nullptr},
    };
    for (const Typed& t : cases) {
        const char* typed = t.figure;
        SCOPED_TRACE(typed);
        const std::string file = readOwnSample();
        const QString figure = QString::fromLatin1(typed);
        const double percent = std::stod(typed);
        prompter->clear();
        std::size_t refusals = 0;
        std::vector<const RateBox*> taken;
        for (const RateBox& r : kRateBoxes) {
            QLineEdit* b = box(r.name);
            const QString before = b->text();
            typeFigure(b, figure, t.finish);
            if (percent < 0 && !r.negatives) {
                ++refusals;
                EXPECT_EQ(b->text(), before) << r.name;
                continue;
            }
            taken.push_back(&r);
            EXPECT_EQ(b->text(), figure) << r.name;
            expectShownWhole(b, r.name);
        }
        EXPECT_EQ(prompter->messages.size(), refusals) << ::testing::PrintToString(prompter->texts());
        if (t.debt) {
            EXPECT_EQ(box("TxtDbt")->text().toStdString(), t.debt);
            expectShownWhole(box("TxtDbt"), "TxtDbt");
        }

        storeAndReadBack(file);
        for (const RateBox* r : taken) {
            EXPECT_EQ(model().gen.*(r->field), static_cast<float>(percent / 100)) << r->name;
            EXPECT_EQ(box(r->name)->text(), figure) << r->name << " read back";
            expectShownWhole(box(r->name), std::string(r->name) + " read back");
        }
        expectShownWhole(box("TxtDbt"), "TxtDbt read back");
    }
}

// The capital-cost screen's "Int. Rate (%)" takes -0.1234567 and its "Tax
// Rate (%)" 0.1234567, the longest texts of 7-digit figures with and
// without a sign: each box shows all of its figure typed, the Store keeps
// the figure, and the case stored and read back shows it whole again on
// the screen (the interest read "0.1234567", a positive rate, and the tax
// ".1234567").
TEST_F(RateBoxFiguresTest, TheCapitalScreensRateBoxesShowTheirWholeFigureTypedAndReadBack) {
    struct Typed {
        const char* name;
        const char* figure;
        float FinanceData::*field;
    };
    const Typed typed[] = {
        {"TxtBorrowInt", "-0.1234567", &FinanceData::BorrowInt},
        {"TxtTaxRate", "0.1234567", &FinanceData::TaxRate},
    };
    const std::string file = readOwnSample();
    openScreen("mnuCCNPP");
    prompter->clear();
    for (const Typed& t : typed) {
        typeFigure(onScreen(t.name), QString::fromLatin1(t.figure));
        EXPECT_EQ(onScreen(t.name)->text(), QString::fromLatin1(t.figure)) << t.name;
        expectShownWhole(onScreen(t.name), t.name);
    }
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    pressOnScreen("CmdStore_CapCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    for (const Typed& t : typed)
        EXPECT_EQ(model()[Facility::NPP].fin.*(t.field), static_cast<float>(std::stod(t.figure) / 100)) << t.name;

    pressOnScreen("CmdGoNext");
    ASSERT_EQ(mdi()->currentScreen(), page());
    storeAndReadBack(file);
    openScreen("mnuCCNPP");
    for (const Typed& t : typed) {
        EXPECT_EQ(model()[Facility::NPP].fin.*(t.field), static_cast<float>(std::stod(t.figure) / 100))
            << t.name << " read back";
        EXPECT_EQ(onScreen(t.name)->text(), QString::fromLatin1(t.figure)) << t.name << " read back";
        expectShownWhole(onScreen(t.name), std::string(t.name) + " read back");
    }
}

// A reactor type as long as "PWR-1000 Gen III" typed into the NPP's
// technical details shows whole, is kept by the Store, and shows whole
// again in the case stored and read back (the box, narrowed to make room
// for the units, showed "-1000 Gen III").
TEST_F(RateBoxFiguresTest, AReactorTypeShowsWholeTypedAndReadBack) {
    const QString type = QStringLiteral("PWR-1000 Gen III");
    const std::string file = readOwnSample();
    openScreen("mnuTDNPP");
    typeFigure(onScreen("TxtReactorType"), type);
    EXPECT_EQ(onScreen("TxtReactorType")->text(), type);
    expectShownWhole(onScreen("TxtReactorType"), "TxtReactorType");
    prompter->clear();
    pressOnScreen("CmdStore_TDNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techNPP.ReactorType, type.toStdString());

    pressOnScreen("CmdGoNext");
    ASSERT_EQ(mdi()->currentScreen(), page());
    storeAndReadBack(file);
    EXPECT_EQ(model().techNPP.ReactorType, type.toStdString()) << "read back";
    openScreen("mnuTDNPP");
    EXPECT_EQ(onScreen("TxtReactorType")->text(), type) << "read back";
    expectShownWhole(onScreen("TxtReactorType"), "TxtReactorType read back");
}

// A rate box emptied with the keys stays empty until a capture takes it
// (no word is said of it): the estimate takes each as 0, and the box then
// shows that 0, as the case stored and read back shows it. The equity's
// partner shows the rest of a hundred.
TEST_F(RateBoxFiguresTest, AnEmptiedRateBoxShowsTheZeroTheEstimateTook) {
    const std::string file = readOwnSample();
    const char* emptied[] = {"TxtTaxRate", "TxtRealDiscR", "TxtEqt", "TxtBorrowInt"};
    for (const char* name : emptied) {
        typeFigure(box(name), QString());
        EXPECT_EQ(box(name)->text(), QString()) << name << " while not yet taken";
    }
    EXPECT_EQ(box("TxtDbt")->text(), QStringLiteral("100"));
    prompter->clear();
    QTest::mouseClick(find<QPushButton>("CmdQuickEst"), Qt::LeftButton);
    settle();
    QCoreApplication::processEvents();
    for (const char* name : emptied) EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name << " once taken";
    EXPECT_EQ(model().gen.TaxRate, 0.0f);
    EXPECT_EQ(model().gen.DiscRate, 0.0f);
    EXPECT_EQ(model().gen.EquityShare, 0.0f);
    EXPECT_EQ(model().gen.DebtShare, 1.0f);
    EXPECT_EQ(model().gen.BorrowInt, 0.0f);

    storeAndReadBack(file);
    for (const char* name : emptied) EXPECT_EQ(box(name)->text(), QStringLiteral("0")) << name << " read back";
    EXPECT_EQ(box("TxtDbt")->text(), QStringLiteral("100"));
}

}  // namespace
}  // namespace ovix::test
