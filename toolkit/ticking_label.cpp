#include "toolkit/ticking_label.h"

#include "toolkit/digit_widths.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMargins>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

TickingLabel::TickingLabel(ThemedFrame* frame, const QString& text, const QString& text_color, const QFont& font)
    : ThemedLabel(frame, text, text_color, font), frame_(frame), least_height_(minimumHeight())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame->installEventFilter(this);
}

void TickingLabel::keep_size(QSize size)
{
    kept_size_ = size;
    fit(text());
}

void TickingLabel::span_frame(int side_margins)
{
    side_margins_ = side_margins;
    fit(text());
}

int TickingLabel::least_height() const
{
    return least_height_;
}

void TickingLabel::set_least_height(int height)
{
    least_height_ = height;
    fit(text());
}

void TickingLabel::show_text(const QString& text)
{
    fit(text);
    setText(text);
}

QSize TickingLabel::sizeHint() const
{
    return minimumSize();
}

QSize TickingLabel::minimumSizeHint() const
{
    return minimumSize();
}

bool TickingLabel::hasHeightForWidth() const
{
    return false;
}

QSize TickingLabel::size_for(const QString& text) const
{
    if (kept_size_)
        return *kept_size_;
    // As QLabel measures a text for a width: without centring, which only rounds.
    const int width = parentWidget()->width() - side_margins_;
    // Measuring lays the text out, as much work as drawing it: a tick that changes only digits
    // gives the form measured last.
    if (!measured_ || measured_->font != font())
        measured_ = Measured{font(), {}, {}, {}};
    const QString form = has_digit(text) ? with_digits_as(text, digit_widths(font()).widest) : text;
    if (measured_->form == form && measured_->width == width)
        return {width, std::max(*measured_->height, least_height_)};
    const int flags = static_cast<int>(alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter)) |
                      (wordWrap() ? Qt::TextWordWrap : 0);
    const int height = fontMetrics().boundingRect(0, 0, width, 2000, flags, form).height();
    measured_->form = form;
    measured_->width = width;
    measured_->height = height;
    return {width, std::max(height, least_height_)};
}

void TickingLabel::fit(const QString& text)
{
    // A fixed size set again unchanged asks for no layout.
    setFixedSize(size_for(text));
}

bool TickingLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fit(text());
    return ThemedLabel::eventFilter(watched, event);
}

void TickingLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), color_from_text(frame_->fill()));
        if (!text().isRightToLeft()) {
            // The text's pen, rectangle and flags as QLabel takes them for a plain text.
            QStyleOption option;
            option.initFrom(this);
            painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
            const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                              (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight;
            paragraphs_.draw(painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                             flags, text());
            return;
        }
    }
    // A text that runs from right to left, as QLabel draws it.
    ThemedLabel::paintEvent(event);
}
