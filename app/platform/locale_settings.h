#pragma once
// The two symbols of the user's locale that the program changes at start and
// writes back at the end. Linux has no per-user decimal or grouping setting
// shared by programs, so the production implementation reports the user's
// symbols but changes only this process (numbers in "C" form) and undoes that
// on restore; nothing outside the process changes.

#include <string>

namespace ovix {

enum class LocaleItem { DecimalSymbol, GroupingSymbol };

class LocaleSettings {
public:
    virtual ~LocaleSettings() = default;
    // The user's symbol for the item; empty when it cannot be read.
    virtual std::string read(LocaleItem item) const = 0;
    // Makes the item the given symbol ("." for the decimal, "," for grouping).
    virtual void set(LocaleItem item, const std::string& symbol) = 0;
    // Writes a remembered symbol of the user back.
    virtual void restore(LocaleItem item, const std::string& savedSymbol) = 0;
};

}  // namespace ovix
