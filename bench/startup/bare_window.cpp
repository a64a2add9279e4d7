// The yardstick of the start-up measurement: a bare Qt Widgets window,
// shown maximised as the program's start-up screen is, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare window"));
    w.showMaximized();
    return app.exec();
}
