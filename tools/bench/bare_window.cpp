// The floor that start-up time and memory are measured against: an empty Qt window of the
// main window's size, with nothing loaded beyond what showing it takes.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(1100, 745);
    window.show();
    return app.exec();
}
