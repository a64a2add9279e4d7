#pragma once
// Checks of an equality or a limit among the case's figures. A 4-byte figure
// is taken as the decimal its text stands for (figureValue), whether it was
// typed or read from a file, never as its binary neighbour: a case read with
// a capacity factor of 90 % balances 2 x 37.5 MWth against 75 MWth exactly,
// as it does typed. Sums and products of those decimals are worked out in 8
// bytes, which strays from the user's arithmetic by a few units in the 16th
// digit of the amounts that went into them; two amounts agree when they
// differ by no more than that. The slack is far below a 4-byte step, so a
// true excess is never let through: 3 x 150.3 is 450.9, and 450.8 still falls
// short of it. A figure worked out from others (a count, a demand, a rest) is
// worked out the same way and held in its 4-byte field once, at the end.

#include <cstdint>
#include <optional>

namespace ovix {

class Decimal {
public:
    constexpr Decimal() = default;
    // A number that is a decimal already: a typed entry, a count.
    Decimal(double exact);
    Decimal(int count) : Decimal(static_cast<double>(count)) {}
    // A 4-byte figure must say which decimal it is taken as.
    Decimal(float) = delete;

    // The decimal a 4-byte figure stands for.
    static Decimal of(float figure);
    // The decimal of the 4-byte figure an 8-byte value is held as (a cell's
    // value, which its capture stores in a 4-byte field); a value beyond
    // what 4 bytes hold is taken as it is.
    static Decimal held(double value);
    // The decimal of that 4-byte figure once a file has carried it
    // (filedFigureValue): what a limit is judged on where the file writes
    // fewer digits than the field holds.
    static Decimal filed(double value);

    double value() const { return value_; }

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // b is not 0; a quotient by 0 is not finite, as a division by 0 is.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }

    // a is larger than b by more than the arithmetic's rounding.
    friend bool exceeds(const Decimal& a, const Decimal& b);
    // a and b differ by no more than the arithmetic's rounding.
    friend bool agrees(const Decimal& a, const Decimal& b);
    // The least whole number not below a, a that agrees with a whole number
    // counting as that number: 8760 hours worked out as 8760.0000000001 need
    // one year, not two. Nothing when a is not finite or beyond 8 bytes'
    // whole numbers.
    friend std::optional<std::int64_t> wholeAtLeast(const Decimal& a);
    // The value held in a 4-byte field, when one holds it.
    std::optional<float> heldFigure() const;

private:
    double value_ = 0;
    // A bound on the magnitudes the value was worked out through, which
    // bounds the rounding it carries, also where terms cancel.
    double size_ = 0;
};

// The fraction a per cent held in 4 bytes stands for: the decimal of the
// per cent over 100, held in 4 bytes once, so 0.3 % is 0.003, not the
// 0.0029999998 of the 4-byte 0.3 divided in 4 bytes. Losses, assays and
// construction shares typed in per cent are taken as these fractions.
float fractionOfPercent(float percent);

}  // namespace ovix
