// What a click, a double-click and a key do to a figure on the main page and
// the detail screens: a double-click opens the editor with the whole figure
// selected, so the figure typed replaces it; a cell worked out on a detail
// screen takes no typing and says where the figure is set.

#include "common/gestures.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

class CellGesturesTest : public DetailScreenTest {
protected:
    CellEditor* openEditor() const { return screen() ? screen()->findChild<CellEditor*>() : nullptr; }

    // The figure of a cell double-clicked with the pointer on its first
    // character and on its last, then `typed` and Enter: the figure typed
    // replaces the whole figure each time (the cell is put back between).
    void expectDoubleClickReplaces(CellGrid* g, int row, const QString& typed) {
        const QString figure = g->cellText(row, 1);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 1)).center());
        settle();
        CellEditor* e = openEditor();
        ASSERT_TRUE(e && e->isOpen());
        QLineEdit* box = e->textBox();
        ASSERT_EQ(box->text(), figure);
        const QPoint points[] = {characterPoint(box, 0), characterPoint(box, static_cast<int>(figure.size()) - 1)};
        QTest::keyClick(box, Qt::Key_Escape);
        settle();
        for (const QPoint at : points) {
            doubleClickThroughWindow(box, at);
            settle();
            ASSERT_TRUE(e->isOpen());
            EXPECT_EQ(box->selectedText(), figure);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            EXPECT_EQ(g->cellText(row, 1), typed);
            // The figure put back for the next double-click.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, 1)).center());
            settle();
            QTest::keyClicks(box, figure);
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            ASSERT_EQ(g->cellText(row, 1), figure);
        }
    }
};

// The sample's electricity rating of 940.5 MWe double-clicked on "9" and on
// "5", then 1000: 1000 on the page and on the NPP's technical details, not
// 1000.5 or 940.1000; a fuel rate of 200.5 on the fuel screen's sub-head
// grid the same.
TEST_F(CellGesturesTest, ADoubleClickReplacesTheWholeFigureOnEveryGrid) {
    readSample();
    page()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page()->window()));
    expectDoubleClickReplaces(page()->facilityGrid(Facility::NPP), 3, QStringLiteral("1000"));
    EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);

    clickCell(Facility::NPP, 3, 2);  // "Edit" of the rating
    ASSERT_EQ(currentForm(), "frmTechDetOVIX");
    expectDoubleClickReplaces(grid("FGTDNPP"), 3, QStringLiteral("1000"));
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);

    clickCell(Facility::NPP, 9, 2);  // "Edit" of the fuel cost
    ASSERT_EQ(currentForm(), "frmFuelCost");
    CellGrid* rates = grid("FGFSH");
    clickGrid("FGFSH", 1, 1);
    commitIn(*openEditor(), QStringLiteral("200.5"));
    ASSERT_EQ(rates->cellText(1, 1), "200.5");
    expectDoubleClickReplaces(rates, 1, QStringLiteral("1000"));
}

// The main page's editor covers its whole cell: a double-click on the
// cell's first pixel, on its top two rows of pixels or on its left edge
// lands in the box the first click opened (which, set 40 twips inside the
// cell, those clicks missed: the keys went to the grid, and Enter opened
// the old figure again), the whole figure is selected, and the keys typed
// after it, to whatever holds the focus, replace it: the sample's 940.5 MWe
// double-clicked there, then 1000 and Enter, is 1000.
TEST_F(CellGesturesTest, ADoubleClickAnywhereOnAPageCellOpensTheEditorOverIt) {
    readSample();
    page()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page()->window()));
    QWindow* window = page()->window()->windowHandle();
    const auto typeThroughWindow = [window](const char* keys) {
        for (const char* k = keys; *k; ++k) QTest::keyClick(window, *k);
        QTest::keyClick(window, Qt::Key_Return);
    };
    CellGrid* g = page()->facilityGrid(Facility::NPP);
    const QRect r = g->visualItemRect(g->item(3, 1));
    const QPoint points[] = {r.topLeft(), {r.left() + 1, r.top() + 1}, {r.center().x(), r.top()},
                             {r.center().x(), r.top() + 1}, {r.left(), r.center().y()}, r.bottomRight()};
    for (const QPoint at : points) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{at.x() - r.left(), at.y() - r.top()}));
        doubleClickThroughWindow(g->viewport(), at);
        settle();
        CellEditor* e = openEditor();
        ASSERT_TRUE(e && e->isOpen());
        const QRect cellInFrame = g->cellRectIn(e->frame(), 3, 1);
        EXPECT_TRUE(e->textBox()->geometry().contains(cellInFrame));
        EXPECT_EQ(QApplication::focusWidget(), e->textBox());
        EXPECT_EQ(e->textBox()->selectedText(), "940.5");
        typeThroughWindow("1000");
        settle();
        EXPECT_EQ(g->cellText(3, 1), "1000");
        EXPECT_EQ(model().techNPP.MaxElecGen, 1000.0f);
        // The figure put back for the next double-click.
        clickCell(Facility::NPP, 3, 1);
        typeThroughWindow("940.5");
        settle();
        ASSERT_EQ(model().techNPP.MaxElecGen, 940.5f);
    }
}

// A box that holds a number takes a double-click as the grids do: the whole
// figure is selected wherever on it the pointer lands, so the keys typed
// next replace it. Qt's own double-click selects one side of the decimal
// point: 5.5 double-clicked right of it and typed 7 was 5.7. Inside a box
// already being typed in, the double-click keeps selecting one word.
TEST_F(CellGesturesTest, ADoubleClickOnABoxTakesTheWholeFigure) {
    readSample();
    // `box` shows `figure` after it is typed in and taken with Enter; then
    // double-clicked right of the decimal point and left of it, each time
    // `typed` and Enter: the box holds `typed`, the figure put back between.
    const auto expectWholeFigureTaken = [this](QLineEdit* box, const QString& figure, const QString& typed) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        enterIntoBox(box, figure);
        settle();
        ASSERT_EQ(box->text(), figure);
        const int point = static_cast<int>(figure.indexOf(QLatin1Char('.')));
        for (const int at : {point + 1, point - 1}) {
            doubleClickThroughWindow(box, characterPoint(box, at));
            settle();
            EXPECT_EQ(box->selectedText(), figure) << "character " << at;
            ASSERT_EQ(QApplication::focusWidget(), box);
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            EXPECT_EQ(box->text(), typed);
            enterIntoBox(box, figure);
            settle();
            ASSERT_EQ(box->text(), figure);
        }
        // Typed into and not yet taken, the box keeps Qt's word selection
        // for editing in place.
        QTest::keyClicks(box, "25");
        doubleClickThroughWindow(box, characterPoint(box, 0));
        settle();
        EXPECT_NE(box->selectedText(), box->text());
        QTest::keyClick(box, Qt::Key_Escape);
        enterIntoBox(box, figure);
        settle();
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    };

    expectWholeFigureTaken(find<QLineEdit>("TxtRealDiscR"), QStringLiteral("5.5"), QStringLiteral("7"));
    menu("mnuCCNPP");
    ASSERT_EQ(currentForm(), "frmCapCost");
    EXPECT_EQ(model().gen.DiscRate, 0.055f);
    expectWholeFigureTaken(on<QLineEdit>("TxtBorrowInt"), QStringLiteral("6.5"), QStringLiteral("8"));

    // The analyst who meant to double the NPP's routine decommissioning of
    // 1.5 % gets the 3 % typed, stored and estimated (1.3 % before).
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuDCNPP");
    ASSERT_EQ(currentForm(), "frmDecomCost");
    prompter->clear();
    QLineEdit* routine = on<QLineEdit>("TxtDecomBlockEst");
    ASSERT_TRUE(routine->isVisible());
    expectWholeFigureTaken(routine, QStringLiteral("1.5"), QStringLiteral("3"));
    doubleClickThroughWindow(routine, characterPoint(routine, 2));
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    press("CmdStore_DCCost");
    EXPECT_EQ(model()[Facility::NPP].decom.DecomSpCost, 0.03f);
}

// The sample's NPP capital cost is worked out from its specific cost on the
// capital cost screen: its grey cell opens no editor, and a figure typed
// after a click on it is said once, naming where the figure is set; the
// case, the cell and every box of the page stay as they were.
TEST_F(CellGesturesTest, ACellWorkedOutElsewhereSaysWhereItsFigureIsSet) {
    readSample();
    page()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page()->window()));
    const std::string inflation = find<QLineEdit>("TxtInflR")->text().toStdString();
    clickCell(Facility::NPP, 7, 1);
    EXPECT_FALSE(page()->cellEditor().isOpen());
    EXPECT_EQ(QApplication::focusWidget(), page()->facilityGrid(Facility::NPP));
    const std::string said =
        "\"Overnight Capital cost(USD/unit)\" of NPP is set on the capital cost screen, so it takes no "
        "typing here.\r\rClick \"Edit\" in its row (column \"Add. data\") to change it there.";
    QTest::keyClicks(QApplication::focusWidget(), "5000000000");
    settle();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{said, said}));
    EXPECT_FALSE(page()->cellEditor().isOpen());
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 4.5e9f);
    EXPECT_EQ(cell(Facility::NPP, 7), "4.50E+9");
    EXPECT_EQ(find<QLineEdit>("TxtInflR")->text().toStdString(), inflation);

    // A key on a cell that takes typing through its editor, with none open,
    // says nothing.
    prompter->clear();
    page()->facilityGrid(Facility::NPP)->setCurrent(3, 1);
    QTest::keyClicks(page()->facilityGrid(Facility::NPP), "7");
    settle();
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(cell(Facility::NPP, 3), "940.5");
}

}  // namespace
}  // namespace ovix::test
