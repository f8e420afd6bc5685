#include "app/mdi1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MDI1 window;
    return app.exec();
}
