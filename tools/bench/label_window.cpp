// The floor of start-up time and of memory with no place stored: a window of the main window's
// size holding about as many plain labels as the main window has, each with a short text, so
// that creating, measuring and laying out labels is counted on both sides.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int columns = 5;
constexpr int rows = 20;

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("label_window"));
    window.resize(1100, 745);
    auto* grid = new QGridLayout(&window);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(row * columns + column + 1)), row, column);
    }
    window.show();
    return app.exec();
}
