#pragma once
// Fixed-size tables of the case model. Slots keep the numbering the screens
// and files use (slot 0 exists but the data start at 1), and every access is
// checked: an index outside the table throws IndexError, which a file reader
// turns into a read error of its section and a screen into a refusal.

#include <array>
#include <stdexcept>
#include <string>

namespace ovix {

struct IndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

template <class T, int Last>
class Table {
public:
    static constexpr int last = Last;

    T& operator[](int i) { return a_[check(i)]; }
    const T& operator[](int i) const { return a_[check(i)]; }
    T& at(int i) { return a_[check(i)]; }
    const T& at(int i) const { return a_[check(i)]; }
    static constexpr bool valid(int i) { return i >= 0 && i <= Last; }
    void fill(const T& v) { a_.fill(v); }
    auto begin() { return a_.begin(); }
    auto end() { return a_.end(); }
    auto begin() const { return a_.begin(); }
    auto end() const { return a_.end(); }
    bool operator==(const Table&) const = default;

private:
    static std::size_t check(int i) {
        if (!valid(i))
            throw IndexError("index " + std::to_string(i) + " outside 0.." + std::to_string(Last));
        return static_cast<std::size_t>(i);
    }
    std::array<T, Last + 1> a_{};
};

template <class T, int LastRow, int LastCol>
class Table2 {
public:
    static constexpr int lastRow = LastRow;
    static constexpr int lastCol = LastCol;

    T& operator()(int r, int c) { return rows_.at(r).at(c); }
    const T& operator()(int r, int c) const { return rows_.at(r).at(c); }
    Table<T, LastCol>& row(int r) { return rows_.at(r); }
    const Table<T, LastCol>& row(int r) const { return rows_.at(r); }
    static constexpr bool valid(int r, int c) { return r >= 0 && r <= LastRow && c >= 0 && c <= LastCol; }
    void fill(const T& v) {
        for (auto& r : rows_) r.fill(v);
    }
    bool operator==(const Table2&) const = default;

private:
    Table<Table<T, LastCol>, LastRow> rows_{};
};

}  // namespace ovix
