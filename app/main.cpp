// OVIX: estimates the cost of hydrogen made with nuclear energy.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("OVIX");
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
