#pragma once
// The grid of every screen: a table of text cells addressed by row and column
// numbers as the screens count them (fixed rows and columns are real rows
// and columns styled as headers, so the first fixed row is row 0), with sizes
// in twips, cell colours, fonts and alignment, and a current cell.
//
// The grid edits nothing itself: a click or Enter is reported, and the screen
// opens the floating CellEditor where it allows an edit. A click on a fixed
// cell does not move the current cell and is reported apart, with the cell
// clicked, for what a screen does on such a click; Enter reports the current
// cell. A typed key does nothing on the grid (no search for a row starting
// with it; it is reported, for a screen to say why the cell takes no
// typing): typing goes into the editor the screen opens.
//
// A value shown rounded keeps its exact value behind the text: setCellValue
// stores both, and cellValue returns the exact value for as long as the cell
// shows that same text; once other text is written into the cell it reads
// the number the new text begins with. A capture reads a figure with
// cellNumberString, so a cell the user did not type into gives back the very
// value it was filled with, however its text rounds it.
//
// Reads outside the grid give an empty text (or 0) and writes outside it do
// nothing, so no screen can reach past a grid's cells.

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QTableWidget>

namespace ovix {

class CellGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultColWidthTw = 960;
    static constexpr int kDefaultRowHeightTw = 240;

    // A new grid has 2 rows and 2 columns, one of each fixed.
    explicit CellGrid(QWidget* parent = nullptr);
    explicit CellGrid(const QString& name, QWidget* parent = nullptr);

    // Shape. Cells added by growing the grid are empty and take the default
    // width, height and the column's alignment.
    void setRows(int rows);
    int rows() const { return rowCount(); }
    void setCols(int cols);
    int cols() const { return columnCount(); }
    void setFixedRows(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int n);
    int fixedCols() const { return fixedCols_; }
    bool hasCell(int row, int col) const;
    bool isFixedCell(int row, int col) const;

    // Text.
    QString cellText(int row, int col) const;
    std::string cellString(int row, int col) const;  // UTF-8
    void setCellText(int row, int col, const QString& text);
    void setCellText(int row, int col, const std::string& text);
    void setCellText(int row, int col, const char* text);
    // Empties the text of every cell, fixed ones included; the layout stays.
    void clearText();

    // The exact value behind a rounded shown text.
    void setCellValue(int row, int col, double exactValue, const QString& shownText);
    void setCellValue(int row, int col, double exactValue, const std::string& shownText);
    double cellValue(int row, int col) const;
    // A 4-byte figure in its 7-digit text, the decimal it stands for behind
    // it; a 4-byte fraction in per cent, the per cent of the very fraction
    // behind it.
    void setCellFigure(int row, int col, float figure);
    void setCellPercent(int row, int col, float fraction);
    // The text a capture reads: while the cell shows the text it was filled
    // with by setCellValue, a text that reads back to exactly the value
    // behind it; else the text shown (as typed). Empty for an empty cell.
    std::string cellNumberString(int row, int col) const;
    // Removes row `row`: the texts and values of the rows below move up one
    // row, the look of each row stays, and the last row goes.
    void removeDataRow(int row);

    // Sizes in twips. A row height or column width of 0 hides the row or
    // column. Positions are the cell's offset inside the grid as it is shown,
    // scrolling included.
    void setColWidthTw(int col, int twips);
    int colWidthTw(int col) const;
    void setRowHeightTw(int row, int twips);
    int rowHeightTw(int row) const;
    int colPosTw(int col) const;
    int rowPosTw(int row) const;
    int sumColWidthsTw() const;
    int sumRowHeightsTw() const;
    // Grows the rows whose text in column `col` needs more lines than they
    // hold (wrapped at its blanks at the column's width, in the cell's font)
    // to the height those lines take; no row shrinks. For captions laid out
    // for a narrower font.
    void fitRowsToText(int col);
    // The cell's rectangle in pixels, in the coordinates of `frame` (an
    // ancestor of the grid or any other widget of the same window).
    QRect cellRectIn(const QWidget* frame, int row, int col) const;

    // Look.
    void setCellBackColor(int row, int col, const QColor& color);
    QColor cellBackColor(int row, int col) const;  // invalid when the cell keeps the grid's own
    void setCellForeColor(int row, int col, const QColor& color);
    QColor cellForeColor(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment cellAlignment(int row, int col) const;
    // The alignment of every cell of the column below the fixed rows, also
    // of rows added later.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setCellFontSize(int row, int col, double points);
    double cellFontSize(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    bool cellFontBold(int row, int col) const;
    // Whole row or column at once, as the screens paint them.
    void setRowBackColor(int row, const QColor& color);

    // Colours the screens name: the system's button face (fixed cells,
    // locked values) and button shadow ("Edit" cells), and the light grey of
    // derived cells.
    static QColor buttonFaceColor();
    static QColor buttonShadowColor();
    static QColor derivedColor() { return QColor(224, 224, 224); }

    // The current cell. Code may make any cell current, fixed ones included.
    using QTableWidget::row;
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    void setCurrent(int row, int col);
    // Makes the cell current and gives the grid the keyboard: where the next
    // entry goes once a box laid over the screen closes (Enter opens the
    // cell's editor where the screen allows one).
    void focusCell(int row, int col);

    // The click a grid is reporting with gridClicked, while the screen
    // handles it: when and where (on the screen) the button went up. An
    // editor opened by that click takes the second click of a double-click,
    // which lands in the editor just laid over the cell, as part of the same
    // gesture.
    struct Click {
        quint64 timestamp = 0;
        QPointF globalPos;
    };
    static std::optional<Click> clickBeingReported();

signals:
    // A left click on a cell that is not fixed, reported with the current
    // cell after the click.
    void gridClicked(int row, int col);
    // Enter or Return while the grid has the focus, with the current cell.
    void enterPressed(int row, int col);
    // A key that types a character while the grid has the focus (no editor
    // open), with the current cell: a screen may say why the cell takes no
    // typing. The key does nothing else.
    void keyTyped(int row, int col);
    // A left click on a fixed cell (a header or a row label), with that
    // cell; the current cell stays where it was.
    void fixedCellClicked(int row, int col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

public:
    // No keyboard search: a key typed on the grid never moves the current
    // cell to a row whose text starts with it, where the next Enter would
    // open the editor on a value the user did not choose.
    void keyboardSearch(const QString& search) override;

private:
    QTableWidgetItem* cell(int row, int col) const;
    void fillCells();
    void styleFixedCells();
    void keepCurrentInside();
    QFont cellFont(const QTableWidgetItem* item) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    std::vector<int> colTw_;
    std::vector<int> rowTw_;
    std::vector<Qt::Alignment> colAlign_;
    int pressedRow_ = -1;
    int pressedCol_ = -1;
};

}  // namespace ovix
