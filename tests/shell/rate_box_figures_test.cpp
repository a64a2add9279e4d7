// Every rate box of the main page shows the whole figure it holds, typed
// and read back (a borrowing interest of 12.34567 read "2.34567", a tax
// rate of 4.166554 ".166554"), and an emptied rate box shows the 0 it holds
// once a capture has taken it.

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
    // Enter.
    void typeFigure(QLineEdit* box, const QString& figure) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (figure.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, figure);
        QTest::keyClick(box, Qt::Key_Return);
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

private:
    std::optional<ProgramFontInUse> programFont_;
};

// 12.34567, 4.166554 and -12.34567 typed into each rate box with the keys:
// each box that takes the figure shows all of it (and the debt box all of
// the rest of a hundred beside the equity), the case takes it, and the
// case stored and read back shows it whole again. A negative share or tax
// rate is refused, the figure before kept.
TEST_F(RateBoxFiguresTest, EveryRateBoxShowsItsWholeFigureTypedAndReadBack) {
    for (const char* typed : {"12.34567", "4.166554", "-12.34567"}) {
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
            typeFigure(b, figure);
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
        // 100 - 12.34567 = 87.65433; 100 - 4.166554 = 95.833446.
        if (percent > 0) {
            EXPECT_EQ(box("TxtDbt")->text().toStdString(), percent > 10 ? "87.65433" : "95.833446");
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
