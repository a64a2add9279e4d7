/*
 * Reads a variant as a number or a text, converting between the two through numtext and giving 0
 * or an empty text when it is empty.
 */
#include "base/variant.h"

#include "base/numtext.h"

namespace ovix {

double Variant::toNumber() const {
    switch (kind) {
        case Kind::Number: return number;
        case Kind::Text: return leadingNumber(text);
        case Kind::Empty: break;
    }
    return 0.0;
}

std::string Variant::toText() const {
    switch (kind) {
        case Kind::Number: return ordinaryText(number);
        case Kind::Text: return text;
        case Kind::Empty: break;
    }
    return {};
}

}  // namespace ovix
