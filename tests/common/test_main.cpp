// Test entry point: a QApplication on the offscreen platform (unless the
// environment names another), so screen tests run without a display, with
// the program's own font, so screens lay out as they do for a user.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/screen_font.h"

// The calculation libraries are opened at run time and keep thread-local
// texts; the leak checker misreads such dynamic thread-local blocks on this
// C library and crashes after a passing test. Static thread-local storage,
// stacks and globals are still scanned. Built in, as the test list does not
// hand the sanitizer settings to each test.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ovix::useScreenFont(app);
    return RUN_ALL_TESTS();
}
