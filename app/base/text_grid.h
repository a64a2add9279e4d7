#pragma once
// The texts of a grid as a screen shows them, row by row, for the captures
// that turn them into case values without a widget. Row 0 is the header row;
// reads outside the grid give an empty text and writes outside it do nothing,
// as on the grid itself.

#include <string>
#include <vector>

namespace ovix {

class TextGrid {
public:
    TextGrid() = default;
    TextGrid(int rows, int cols) { resize(rows, cols); }

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    void resize(int rows, int cols) {
        cols_ = cols < 0 ? 0 : cols;
        cells_.resize(static_cast<std::size_t>(rows < 0 ? 0 : rows));
        for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols_));
    }
    bool hasCell(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols_; }

    const std::string& at(int row, int col) const {
        static const std::string empty;
        return hasCell(row, col) ? cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : empty;
    }
    void set(int row, int col, std::string text) {
        if (hasCell(row, col)) cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
    }
    void addRow() { cells_.emplace_back(static_cast<std::size_t>(cols_)); }
    void removeRow(int row) {
        if (row >= 0 && row < rows()) cells_.erase(cells_.begin() + row);
    }

    bool operator==(const TextGrid&) const = default;

private:
    std::vector<std::vector<std::string>> cells_;
    int cols_ = 0;
};

}  // namespace ovix
