/*
 * Fills a window that has no layout yet with 100 labels numbered along the rows: row 19, column 4
 * gives 19 * 5 + 4 + 1 = 100.
 */
#include "label_grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int columns = 5;
constexpr int rows = 20;

}  // namespace

void fill_with_labels(QWidget& window)
{
    auto* grid = new QGridLayout(&window);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(row * columns + column + 1)), row, column);
    }
}
