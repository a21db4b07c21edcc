#pragma once

#include <QLayout>
#include <QMargins>
#include <Qt>

class QBoxLayout;
class QGridLayout;
class QWidget;

// Placing widgets with outer spacing around them (left, top, right, bottom, in logical
// pixels), in box layouts, in grid cells, or at an offset from a corner of the parent.

// A layout of kind L on `owner` with no margins or spacing of its own: the outer spacing of
// each widget is given where the widget is placed in it.
template <typename L>
L* bare_layout(QWidget* owner)
{
    auto* layout = new L(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Adds `widget` to `layout` with `padding` around it; `alignment` as in QBoxLayout. Returns the
// box that holds the padding, whose margins it is.
QBoxLayout* pack(QBoxLayout* layout, QWidget* widget, QMargins padding, int stretch = 0, Qt::Alignment alignment = {});

// A grid cell and how the widget fills it, named by the sides it sticks to: "w" keeps the
// widget at its own width against the left side and centres it vertically, "ew" stretches
// it across, "nsew" fills the cell, "" centres it both ways.
struct GridCell {
    int row = 0;
    int column = 0;
    int column_span = 1;
    const char* sticky = "";
    QMargins padding;
};

// Places `widget` in the cell; returns the box that holds its padding, as pack does.
QBoxLayout* grid(QGridLayout* layout, QWidget* widget, const GridCell& cell);

// Keeps `widget`, which is in no layout, with its top-right corner `right_inset` left of its
// parent's right edge and `top` below its top edge, whenever either of them changes size.
void pin_top_right(QWidget* widget, int right_inset, int top);

// Keeps `widget`, which is in no layout, `right_inset` left of its parent's right edge with its
// top `gap` below the bottom of `above`, a sibling, wherever the layout puts that one.
void pin_below(QWidget* widget, int right_inset, QWidget* above, int gap);
