/*
 * Builds a grid on QTableWidget whose sizes are kept in twips and whose cells can hold an exact
 * number behind the text they show. Twip sizes and column alignments sit in vectors beside Qt's
 * own pixel sizes; setRows and setCols resize both, then give new cells their items and style the
 * fixed ones. An exact number is stored with the text it was shown as, and counts only while the
 * cell still shows that text. A mouse press is remembered until its release, so that a click is
 * reported only when both fall on one cell, and CellEditor can read that click while the report
 * runs.
 */
#include "platform/qt/cell_grid.h"

#include <optional>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "base/numtext.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"

namespace ovix {

namespace {
constexpr int kExactRole = Qt::UserRole + 1;  // the exact value behind the text
constexpr int kShownRole = Qt::UserRole + 2;  // the text that value was shown as
constexpr int kFixedRole = Qt::UserRole + 3;  // styled as a fixed cell
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Set only while a grid reports a click (the screens run on one thread).
std::optional<CellGrid::Click> reportedClick;

// Where a row or column starts in the viewport; a hidden one starts where the
// shown one before it ends.
int viewportPos(const QHeaderView* h, int index) {
    // Qt gives a hidden section no useful place of its own, so the hidden case is worked out
    // below: with columns 0 and 1 shown at 0 and 40, each 40 wide, a hidden column 2 starts at 80.
    if (!h->isSectionHidden(index)) return h->sectionViewportPosition(index);
    for (int i = index - 1; i >= 0; --i)
        if (!h->isSectionHidden(i)) return h->sectionViewportPosition(i) + h->sectionSize(i);
    // Nothing before it is shown, so it starts where the content does: scrolled by 30 pixels, that
    // is -30.
    return -h->offset();
}

// Captions wrap at their blanks; a figure (one word) never wraps, so it is
// cut at the cell's edge instead of being broken or replaced by an ellipsis.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills in the text and the wrap feature, so the test on the text has to
        // follow it.
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->text.contains(QLatin1Char(' ')))
            option->features &= ~QStyleOptionViewItem::WrapText;
    }
};

// Cells keep a hair of margin, so that a formatted figure fills its column
// as the layouts expect.
class CellStyle : public QProxyStyle {
public:
    // Qt's item views pad a cell's text by this metric plus one pixel, so 0 leaves one pixel each
    // side; fitRowsToText counts on that.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selection is shown by the screens' own cell colours, never by Qt's.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid for the next control instead of walking through the cells.
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without a minimum of 0, Qt would widen a narrow column to the style's own minimum and it
    // would no longer match its twips.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultSectionSize(tw(kDefaultColWidthTw));
    verticalHeader()->setDefaultSectionSize(tw(kDefaultRowHeightTw));
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    // A view does not own its delegate; the grid as parent deletes it.
    setItemDelegate(new CellDelegate(this));
    auto* cellStyle = new CellStyle;
    // setStyle does not take ownership either, so the style is parented to the grid.
    cellStyle->setParent(this);
    setStyle(cellStyle);
    // There are no columns yet, so this call makes no items; setCols then fills all four cells.
    setRows(2);
    setCols(2);
}

CellGrid::CellGrid(const QString& name, QWidget* parent) : CellGrid(parent) { setObjectName(name); }

// ---- shape ----

void CellGrid::setRows(int rows) {
    rows = std::max(rows, 0);
    // Read before the table changes, so that only added rows get the default height: going from 2
    // to 5 rows sets rows 2, 3 and 4, and going down sets none.
    const int old = rowCount();
    setRowCount(rows);
    // Must come before setRowHeightTw, which writes into this vector by row number.
    rowTw_.resize(static_cast<std::size_t>(rows), kDefaultRowHeightTw);
    for (int r = old; r < rows; ++r) setRowHeightTw(r, kDefaultRowHeightTw);
    fillCells();
}

void CellGrid::setCols(int cols) {
    cols = std::max(cols, 0);
    const int old = columnCount();
    setColumnCount(cols);
    colTw_.resize(static_cast<std::size_t>(cols), kDefaultColWidthTw);
    // Resized before fillCells, which reads a column's alignment for each new item.
    colAlign_.resize(static_cast<std::size_t>(cols), kDefaultAlignment);
    for (int c = old; c < cols; ++c) setColWidthTw(c, kDefaultColWidthTw);
    fillCells();
}

void CellGrid::setFixedRows(int n) {
    fixedRows_ = std::max(n, 0);
    styleFixedCells();
}

void CellGrid::setFixedCols(int n) {
    fixedCols_ = std::max(n, 0);
    styleFixedCells();
}

bool CellGrid::hasCell(int row, int col) const { return row >= 0 && col >= 0 && row < rows() && col < cols(); }

// A cell in either band is fixed: with one fixed row and one fixed column, both (0, 3) and (4, 0)
// are. A place outside the grid is not.
bool CellGrid::isFixedCell(int row, int col) const {
    return hasCell(row, col) && (row < fixedRows_ || col < fixedCols_);
}

// Gives null outside the grid, which lets the setters ignore such a place and the getters return a
// default.
QTableWidgetItem* CellGrid::cell(int row, int col) const { return hasCell(row, col) ? item(row, col) : nullptr; }

void CellGrid::fillCells() {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            if (!item(r, c)) {
                auto* it = new QTableWidgetItem;
                const bool fixed = r < fixedRows_ || c < fixedCols_;
                // Set only when the item is made; a later change of the fixed rows or columns
                // leaves the alignment of existing cells alone.
                it->setTextAlignment(fixed ? kDefaultAlignment : colAlign_[static_cast<std::size_t>(c)]);
                setItem(r, c, it);
            }
    styleFixedCells();
    keepCurrentInside();
}

void CellGrid::styleFixedCells() {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) continue;
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            // An item without this mark has never been styled and always goes on. One whose state
            // is unchanged is skipped, so a colour a screen gave a cell outlives later calls.
            const QVariant styled = it->data(kFixedRole);
            const bool wasFixed = styled.toBool();
            if (styled.isValid() && fixed == wasFixed) continue;
            it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // A cell that stops being fixed loses its background altogether, including a colour
            // set while it was fixed.
            if (fixed) it->setBackground(buttonFaceColor());
            else if (wasFixed) it->setData(Qt::BackgroundRole, QVariant());
            it->setData(kFixedRole, fixed);
        }
}

void CellGrid::keepCurrentInside() {
    if (rows() == 0 || cols() == 0) return;
    if (hasCell(currentRow(), currentColumn())) return;
    // Picks the first cell past the fixed ones, or the last there is: with one row that is also
    // fixed, min(1, 0) gives row 0.
    setCurrent(std::min(fixedRows_, rows() - 1), std::min(fixedCols_, cols() - 1));
}

// ---- text and values ----

QString CellGrid::cellText(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

std::string CellGrid::cellString(int row, int col) const { return cellText(row, col).toStdString(); }

void CellGrid::setCellText(int row, int col, const QString& text) {
    QTableWidgetItem* it = cell(row, col);
    if (!it) return;
    // Writing back the same text keeps the exact value: over 12.3456 shown as "12.35", writing
    // "12.35" keeps 12.3456, while "12.40" drops it. The comparison must precede setText.
    if (it->text() != text) {
        it->setData(kExactRole, QVariant());
        it->setData(kShownRole, QVariant());
    }
    it->setText(text);
}

void CellGrid::setCellText(int row, int col, const std::string& text) {
    setCellText(row, col, QString::fromStdString(text));
}

void CellGrid::setCellText(int row, int col, const char* text) { setCellText(row, col, QString::fromUtf8(text)); }

// Covers the fixed cells as well; sizes, colours and fonts stay.
void CellGrid::clearText() {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) setCellText(r, c, QString());
}

void CellGrid::setCellValue(int row, int col, double exactValue, const QString& shownText) {
    QTableWidgetItem* it = cell(row, col);
    if (!it) return;
    it->setText(shownText);
    it->setData(kExactRole, exactValue);
    // Kept beside the value so that exactBehind can tell when the text has since been changed.
    it->setData(kShownRole, shownText);
}

void CellGrid::setCellValue(int row, int col, double exactValue, const std::string& shownText) {
    setCellValue(row, col, exactValue, QString::fromStdString(shownText));
}

namespace {
// The exact value behind the item's text, while it shows the text it was
// filled with.
std::optional<double> exactBehind(const QTableWidgetItem* it) {
    const QVariant exact = it->data(kExactRole);
    if (exact.isValid() && it->data(kShownRole).toString() == it->text()) return exact.toDouble();
    return std::nullopt;
}
}  // namespace

double CellGrid::cellValue(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (!it) return 0;
    if (const auto exact = exactBehind(it)) return *exact;
    return leadingNumber(it->text().toStdString());
}

void CellGrid::setCellFigure(int row, int col, float figure) {
    setCellValue(row, col, figureValue(figure), ordinaryText(figure));
}

// What is stored is the per cent, so cellValue gives 12.5 for a fraction of 0.125.
void CellGrid::setCellPercent(int row, int col, float fraction) {
    // The per cent of a 4-byte fraction is exact in 8 bytes, and divides
    // back into the very fraction.
    setCellValue(row, col, static_cast<double>(fraction) * 100.0, percentText(fraction));
}

std::string CellGrid::cellNumberString(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    // An empty text gives an empty string even when an exact value lies behind it.
    if (!it || it->text().isEmpty()) return {};
    if (const auto exact = exactBehind(it)) return exactNumberText(*exact);
    return it->text().toStdString();
}

// Moves the contents below up by one and cuts the last row: removing row 2 of 5 copies row 3 to 2
// and 4 to 3, then drops row 4. Heights, colours and fonts stay with their row numbers.
void CellGrid::removeDataRow(int row) {
    if (row < 0 || row >= rows()) return;
    for (int r = row; r + 1 < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            QTableWidgetItem* to = item(r, c);
            const QTableWidgetItem* from = item(r + 1, c);
            if (!to || !from) continue;
            to->setText(from->text());
            // The value and its shown text travel with the text; left behind, the old pair could
            // pass for the new text's value whenever both rows show the same.
            to->setData(kExactRole, from->data(kExactRole));
            to->setData(kShownRole, from->data(kShownRole));
        }
    setRows(rows() - 1);
}

// ---- sizes ----

void CellGrid::setColWidthTw(int col, int twips) {
    if (col < 0 || col >= cols()) return;
    twips = std::max(twips, 0);
    // The twips are kept as given, since the pixel width is rounded. Width 0 hides the column, and
    // a later positive width shows it again.
    colTw_[static_cast<std::size_t>(col)] = twips;
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, tw(twips));
}

int CellGrid::colWidthTw(int col) const {
    return col >= 0 && col < cols() ? colTw_[static_cast<std::size_t>(col)] : 0;
}

void CellGrid::setRowHeightTw(int row, int twips) {
    if (row < 0 || row >= rows()) return;
    twips = std::max(twips, 0);
    rowTw_[static_cast<std::size_t>(row)] = twips;
    setRowHidden(row, twips == 0);
    if (twips > 0) setRowHeight(row, tw(twips));
}

int CellGrid::rowHeightTw(int row) const {
    return row >= 0 && row < rows() ? rowTw_[static_cast<std::size_t>(row)] : 0;
}

// Measured from the viewport's edge, so the result changes as the grid scrolls.
int CellGrid::colPosTw(int col) const {
    return col >= 0 && col < cols() ? pixelsToTwips(viewportPos(horizontalHeader(), col)) : 0;
}

int CellGrid::rowPosTw(int row) const {
    return row >= 0 && row < rows() ? pixelsToTwips(viewportPos(verticalHeader(), row)) : 0;
}

int CellGrid::sumColWidthsTw() const {
    int sum = 0;
    for (int w : colTw_) sum += w;
    return sum;
}

int CellGrid::sumRowHeightsTw() const {
    int sum = 0;
    for (int h : rowTw_) sum += h;
    return sum;
}

void CellGrid::fitRowsToText(int col) {
    if (col < 0 || col >= cols() || isColumnHidden(col)) return;
    // What a cell leaves its text: a pixel of margin each side and the grid line.
    const int textWidth = columnWidth(col) - 3;
    for (int r = 0; r < rows(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        // Text without a blank is skipped because CellDelegate never wraps it.
        if (!it || isRowHidden(r) || !it->text().contains(QLatin1Char(' '))) continue;
        const QFontMetrics fm(cellFont(it));
        const int needed = fm.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, it->text()).height() + 1;
        // Rows only grow here; a row already high enough keeps its height.
        if (needed > rowHeight(r)) setRowHeightTw(r, pixelsToTwips(needed));
    }
}

QRect CellGrid::cellRectIn(const QWidget* frame, int row, int col) const {
    if (!hasCell(row, col)) return {};
    // A hidden row or column gives a rectangle of no height or width at the place where it would
    // start.
    QRect r(viewportPos(horizontalHeader(), col), viewportPos(verticalHeader(), row),
            isColumnHidden(col) ? 0 : columnWidth(col), isRowHidden(row) ? 0 : rowHeight(row));
    QPoint topLeft;
    // mapTo works only towards an ancestor, so a frame elsewhere goes through screen coordinates.
    // Without a frame the place is relative to the grid itself.
    if (frame && frame->isAncestorOf(viewport()))
        topLeft = viewport()->mapTo(frame, r.topLeft());
    else if (frame)
        topLeft = frame->mapFromGlobal(viewport()->mapToGlobal(r.topLeft()));
    else
        topLeft = viewport()->mapTo(this, r.topLeft());
    return QRect(topLeft, r.size());
}

// ---- look ----

void CellGrid::setCellBackColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* it = cell(row, col)) it->setBackground(color);
}

QColor CellGrid::cellBackColor(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (!it) return {};
    const QVariant v = it->data(Qt::BackgroundRole);
    // An invalid colour means that none was set, whereas cellForeColor falls back to the palette's
    // text colour.
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}

void CellGrid::setCellForeColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* it = cell(row, col)) it->setForeground(color);
}

QColor CellGrid::cellForeColor(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    if (!it) return {};
    const QVariant v = it->data(Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color() : palette().color(QPalette::Text);
}

void CellGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    if (QTableWidgetItem* it = cell(row, col)) it->setTextAlignment(alignment);
}

Qt::Alignment CellGrid::cellAlignment(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment();
}

void CellGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols()) return;
    // Remembered for rows added later; the loop below leaves the fixed rows as they are.
    colAlign_[static_cast<std::size_t>(col)] = alignment;
    for (int r = fixedRows_; r < rows(); ++r) setCellAlignment(r, col, alignment);
}

QFont CellGrid::cellFont(const QTableWidgetItem* item) const {
    // An item without a font of its own would answer with the application's default font, not the
    // grid's.
    return item->data(Qt::FontRole).isValid() ? item->font() : font();
}

void CellGrid::setCellFontSize(int row, int col, double points) {
    QTableWidgetItem* it = cell(row, col);
    if (!it || !(points > 0)) return;
    QFont f = cellFont(it);
    f.setPointSizeF(points);
    it->setFont(f);
}

double CellGrid::cellFontSize(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    // Qt gives -1 for a font sized in pixels; CellEditor::open then keeps its box's own font.
    return it ? cellFont(it).pointSizeF() : font().pointSizeF();
}

void CellGrid::setCellFontBold(int row, int col, bool bold) {
    QTableWidgetItem* it = cell(row, col);
    if (!it) return;
    QFont f = cellFont(it);
    f.setBold(bold);
    it->setFont(f);
}

bool CellGrid::cellFontBold(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it && cellFont(it).bold();
}

void CellGrid::setRowBackColor(int row, const QColor& color) {
    for (int c = 0; c < cols(); ++c) setCellBackColor(row, c, color);
}

QColor CellGrid::buttonFaceColor() { return QApplication::palette().color(QPalette::Button); }
QColor CellGrid::buttonShadowColor() { return QApplication::palette().color(QPalette::Dark); }

// ---- current cell ----

int CellGrid::row() const { return currentRow(); }
int CellGrid::col() const { return currentColumn(); }

void CellGrid::setRow(int row) { setCurrent(row, col() < 0 ? 0 : col()); }
void CellGrid::setCol(int col) { setCurrent(row() < 0 ? 0 : row(), col); }

void CellGrid::setCurrent(int row, int col) {
    // Fixed cells are accepted here, unlike by a click or an arrow key.
    if (hasCell(row, col)) setCurrentCell(row, col);
}

void CellGrid::focusCell(int row, int col) {
    setCurrent(row, col);
    setFocus(Qt::OtherFocusReason);
}

// ---- mouse and keys ----

void CellGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool onCell = index.isValid() && event->button() == Qt::LeftButton;
    // Recorded before the fixed cell returns below, because its release needs the place to emit
    // fixedCellClicked.
    pressedRow_ = onCell ? index.row() : -1;
    pressedCol_ = onCell ? index.column() : -1;
    // A header cell never becomes current by a click.
    if (index.isValid() && isFixedCell(index.row(), index.column())) {
        event->setAccepted(true);
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    // An invalid index has row and column -1, the same as the marks of a press off the cells, so
    // the test below also asks for a valid index.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on a fixed cell (a row label or a header) is not reported: the
    // current cell it would be reported with is another one, and an editor
    // opened there would take what the user meant for the clicked row.
    const bool onPressed = event->button() == Qt::LeftButton && index.isValid() && index.row() == pressedRow_ &&
                           index.column() == pressedCol_;
    const bool fixed = onPressed && isFixedCell(pressedRow_, pressedCol_);
    // Copied and cleared before any signal goes out, since a handler may run an event loop of its
    // own or destroy the grid.
    const int fixedRow = pressedRow_, fixedCol = pressedCol_;
    pressedRow_ = pressedCol_ = -1;
    if (fixed) {
        event->setAccepted(true);
        emit fixedCellClicked(fixedRow, fixedCol);
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    // Last: the screen's handler may close the screen that holds this grid.
    if (!onPressed) return;
    // A handler that runs its own event loop can have another click reported inside this one; the
    // outer click is put back afterwards.
    const std::optional<Click> outer = reportedClick;
    reportedClick = Click{event->timestamp(), event->globalPosition()};
    emit gridClicked(row(), col());
    // Touches no member, as the grid may be gone by now.
    reportedClick = outer;
}

std::optional<CellGrid::Click> CellGrid::clickBeingReported() { return reportedClick; }

// With the marks at -1, the release that ends the double-click matches no cell, so the pair brings
// one gridClicked.
void CellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of the pair has been reported; the second is not a
    // click of its own.
    pressedRow_ = pressedCol_ = -1;
    event->setAccepted(true);
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->setAccepted(true);
        emit enterPressed(row(), col());
        return;
    }
    const QString text = event->text();
    // A printable key such as "5" is reported with its cell only, not its character. Arrows, which
    // have no text, and Ctrl or Alt combinations go on to the base class.
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->setAccepted(true);
        emit keyTyped(row(), col());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// The base version would move the current cell to one whose text begins with the typed keys.
void CellGrid::keyboardSearch(const QString&) {}

QModelIndex CellGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // A move that would end on a fixed cell stays put: with one fixed row, Up from row 1 remains
    // at row 1.
    if (next.isValid() && isFixedCell(next.row(), next.column())) return currentIndex();
    return next;
}

}  // namespace ovix
