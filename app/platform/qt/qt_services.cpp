/*
 * Answers questions about the screen, number symbols, year and program folder from Qt at each
 * call. The only state kept is the locale switch, which set saves and restore puts back.
 */
#include "platform/qt/qt_services.h"

#include <clocale>

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace ovix {

namespace {
// Without a screen the result is Qt's invalid QSize(), so width and height both read -1.
QSize primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
}  // namespace

int QtScreenInfo::widthPixels() const { return primaryScreenSize().width(); }
int QtScreenInfo::heightPixels() const { return primaryScreenSize().height(); }

std::string QtLocaleSettings::read(LocaleItem item) const {
    const QLocale user = QLocale::system();
    return (item == LocaleItem::DecimalSymbol ? user.decimalPoint() : user.groupSeparator()).toStdString();
}

// The guard keeps a second call from saving the "C" form as the state to restore.
void QtLocaleSettings::set(LocaleItem, const std::string&) {
    // Both symbols come with one switch of the process to the "C" form.
    if (forced_) return;
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale may overwrite the text behind the pointer.
    savedNumeric_ = numeric ? numeric : "C";
    savedDefault_ = QLocale();
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    forced_ = true;
}

// One call undoes the switch for both symbols; a further one does nothing.
void QtLocaleSettings::restore(LocaleItem, const std::string&) {
    if (!forced_) return;
    QLocale::setDefault(savedDefault_);
    std::setlocale(LC_NUMERIC, savedNumeric_.c_str());
    forced_ = false;
}

int QtClock::currentYear() const { return QDate::currentDate().year(); }

ProgramFolder executableFolder() {
    return ProgramFolder(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace ovix
