#include "base/decimal_figures.h"

#include <algorithm>
#include <cmath>

#include "base/entry_rules.h"
#include "base/numtext.h"

namespace ovix {

namespace {

// Each decimal reads in as its nearest 8-byte value and each operation rounds
// once more, a few units in the 16th digit each. A millionth of a millionth
// of the amounts leaves room for long sums; figures of 9 significant digits
// that truly differ do so by a thousand times more.
constexpr double kSlack = 1e-12;

}  // namespace

Decimal::Decimal(double exact) : value_(exact), size_(std::fabs(exact)) {}

Decimal Decimal::of(float figure) { return Decimal(figureValue(figure)); }

Decimal Decimal::held(double value) {
    return fitsFourBytes(value) ? of(static_cast<float>(value)) : Decimal(value);
}

Decimal Decimal::filed(double value) {
    return fitsFourBytes(value) ? Decimal(filedFigureValue(static_cast<float>(value))) : Decimal(value);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Decimal r(a.value_ + b.value_);
    r.size_ = a.size_ + b.size_;
    return r;
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    Decimal r(a.value_ - b.value_);
    r.size_ = a.size_ + b.size_;
    return r;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal r(a.value_ * b.value_);
    r.size_ = a.size_ * b.size_;
    return r;
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    Decimal r(a.value_ / b.value_);
    // A quotient strays by the stray of a over b, and by b's relative stray.
    const double bMagnitude = std::fabs(b.value_);
    r.size_ = a.size_ / bMagnitude + std::fabs(r.value_) * (b.size_ / bMagnitude);
    return r;
}

bool exceeds(const Decimal& a, const Decimal& b) {
    const double slack = kSlack * std::max(a.size_, b.size_);
    // Beyond what 8 bytes hold no rounding is left to allow for.
    if (!std::isfinite(slack)) return a.value_ > b.value_;
    return a.value_ - b.value_ > slack;
}

bool agrees(const Decimal& a, const Decimal& b) {
    const double slack = kSlack * std::max(a.size_, b.size_);
    if (!std::isfinite(slack)) return a.value_ == b.value_;
    return std::fabs(a.value_ - b.value_) <= slack;
}

std::optional<std::int64_t> wholeAtLeast(const Decimal& a) {
    if (!std::isfinite(a.value_) || std::fabs(a.value_) >= 9.0e15) return std::nullopt;
    const double nearest = std::round(a.value_);
    const double whole = agrees(a, Decimal(nearest)) ? nearest : std::ceil(a.value_);
    return static_cast<std::int64_t>(whole);
}

std::optional<float> Decimal::heldFigure() const {
    if (!fitsFourBytes(value_)) return std::nullopt;
    return static_cast<float>(value_);
}

float fractionOfPercent(float percent) {
    return (Decimal::of(percent) / Decimal(100)).heldFigure().value_or(percent / 100);
}

}  // namespace ovix
