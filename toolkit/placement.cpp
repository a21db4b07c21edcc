/*
 * Places widgets either through a layout or by moving them directly. pack and grid wrap the widget
 * in a box whose margins are its padding, and return that box so the padding can be changed later.
 * The pin functions attach an event filter that works out the position at once and again after
 * changes. The filter is a child of the widget it moves and is deleted with it.
 */
#include "toolkit/placement.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QWidget>

#include <cstring>
#include <functional>
#include <utility>

namespace {

Qt::Alignment sticky_alignment(const char* sticky)
{
    const auto sticks = [sticky](char side) { return std::strchr(sticky, side) != nullptr; };
    Qt::Alignment alignment;
    // One side alone aligns to it and neither centres. Both leave the axis without a flag, which
    // lets the box stretch the widget: "ew" gives just AlignVCenter.
    if (sticks('w') != sticks('e'))
        alignment |= sticks('w') ? Qt::AlignLeft : Qt::AlignRight;
    else if (!sticks('w'))
        alignment |= Qt::AlignHCenter;
    if (sticks('n') != sticks('s'))
        alignment |= sticks('n') ? Qt::AlignTop : Qt::AlignBottom;
    else if (!sticks('n'))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

QBoxLayout* padded_box(QWidget* widget, QMargins padding, Qt::Alignment alignment)
{
    auto* box = new QVBoxLayout;
    box->setContentsMargins(padding);
    box->setSpacing(0);
    box->addWidget(widget, 0, alignment);
    return box;
}

// Moves its widget to its place whenever the widget, its parent or the sibling it sits below
// changes size, or that sibling moves.
class TopRightPin : public QObject {
public:
    TopRightPin(QWidget* widget, int right_inset, std::function<int()> top, QWidget* above = nullptr)
        : QObject(widget), widget_(widget), right_inset_(right_inset), top_(std::move(top))
    {
        widget->installEventFilter(this);
        // The widget must have its parent by now, and keep it, as the filter stays on this one.
        widget->parentWidget()->installEventFilter(this);
        if (above)
            above->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The move made by place comes back here as an event, but the second call finds the widget
        // in place and causes no other.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        // In a parent 400 wide, a widget of 50 with an inset of 10 goes to x 340.
        widget_->move(widget_->parentWidget()->width() - right_inset_ - widget_->width(), top_());
    }

    QWidget* widget_;
    int right_inset_;
    std::function<int()> top_;
};

}  // namespace

QBoxLayout* pack(QBoxLayout* layout, QWidget* widget, QMargins padding, int stretch, Qt::Alignment alignment)
{
    QBoxLayout* box = padded_box(widget, padding, alignment);
    layout->addLayout(box, stretch);
    return box;
}

QBoxLayout* grid(QGridLayout* layout, QWidget* widget, const GridCell& cell)
{
    QBoxLayout* box = padded_box(widget, cell.padding, sticky_alignment(cell.sticky));
    layout->addLayout(box, cell.row, cell.column, 1, cell.column_span);
    return box;
}

void pin_top_right(QWidget* widget, int right_inset, int top)
{
    new TopRightPin(widget, right_inset, [top] { return top; });
}

void pin_below(QWidget* widget, int right_inset, QWidget* above, int gap)
{
    // The top is worked out at each call: a sibling at y 20, 30 high, with a gap of 6 gives 56.
    // Both need the same parent, as y() is relative to it.
    new TopRightPin(widget, right_inset, [above, gap] { return above->y() + above->height() + gap; }, above);
}
