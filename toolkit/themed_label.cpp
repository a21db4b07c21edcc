#include "toolkit/themed_label.h"

#include "toolkit/theme.h"

#include <QEvent>
#include <QPalette>

ThemedLabel::ThemedLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMinimumHeight(LABEL_MIN_HEIGHT);
    setText(text);
    setFont(font);
    set_text_color(text_color);
}

QString ThemedLabel::text_color() const
{
    return text_color_;
}

void ThemedLabel::set_text_color(const QString& color)
{
    text_color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color_from_text(color));
    setPalette(colors);
}

void ThemedLabel::set_image(const QPixmap& image)
{
    setPixmap(image);
}

QPixmap ThemedLabel::image() const
{
    return pixmap();
}

int ThemedLabel::heightForWidth(int width) const
{
    if (!wordWrap() || !pixmap().isNull())
        return QLabel::heightForWidth(width);
    if (text() != measured_text_) {
        height_for_width_.clear();
        measured_text_ = text();
    }
    // A few widths at a time: those of the current size and of the layout's trial passes.
    constexpr std::size_t KEPT_WIDTHS = 8;
    if (const auto known = height_for_width_.find(width); known != height_for_width_.end())
        return known->second;
    if (height_for_width_.size() >= KEPT_WIDTHS)
        height_for_width_.clear();
    return height_for_width_[width] = QLabel::heightForWidth(width);
}

void ThemedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ContentsRectChange)
        height_for_width_.clear();
    QLabel::changeEvent(event);
}
