#include "toolkit/themed_label.h"

#include "toolkit/theme.h"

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
