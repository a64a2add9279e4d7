// Test entry point: a QApplication on the offscreen platform (unless the
// environment names another), so screen tests run without a display, with
// the program's own font, so screens lay out as they do for a user.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/screen_font.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ovix::useScreenFont(app);
    return RUN_ALL_TESTS();
}
