// The floor of start-up time and of memory with no place stored: a window of the main window's
// size holding about as many plain labels as the main window has, each with a short text, so
// that creating, measuring and laying out labels is counted on both sides.

#include "label_grid.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("label_window"));
    window.resize(1100, 745);
    fill_with_labels(window);
    window.show();
    return app.exec();
}
