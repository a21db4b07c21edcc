#pragma once

#include <QMargins>

#include <functional>
#include <vector>

class QLayout;
class QWidget;
class TickingLabel;

// The layout was drawn for a window 745 units high; at higher display scales the window is
// lower (down to 655 at 2.0) and cannot hold it. Where it lacks room, a panel gives up height
// where that costs least to the eye, its spacing, paddings, the room around its texts and its
// icons, never a font: each shrinkable measure gives up its share of what is lacking, in
// proportion to what it can give (its full value less the least it may take), so that at the
// designed height every measure is at its full value and the panel is as drawn.
class HeightSqueeze {
public:
    // A measure of `full` units at the designed height that may shrink to `least`, applied by
    // `apply`. A measure that adds to the panel's height is `stacked`; one that stands beside
    // another in the same row (the second of two labels side by side) is not.
    void add(int full, int least, std::function<void(int)> apply, bool stacked = true);

    // The padding above or below a widget, as pack and grid give it.
    void add_top_padding(QLayout* box, int least, bool stacked = true);
    void add_bottom_padding(QLayout* box, int least, bool stacked = true);
    // A widget's least height, and a square widget's side (by default not stacked: it stands
    // beside the rows).
    void add_minimum_height(QWidget* widget, int least, bool stacked = true);
    void add_square_side(QWidget* widget, int least, bool stacked = false);
    // A ticking label's least height, which it keeps beside its fixed size.
    void add_minimum_height(TickingLabel* label, int least, bool stacked = true);

    // The least a stack of these gives up to, in all.
    int capacity() const;

    // Gives up `lacking` units in all (none at zero, everything the measures can give at or
    // above their capacity).
    void squeeze(int lacking) const;

private:
    struct Measure {
        int full;
        int least;
        std::function<void(int)> apply;
        bool stacked;
    };
    std::vector<Measure> measures_;
};

// The height of one line of a widget's text in its own font: the least a label may be given.
int text_line_height(const QWidget* widget);
