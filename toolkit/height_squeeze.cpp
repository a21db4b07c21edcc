/*
 * Records shrinkable measures and later sets them all from one common fraction. Every add function
 * takes the present value as the full one, except the first, which is given it, and stores a
 * function that applies a new value. squeeze works from these recorded values, not from the
 * current ones, so it can be called again with another amount and nothing adds up. Widgets and
 * layouts must be at their designed sizes when added, and must still exist whenever squeeze runs.
 */
#include "toolkit/height_squeeze.h"

#include "toolkit/ticking_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A label keeps its size hints, which hold its least size, until its text or look changes:
// they are made again once the least size has changed.
void forget_size_hints(QWidget* widget)
{
    // Setting the indent it already has leaves the look alone but makes QLabel discard its kept
    // hints.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setIndent(label->indent());
}

}  // namespace

void HeightSqueeze::add(int full, int least, std::function<void(int)> apply, bool stacked)
{
    // A least above full would make the measure grow when squeezed; 10 with a least of 14 is held
    // at 10 and gives nothing.
    measures_.push_back({full, std::min(least, full), std::move(apply), stacked});
}

void HeightSqueeze::add_top_padding(QLayout* box, int least, bool stacked)
{
    add(box->contentsMargins().top(), least, [box](int top) {
        QMargins margins = box->contentsMargins();
        margins.setTop(top);
        box->setContentsMargins(margins);
    }, stacked);
}

void HeightSqueeze::add_bottom_padding(QLayout* box, int least, bool stacked)
{
    add(box->contentsMargins().bottom(), least, [box](int bottom) {
        QMargins margins = box->contentsMargins();
        margins.setBottom(bottom);
        box->setContentsMargins(margins);
    }, stacked);
}

void HeightSqueeze::add_minimum_height(QWidget* widget, int least, bool stacked)
{
    add(widget->minimumHeight(), least, [widget](int height) {
        widget->setMinimumHeight(height);
        forget_size_hints(widget);
    }, stacked);
}

void HeightSqueeze::add_square_side(QWidget* widget, int least, bool stacked)
{
    // This reads the actual height, so the widget must already have its side when it is added.
    add(widget->height(), least, [widget](int side) {
        widget->setFixedSize(side, side);
        forget_size_hints(widget);
    }, stacked);
}

void HeightSqueeze::add_minimum_height(TickingLabel* label, int least, bool stacked)
{
    add(label->least_height(), least, [label](int height) { label->set_least_height(height); }, stacked);
}

int HeightSqueeze::capacity() const
{
    int total = 0;
    // Two labels side by side that give 6 each lower the row by 6, not 12, so the one not stacked
    // is left out.
    for (const Measure& measure : measures_)
        total += measure.stacked ? measure.full - measure.least : 0;
    return total;
}

void HeightSqueeze::squeeze(int lacking) const
{
    const int room = capacity();
    // With stacked measures of 20 to 10 and 8 to 4, the room is 14; lacking 7 gives a share of
    // 0.5, and they become 15 and 6. No room gives a share of 0, which avoids dividing by zero.
    const double share = room > 0 ? std::clamp(static_cast<double>(lacking) / room, 0.0, 1.0) : 0.0;
    // Rounding up what is given makes the stacked sum reach the lacking amount: 5 at a share of
    // 0.5 gives 3. With the share at most 1, no measure falls below its least.
    for (const Measure& measure : measures_)
        measure.apply(measure.full - static_cast<int>(std::ceil((measure.full - measure.least) * share)));
}

int text_line_height(const QWidget* widget)
{
    return QFontMetrics(widget->font()).height();
}
