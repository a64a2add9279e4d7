// Test entry point: a QApplication on the offscreen platform (unless the
// environment names another), so screen tests run without a display, with
// the program's own font, so screens lay out as they do for a user.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_font.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ovix::useScreenFont(app);
    ovix::useWholeFigureDoubleClick(app);
    return RUN_ALL_TESTS();
}

// The sanitizer runtime's __tls_get_addr hook can take a heap block of a
// loaded engine's thread-local storage for an old glibc header, so the leak
// check at exit crashes after a test that passed, depending only on where
// the block lands. Glibc since 2.25 needs no such hook. (Options given in the
// environment still come on top of these.)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
