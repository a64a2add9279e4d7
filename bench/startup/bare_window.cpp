// The yardstick of the start-up measurement: a bare Qt Widgets window,
// shown maximised as the program's start-up screen is, and nothing else.
// Like the start-up screen it is first given the whole available screen:
// with no window manager (the virtual display of the measurement) a
// maximised window is not enlarged and would keep Qt's default 640 x 480,
// a quarter of the pixels to fill and to put on the screen.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare window"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return app.exec();
}
