#pragma once
// The production implementations of the plain platform services.

#include <QLocale>

#include "platform/clock.h"
#include "platform/locale_settings.h"
#include "platform/program_folder.h"
#include "platform/screen_info.h"

namespace ovix {

// The primary screen as Qt reports it.
class QtScreenInfo : public ScreenInfo {
public:
    int widthPixels() const override;
    int heightPixels() const override;
};

// Reads the user's symbols from the system locale; set and restore act on
// this process only: "set" makes the process format and parse numbers in
// the "C" form, "restore" puts back what the process used before.
class QtLocaleSettings : public LocaleSettings {
public:
    std::string read(LocaleItem item) const override;
    void set(LocaleItem item, const std::string& symbol) override;
    void restore(LocaleItem item, const std::string& savedSymbol) override;

private:
    bool forced_ = false;
    std::string savedNumeric_;
    QLocale savedDefault_;
};

class QtClock : public Clock {
public:
    int currentYear() const override;
};

// The folder of the running executable.
ProgramFolder executableFolder();

}  // namespace ovix
