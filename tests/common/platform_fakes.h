#pragma once
// Test stand-ins for the platform services: a screen and a year fixed by the
// test, locale symbols the test injects (every set and restore recorded), and
// a help service that records the contexts asked for.

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/help.h"
#include "platform/locale_settings.h"
#include "platform/screen_info.h"

namespace ovix::test {

class FixedScreenInfo : public ScreenInfo {
public:
    FixedScreenInfo(int width = 1024, int height = 768) : width(width), height(height) {}
    int widthPixels() const override { return width; }
    int heightPixels() const override { return height; }
    int width;
    int height;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(int year = 2024) : year(year) {}
    int currentYear() const override { return year; }
    int year;
};

// Behaves like a user setting: a set or restore changes what read reports.
class RecordingLocaleSettings : public LocaleSettings {
public:
    RecordingLocaleSettings(std::string decimal = ".", std::string grouping = ",")
        : decimal(std::move(decimal)), grouping(std::move(grouping)) {}

    struct Call {
        bool restore = false;  // false: set
        LocaleItem item = LocaleItem::DecimalSymbol;
        std::string symbol;
        bool operator==(const Call&) const = default;
    };

    std::string read(LocaleItem item) const override {
        return item == LocaleItem::DecimalSymbol ? decimal : grouping;
    }
    void set(LocaleItem item, const std::string& symbol) override { write(false, item, symbol); }
    void restore(LocaleItem item, const std::string& savedSymbol) override { write(true, item, savedSymbol); }

    std::string decimal;
    std::string grouping;
    std::vector<Call> calls;

private:
    void write(bool restoring, LocaleItem item, const std::string& symbol) {
        calls.push_back({restoring, item, symbol});
        (item == LocaleItem::DecimalSymbol ? decimal : grouping) = symbol;
    }
};

// Records every context; reports a page as shown for the contexts listed in
// `pages` (all of them when the list is empty).
class RecordingHelp : public Help {
public:
    bool show(int context) override {
        shown.push_back(context);
        if (pages.empty()) return true;
        for (int p : pages)
            if (p == context) return true;
        return false;
    }
    std::vector<int> pages;
    std::vector<int> shown;
};

}  // namespace ovix::test
