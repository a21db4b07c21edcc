#include "toolkit/themed_frame.h"

#include "toolkit/rounded_box.h"
#include "toolkit/theme.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// The width of the focus mark: wide enough to be seen beside a one-pixel border.
constexpr int FOCUS_MARK_WIDTH = 2;

// Qt offers a frame to assistive technology as a bordered window ("frame" on Linux), which
// screen readers take for the window itself; a themed frame is a group. A frame that Tab
// stops at is a section: Orca reads a focused section by its name and description, where it
// would read every label of a focused group before them.
class FrameInterface : public QAccessibleWidget {
public:
    explicit FrameInterface(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QAccessible::Role role() const override
    {
        return widget()->focusPolicy() & Qt::TabFocus ? QAccessible::Section : QAccessible::Grouping;
    }
};

QAccessibleInterface* frame_as_group(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("ThemedFrame") && object && object->isWidgetType())
        return new FrameInterface(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ThemedFrame::ThemedFrame(QWidget* parent, const QString& fill, int corner_radius, int border_width,
                         const QString& border_color)
    : QFrame(parent),
      fill_(fill),
      border_color_(border_color),
      corner_radius_(corner_radius),
      border_width_(border_width)
{
    static const bool groups_installed = [] {
        QAccessible::installFactory(frame_as_group);
        return true;
    }();
    Q_UNUSED(groups_installed);
}

QString ThemedFrame::fill() const
{
    return fill_;
}

void ThemedFrame::set_fill(const QString& color)
{
    fill_ = color;
    update();
}

QString ThemedFrame::border_color() const
{
    return border_color_;
}

void ThemedFrame::set_border_color(const QString& color)
{
    border_color_ = color;
    update();
}

int ThemedFrame::border_width() const
{
    return border_width_;
}

int ThemedFrame::corner_radius() const
{
    return corner_radius_;
}

void ThemedFrame::set_tab_stop(const QString& focus_color)
{
    focus_color_ = focus_color;
    setFocusPolicy(Qt::TabFocus);
}

QString ThemedFrame::focus_color() const
{
    return focus_color_;
}

void ThemedFrame::set_focus_color(const QString& color)
{
    focus_color_ = color;
    update();
}

void ThemedFrame::paintEvent(QPaintEvent*)
{
    const bool marked = hasFocus() && !focus_color_.isEmpty();
    const QColor fill = color_from_text(fill_);
    const QColor border = color_from_text(marked ? focus_color_ : border_color_);
    const int border_width = marked ? FOCUS_MARK_WIDTH : border_width_;
    // A frame that only groups its children has nothing to draw.
    if (fill.alpha() == 0 && (border.alpha() == 0 || border_width == 0))
        return;
    QPainter painter(this);
    paint_rounded_box(painter, rect(), fill, border, border_width, corner_radius_);
}

void ThemedFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void ThemedFrame::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}
