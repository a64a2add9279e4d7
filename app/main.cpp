// OVIX: estimates the cost of hydrogen made with nuclear energy.
#include <QApplication>

#include "shell/app_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return ovix::runOvix(app);
}
