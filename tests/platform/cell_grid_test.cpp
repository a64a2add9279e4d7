#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/qt_print.h"
#include "base/numtext.h"
#include "platform/qt/cell_grid.h"

namespace ovix {
namespace {

void clickCell(CellGrid& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QRect r = grid.visualItemRect(grid.item(row, col));
    QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, r.center());
}

TEST(CellGrid, StartsAsTwoByTwoWithOneFixedRowAndColumn) {
    CellGrid grid("FGTSZ2IZ");
    EXPECT_EQ(grid.objectName(), "FGTSZ2IZ");
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_TRUE(grid.cellText(r, c).isEmpty());
}

TEST(CellGrid, FixedCellsLookLikeHeadersAndTakeNoEdit) {
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    grid.setFixedCols(0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(grid.isFixedCell(0, c));
        EXPECT_EQ(grid.cellBackColor(0, c), CellGrid::buttonFaceColor());
        EXPECT_FALSE(grid.item(0, c)->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
        EXPECT_FALSE(grid.isFixedCell(1, c));
        EXPECT_FALSE(grid.cellBackColor(1, c).isValid()) << "value cells keep the grid's own white";
        EXPECT_FALSE(grid.item(1, c)->flags() & Qt::ItemIsEditable);
    }
    grid.setFixedRows(2);
    EXPECT_EQ(grid.cellBackColor(1, 2), CellGrid::buttonFaceColor());
    grid.setFixedRows(1);
    EXPECT_FALSE(grid.cellBackColor(1, 2).isValid()) << "a row no longer fixed loses the header look";
    EXPECT_EQ(grid.cellBackColor(0, 2), CellGrid::buttonFaceColor());
}

// The main page's facility grids: the grid's size is 100 twips plus the
// column widths and 110 twips plus the row heights; the expected sizes are
// the ones the layouts state (3820 wide; 3710 high for the 12-row grid with
// three rows of 480 and the rest at the default height, 2510 for the 8-row
// grid with two rows of 480).
TEST(CellGrid, SizesInTwipsAddUpAsTheLayoutsState) {
    CellGrid npp;
    npp.setRows(12);
    npp.setCols(3);
    npp.setRowHeightTw(0, 480);
    const int widths[] = {2430, 780, 510};
    for (int c = 0; c < 3; ++c) npp.setColWidthTw(c, widths[c]);
    npp.setRowHeightTw(8, 480);
    npp.setRowHeightTw(11, 480);
    EXPECT_EQ(100 + npp.sumColWidthsTw(), 3820);
    EXPECT_EQ(110 + npp.sumRowHeightsTw(), 3710);
    EXPECT_EQ(npp.rowHeightTw(5), CellGrid::kDefaultRowHeightTw);
    EXPECT_EQ(npp.columnWidth(0), 162);
    EXPECT_EQ(npp.rowHeight(0), 32);

    CellGrid h2s;
    h2s.setRows(8);
    h2s.setCols(3);
    h2s.setRowHeightTw(0, 480);
    for (int r = 1; r < 7; ++r) h2s.setRowHeightTw(r, 240);
    h2s.setRowHeightTw(7, 480);
    const int h2sWidths[] = {2520, 690, 510};
    for (int c = 0; c < 3; ++c) h2s.setColWidthTw(c, h2sWidths[c]);
    EXPECT_EQ(110 + h2s.sumRowHeightsTw(), 2510);
    EXPECT_EQ(100 + h2s.sumColWidthsTw(), 3820);
    EXPECT_EQ(h2s.colWidthTw(1), 690) << "the width set is the width read, not its pixel rounding";
}

TEST(CellGrid, HeightOrWidthZeroHidesAndPositionsFollow) {
    CellGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    for (int r = 0; r < 5; ++r) grid.setRowHeightTw(r, 300);
    for (int c = 0; c < 4; ++c) grid.setColWidthTw(c, 600);
    grid.resize(400, 300);
    grid.show();
    grid.setRowHeightTw(2, 0);
    grid.setColWidthTw(1, 0);
    EXPECT_TRUE(grid.isRowHidden(2));
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.rowHeightTw(2), 0);
    EXPECT_EQ(grid.rowPosTw(3), 600);
    EXPECT_EQ(grid.rowPosTw(2), 600) << "a hidden row starts where the row above ends";
    EXPECT_EQ(grid.colPosTw(2), 600);
    EXPECT_EQ(grid.colPosTw(1), 600);
    grid.setRowHeightTw(2, 300);
    EXPECT_FALSE(grid.isRowHidden(2));
    EXPECT_EQ(grid.rowPosTw(3), 900);
}

// A value shown rounded keeps its exact value until other text is written
// into its cell.
TEST(CellGrid, ExactValueStaysBehindItsRoundedText) {
    struct Case {
        double exact;
        std::string shown;
    } cases[] = {
        {4567, formatScientific(4567, SciFormat::HashHash)},        // "4.57E+3" reads 4567, not 4570
        {123.456, "123.46"},                                          // 123456 m shown in km
        {17912.5, formatScientific(17912.5, SciFormat::HashHash)},  // "1.79E+4"
    };
    for (const auto& c : cases) {
        CellGrid grid;
        grid.setRows(3);
        grid.setCellValue(1, 1, c.exact, c.shown);
        EXPECT_EQ(grid.cellString(1, 1), c.shown);
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), c.exact);
        grid.setCellText(1, 1, c.shown);  // the same text written again
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), c.exact);
        grid.setCellText(1, 1, "12abc");
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), 12);
        grid.setCellText(1, 1, c.shown);  // typed back: the shown figure, no longer the exact one
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), leadingNumber(c.shown));
    }
    EXPECT_EQ(formatScientific(4567, SciFormat::HashHash), "4.57E+3");

    CellGrid grid;
    grid.setCellValue(1, 1, 4567, std::string("4.57E+3"));
    grid.item(1, 1)->setText("5");  // text changed past the grid's own setters
    EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), 5);
    grid.setCellValue(1, 1, 4567, std::string("4.57E+3"));
    grid.clearText();
    EXPECT_DOUBLE_EQ(grid.cellValue(1, 1), 0);
    EXPECT_TRUE(grid.cellText(1, 1).isEmpty());
}

// A capture reads a figure the user did not type into at the very value it
// was filled with, however its 7-digit text rounds it: 12345678 shows
// 1.234568E+07, which reads 12345680; the fraction 0.123456789 shows
// 12.34568 %, which reads 0.1234568. A typed text is read as typed.
TEST(CellGrid, ACaptureReadsTheFigureBehindItsSevenDigitText) {
    struct Case {
        float figure;
        bool percent;
        const char* shown;
    } cases[] = {
        {12345678.0f, false, "1.234568E+07"},
        {4.5e9f, false, "4.5E+09"},
        {0.1f, false, "0.1"},
        {0.123456789f, true, "12.34568"},
        {0.3f, true, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CellGrid grid;
        if (c.percent)
            grid.setCellPercent(1, 1, c.figure);
        else
            grid.setCellFigure(1, 1, c.figure);
        EXPECT_EQ(grid.cellString(1, 1), c.shown);
        const double read = leadingNumber(grid.cellNumberString(1, 1));
        EXPECT_EQ(static_cast<float>(c.percent ? read / 100 : read), c.figure);
        const double fromText = leadingNumber(c.shown);
        if (c.figure == 12345678.0f) {
            EXPECT_EQ(static_cast<float>(fromText), 12345680.0f) << "what the text alone gives";
        }
        grid.setCellText(1, 1, c.shown);  // an accept without typing writes the same text
        EXPECT_EQ(leadingNumber(grid.cellNumberString(1, 1)), read);
        grid.setCellText(1, 1, "250");
        EXPECT_EQ(grid.cellNumberString(1, 1), "250") << "typed: read as typed";
    }
    CellGrid grid;
    grid.setCellText(1, 1, "Fuel-1");
    EXPECT_EQ(grid.cellNumberString(1, 1), "Fuel-1") << "a description is its text";
    grid.setCellValue(1, 1, 5, std::string());
    EXPECT_EQ(grid.cellNumberString(1, 1), "") << "an empty cell stays empty";
    EXPECT_EQ(grid.cellNumberString(5, 5), "");
}

// Deleting a row moves the texts and the values behind them up; each row
// keeps its look, and the last row goes.
TEST(CellGrid, RemovingADataRowMovesTextsAndValuesUp) {
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    for (int r = 1; r < 4; ++r) {
        grid.setCellText(r, 0, "head " + std::to_string(r));
        grid.setCellFigure(r, 1, 12345678.0f * static_cast<float>(r));
        grid.setCellText(r, 2, std::to_string(r));
    }
    grid.setCellBackColor(1, 0, Qt::darkGray);
    grid.removeDataRow(1);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cellString(1, 0), "head 2");
    EXPECT_EQ(grid.cellString(2, 0), "head 3");
    EXPECT_EQ(grid.cellString(2, 2), "3");
    EXPECT_EQ(static_cast<float>(grid.cellValue(1, 1)), 24691356.0f) << "the value moves with its text";
    EXPECT_EQ(static_cast<float>(leadingNumber(grid.cellNumberString(2, 1))), 12345678.0f * 3.0f);
    EXPECT_EQ(grid.cellBackColor(1, 0), QColor(Qt::darkGray)) << "the look stays with the row";
    grid.removeDataRow(3);
    grid.removeDataRow(-1);
    EXPECT_EQ(grid.rows(), 3) << "no such row: nothing moves";
    grid.removeDataRow(2);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cellString(1, 0), "head 2");
}

TEST(CellGrid, NothingReachesPastTheCells) {
    CellGrid grid;
    grid.setCellText(1, 1, "kept");
    for (auto [r, c] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}, {99, 99}}) {
        grid.setCellText(r, c, "x");
        grid.setCellValue(r, c, 1, std::string("1"));
        grid.setCellBackColor(r, c, Qt::red);
        grid.setCellFontSize(r, c, 12);
        EXPECT_TRUE(grid.cellText(r, c).isEmpty());
        EXPECT_EQ(grid.cellValue(r, c), 0);
        EXPECT_FALSE(grid.hasCell(r, c));
        grid.setCurrent(r, c);
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.col(), 1);
    }
    EXPECT_EQ(grid.colWidthTw(5), 0);
    EXPECT_EQ(grid.rowHeightTw(-1), 0);
    grid.setColWidthTw(5, 100);
    grid.setRowHeightTw(-1, 100);
    EXPECT_EQ(grid.cellText(1, 1), "kept");
}

TEST(CellGrid, GrowingKeepsTextAndShrinkingKeepsACurrentCell) {
    CellGrid grid;
    grid.setCols(3);
    grid.setColAlignment(2, Qt::AlignCenter);
    grid.setCellText(1, 2, "v");
    grid.setRows(6);
    EXPECT_EQ(grid.cellText(1, 2), "v");
    EXPECT_EQ(grid.cellAlignment(5, 2), Qt::AlignCenter) << "rows added later take the column's alignment";
    EXPECT_EQ(grid.rowHeightTw(5), CellGrid::kDefaultRowHeightTw);
    grid.setCurrent(5, 2);
    grid.setRows(3);
    EXPECT_TRUE(grid.hasCell(grid.row(), grid.col()));
    grid.setRows(0);
    EXPECT_EQ(grid.rows(), 0);
    EXPECT_TRUE(grid.cellText(0, 0).isEmpty());
}

TEST(CellGrid, CellLook) {
    CellGrid grid;
    grid.setRows(3);
    grid.setCols(6);
    grid.setCellText(1, 1, "1");
    grid.setCellFontSize(1, 1, 12);
    grid.setCellFontBold(1, 1, true);
    grid.setCellForeColor(1, 1, QColor(255, 0, 255));
    grid.setCellBackColor(1, 1, CellGrid::derivedColor());
    grid.setCellAlignment(1, 1, Qt::AlignCenter);
    EXPECT_EQ(grid.cellFontSize(1, 1), 12);
    EXPECT_TRUE(grid.cellFontBold(1, 1));
    EXPECT_FALSE(grid.cellFontBold(1, 2));
    EXPECT_EQ(grid.cellFontSize(1, 2), grid.font().pointSizeF());
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor(255, 0, 255));
    EXPECT_EQ(grid.cellBackColor(1, 1), QColor(224, 224, 224));
    EXPECT_EQ(grid.cellAlignment(1, 1), Qt::AlignCenter);
    grid.setRowBackColor(2, Qt::white);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.cellBackColor(2, c), QColor(Qt::white));
}

// A click makes the clicked cell current and reports it; a header cell does
// not become current by a click and its click is not reported (reported with
// the current cell, it would open an editor on another row); Enter reports
// the current cell.
TEST(CellGrid, ClicksAndEnterOnTheOffscreenScreen) {
    CellGrid grid;
    grid.setRows(5);
    grid.setCols(3);
    grid.setFixedCols(0);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &CellGrid::gridClicked);
    QSignalSpy enters(&grid, &CellGrid::enterPressed);

    clickCell(grid, 3, 1);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 1);
    clickCell(grid, 0, 2);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 1);
    clickCell(grid, 2, 2, Qt::RightButton);
    ASSERT_EQ(clicks.count(), 1) << "left clicks on cells that are not fixed only";
    EXPECT_EQ(clicks[0], (QList<QVariant>{3, 1}));

    grid.setCurrent(1, 2);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.row(), 1) << "the keys do not walk into the header row";
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(enters.count(), 2);
    EXPECT_EQ(enters[0], (QList<QVariant>{2, 2}));
    EXPECT_EQ(clicks.count(), 1) << "Enter is reported on its own; the screen decides what it does";

    grid.setCurrent(0, 1);
    EXPECT_EQ(grid.row(), 0) << "code may make a header cell current";
}

// A typed key never moves the current cell to a row whose text starts with
// it (the next Enter would open the editor there) and reports nothing.
TEST(CellGrid, ATypedKeySearchesNoRow) {
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(2);
    grid.setCellText(1, 0, "Thermal rating");
    grid.setCellText(2, 0, "30 units");
    grid.setCellText(2, 1, "3000");
    grid.setCellText(3, 1, "9");
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicks(&grid, &CellGrid::gridClicked);
    QSignalSpy enters(&grid, &CellGrid::enterPressed);
    grid.setCurrent(1, 1);
    grid.setFocus();
    for (const char* typed : {"3", "9", "T", "30"}) {
        QTest::keyClicks(&grid, QString::fromLatin1(typed));
        EXPECT_EQ(grid.row(), 1) << typed;
        EXPECT_EQ(grid.col(), 1) << typed;
    }
    grid.keyboardSearch(QStringLiteral("3"));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(enters.count(), 0);
    EXPECT_EQ(grid.cellText(2, 1), "3000");
}

}  // namespace
}  // namespace ovix
