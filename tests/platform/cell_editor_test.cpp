#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/gestures.h"
#include "common/qt_print.h"
#include "common/scripted_prompter.h"
#include "base/numtext.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"

namespace ovix {
namespace {

// A small screen as the detail screens build theirs: a frame holding a grid
// whose value column opens the floating editor, on a click or on Enter. An
// accepted text is written back as the number it begins with; an empty text
// is refused with a warning. A value the user did not retype is left alone,
// so its exact value behind the shown text survives.
class GridScreen : public QWidget {
public:
    explicit GridScreen(Prompter& prompter) : prompter_(prompter) {
        resize(tw(9000), tw(6000));
        frame = new QFrame(this);
        frame->setObjectName("FrameDetails_0");
        placeTw(frame, 600, 600, 7000, 4500);
        grid = new CellGrid("FGDetNPP", frame);
        placeTw(grid, 120, 600, 4000, 2400);
        grid->setRows(5);
        grid->setCols(3);
        grid->setFixedCols(0);
        grid->setRowHeightTw(0, 480);
        grid->setColWidthTw(0, 2000);
        grid->setColWidthTw(1, 1000);
        for (int r = 1; r < 5; ++r) grid->setCellText(r, 1, ordinaryText(r * 10));
        grid->setCellFontSize(2, 1, 12);
        editor = new CellEditor(this);
        connect(grid, &CellGrid::gridClicked, this, [this](int row, int col) { click(row, col); });
        connect(grid, &CellGrid::enterPressed, this, [this](int row, int col) {
            click(row, col);
            editor->takeFocus();
        });
        connect(editor, &CellEditor::accepted, this, [this](const QString& text, bool typed) { accept(text, typed); });
    }

    void click(int row, int col) {
        if (col == 1 && row >= 1) editor->openOverCell(frame, grid, row, col);
    }

    void accept(const QString& text, bool typed) {
        if (!typed) return;
        if (text.trimmed().isEmpty()) {
            editor->refuse();
            prompter_.message("Please enter the value.", MsgButtons::Ok, MsgIcon::Warning, "Missing data");
            return;
        }
        grid->setCellText(grid->row(), grid->col(), ordinaryText(leadingNumber(text.toStdString())));
    }

    QFrame* frame;
    CellGrid* grid;
    CellEditor* editor;

private:
    Prompter& prompter_;
};

void clickCell(CellGrid* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(row, col)).center());
}

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        box = screen.findChild<QLineEdit*>("TxtEditCost");
        ok = screen.findChild<QPushButton*>("CmdTxtEditOK");
        cross = screen.findChild<QPushButton*>("CmdTxtEditCross");
        ASSERT_TRUE(box && ok && cross);
    }

    test::ScriptedPrompter prompter;
    GridScreen screen{prompter};
    QLineEdit* box = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cross = nullptr;
};

TEST_F(CellEditorTest, OpensOverTheClickedCellInItsFrame) {
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(ok->isHidden());
    EXPECT_TRUE(cross->isHidden());

    clickCell(screen.grid, 2, 1);
    ASSERT_TRUE(screen.editor->isOpen());
    EXPECT_EQ(screen.editor->frame(), screen.frame);
    EXPECT_EQ(box->parentWidget(), screen.frame);
    EXPECT_EQ(ok->parentWidget(), screen.frame);
    EXPECT_EQ(box->text(), "20");
    EXPECT_EQ(box->font().pointSizeF(), 12) << "the cell's font size";
    EXPECT_EQ(box->geometry(), screen.grid->cellRectIn(screen.frame, 2, 1));
    EXPECT_EQ(box->size(), QSize(tw(1000), tw(240))) << "the cell's width and height";
    // The check mark stands on the box's left end, the "X" beside it.
    EXPECT_EQ(ok->geometry().bottomLeft() + QPoint(0, 1), box->geometry().topLeft());
    EXPECT_EQ(cross->x(), ok->x() + ok->width());
    EXPECT_EQ(cross->y(), ok->y());
    EXPECT_EQ(ok->size(), QSize(tw(330), tw(330)));
    EXPECT_EQ(ok->text(), QString(QChar(0x2714)));
    EXPECT_EQ(cross->text(), "X");
    EXPECT_EQ(screen.focusWidget(), box) << "the click that opens the editor gives it the keyboard focus";

    clickCell(screen.grid, 3, 1);  // moves the open editor, dropping what was typed
    EXPECT_EQ(box->text(), "30");
    EXPECT_EQ(screen.editor->row(), 3);
    clickCell(screen.grid, 3, 0);  // a cell the screen does not edit: the editor stays
    EXPECT_EQ(screen.editor->row(), 3);
    EXPECT_TRUE(screen.editor->isOpen());
}

TEST_F(CellEditorTest, EnterAcceptsEscCancelsAndMessagesGoThroughThePrompter) {
    QSignalSpy accepted(screen.editor, &CellEditor::accepted);
    QSignalSpy cancelled(screen.editor, &CellEditor::cancelled);

    clickCell(screen.grid, 1, 1);
    box->selectAll();
    QTest::keyClicks(box, "12abc");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(1, 1), "12");
    EXPECT_FALSE(screen.editor->isOpen());
    EXPECT_TRUE(ok->isHidden() && cross->isHidden());
    EXPECT_TRUE(box->text().isEmpty());

    clickCell(screen.grid, 1, 1);
    EXPECT_EQ(box->text(), "12");
    QTest::keyClicks(box, "345");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(screen.grid->cellText(1, 1), "12");
    EXPECT_FALSE(screen.editor->isOpen());
    EXPECT_EQ(cancelled.count(), 1);

    clickCell(screen.grid, 4, 1);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(screen.grid->cellText(4, 1), "40");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Missing data");
    EXPECT_EQ(prompter.messages[0].text, "Please enter the value.");
    EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Warning);

    clickCell(screen.grid, 4, 1);
    QTest::keyClicks(box, "0");
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_EQ(screen.grid->cellText(4, 1), "40");
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_EQ(accepted.count(), 2);

    // Hidden, it takes no keys.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Escape);
    screen.editor->accept();
    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(cancelled.count(), 2);
}

TEST_F(CellEditorTest, EnterOnTheGridOpensTheEditorWithTheFocus) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.grid->setCurrent(3, 1);
    screen.grid->setFocus();
    QTest::keyClick(screen.grid, Qt::Key_Return);
    ASSERT_TRUE(screen.editor->isOpen());
    EXPECT_EQ(box->text(), "30");
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(screen.grid->cellText(3, 1), "7") << "the first key replaces the figure";
}

// The editor opens as an item view's does: its text selected, so the first
// key replaces the figure; a click in the box or an arrow key edits it.
TEST_F(CellEditorTest, TheFirstKeyReplacesTheFigureAClickOrAnArrowKeyEditsIt) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    clickCell(screen.grid, 2, 1);
    EXPECT_EQ(box->selectedText(), "20");
    QTest::keyClicks(box, "3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(2, 1), "3");

    clickCell(screen.grid, 2, 1);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(2, 1), "35");

    clickCell(screen.grid, 2, 1);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClicks(box, "0");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(2, 1), "305") << "Left puts the cursor before the last digit";

    // A click in the box puts the cursor where it was clicked: at the end,
    // right of the text.
    clickCell(screen.grid, 4, 1);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(4, 1), "401");

    // Esc after a key keeps the figure.
    clickCell(screen.grid, 4, 1);
    QTest::keyClicks(box, "9");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(screen.grid->cellText(4, 1), "401");
}

// A double-click on a cell is one gesture: its second click lands in the
// editor the first click laid over the cell, and leaves the whole figure
// selected wherever the pointer is, so the figure typed replaces it (the
// second click once selected one word: 940.5 and 1000 gave 1000.5 or
// 940.1000). In an editor already open a double-click selects the word
// under the pointer, to edit the figure in place.
TEST_F(CellEditorTest, ADoubleClickOpensTheEditorWithTheWholeFigureSelected) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.grid->setCellText(3, 1, "940.5");
    clickCell(screen.grid, 3, 1);
    ASSERT_TRUE(screen.editor->isOpen());
    const QPoint onWhole = test::characterPoint(box, 1);
    const QPoint onFraction = test::characterPoint(box, 4);
    QTest::keyClick(box, Qt::Key_Escape);

    for (const QPoint at : {onWhole, onFraction}) {
        screen.grid->setCellText(3, 1, "940.5");
        test::doubleClickThroughWindow(box, at);
        ASSERT_TRUE(screen.editor->isOpen());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText(), "940.5");
        QTest::keyClicks(box, "1000");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(screen.grid->cellText(3, 1), "1000");
    }

    screen.grid->setCellText(3, 1, "940.5");
    clickCell(screen.grid, 3, 1);
    test::doubleClickThroughWindow(box, onFraction);
    EXPECT_EQ(box->selectedText(), "5");
    QTest::keyClicks(box, "7");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen.grid->cellText(3, 1), "940.7");
}

// An exact value behind a rounded text survives opening and accepting the
// cell untouched; a retyped text replaces it.
TEST_F(CellEditorTest, UntypedAcceptKeepsTheExactValue) {
    screen.grid->setCellValue(2, 1, 4567, formatScientific(4567, SciFormat::HashHash));
    clickCell(screen.grid, 2, 1);
    EXPECT_EQ(box->text(), "4.57E+3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(screen.grid->cellValue(2, 1), 4567);

    clickCell(screen.grid, 2, 1);
    box->selectAll();
    QTest::keyClicks(box, "4.57E+3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(screen.grid->cellValue(2, 1), 4570);
}

TEST(CellEditorPlacement, TwipsPlacesAndButtonsBesideTheBox) {
    QWidget screen;
    screen.resize(600, 400);
    auto* frame = new QFrame(&screen);
    frame->setGeometry(10, 10, 500, 300);
    CellEditor editor(&screen, {"TxtEdit", "CmdTxtEditOK", "CmdTxtEditCross"});
    screen.show();
    editor.open(frame, 1500, 900, 1200, 300, "5", 0, EditorButtons::Left);
    EXPECT_EQ(editor.textBox()->objectName(), "TxtEdit");
    EXPECT_EQ(editor.textBox()->geometry(), QRect(100, 60, 80, 20));
    EXPECT_EQ(editor.okButton()->pos(), QPoint(tw(1500 - 2 * 330), 60));
    EXPECT_EQ(editor.crossButton()->pos(), QPoint(tw(1500 - 330), 60));
    EXPECT_EQ(editor.grid(), nullptr);
    // Too near the frame's left edge for them, the buttons stand above the box.
    editor.open(frame, 600, 900, 1200, 300, "5", 0, EditorButtons::Left);
    EXPECT_EQ(editor.okButton()->pos(), QPoint(tw(600), tw(900 - 330)));
    EXPECT_EQ(editor.crossButton()->pos(), QPoint(tw(600 + 330), tw(900 - 330)));
    // Too near the frame's top edge to stand above the box, they stand right
    // of it, where the frame does not cut them off.
    editor.open(frame, 600, 150, 1200, 300, "5", 0, EditorButtons::Above);
    EXPECT_EQ(editor.okButton()->pos(), QPoint(tw(600 + 1200), tw(150)));
    EXPECT_EQ(editor.crossButton()->pos(), QPoint(tw(600 + 1200 + 330), tw(150)));

    // An accept whose handler opens the editor elsewhere leaves it open there.
    auto* other = new QFrame(&screen);
    QObject::connect(&editor, &CellEditor::accepted, &screen,
                     [&] { editor.open(other, 0, 300, 900, 300, "next"); });
    editor.accept();
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(editor.frame(), other);
    EXPECT_EQ(editor.text(), "next");
}

TEST(CellEditorPlacement, OutlivesTheFrameItServed) {
    QWidget screen;
    CellEditor editor(&screen);
    auto* frame = new QFrame(&screen);
    editor.open(frame, 0, 300, 900, 300, "1");
    delete frame;  // the controls went with it
    EXPECT_FALSE(editor.isOpen());
    auto* next = new QFrame(&screen);
    editor.open(next, 0, 300, 900, 300, "2");
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(screen.findChild<QLineEdit*>("TxtEditCost"), editor.textBox());
    EXPECT_EQ(editor.text(), "2");
}

// A store, a move to another screen or an exit first takes what is still
// typed in the editor, and learns whether the screen refused it.
TEST_F(CellEditorTest, CommitTakesTheOpenEntryAndSaysWhetherItWasRefused) {
    EXPECT_TRUE(screen.editor->commit()) << "nothing open, nothing refused";

    clickCell(screen.grid, 1, 1);
    box->selectAll();
    QTest::keyClicks(box, "77");
    EXPECT_TRUE(screen.editor->commit());
    EXPECT_EQ(screen.grid->cellText(1, 1), "77");
    EXPECT_FALSE(screen.editor->isOpen());

    clickCell(screen.grid, 4, 1);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(screen.editor->commit());
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(screen.grid->cellText(4, 1), "40");
    EXPECT_FALSE(screen.editor->isOpen());

    // A refusal is not remembered past the next accept.
    clickCell(screen.grid, 4, 1);
    box->selectAll();
    QTest::keyClicks(box, "41");
    EXPECT_TRUE(screen.editor->commit());
    EXPECT_EQ(screen.grid->cellText(4, 1), "41");
}

}  // namespace
}  // namespace ovix
