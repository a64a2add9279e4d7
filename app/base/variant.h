#pragma once
// A value that is empty, a number or a text, as the variant fields of the
// data files and the currency rates hold it.

#include <string>

namespace ovix {

// A value of a variant field: empty, a number or a text.
struct Variant {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0.0;
    std::string text;

    static Variant ofNumber(double v) { return {Kind::Number, v, {}}; }
    static Variant ofText(std::string t) { return {Kind::Text, 0.0, std::move(t)}; }
    bool isEmpty() const { return kind == Kind::Empty; }
    double toNumber() const;       // a text gives its leading number
    std::string toText() const;    // a number gives its ordinary 15-digit text
    bool operator==(const Variant&) const = default;
};

}  // namespace ovix
