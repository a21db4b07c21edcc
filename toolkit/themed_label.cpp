#include "toolkit/themed_label.h"

#include "toolkit/theme.h"

#include <QFontMetricsF>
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

namespace {

bool every_digit_has_one_width(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QChar('0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) != zero)
            return false;
    }
    return true;
}

}  // namespace

bool ThemedLabel::measures_apply() const
{
    if (!pixmap().isNull())
        return false;  // an image's size is its own, and cheap to ask
    if (font() != digits_font_) {
        digits_font_ = font();
        digits_share_width_ = every_digit_has_one_width(digits_font_);
    }
    QString form = text();
    if (digits_share_width_) {
        for (QChar& character : form) {
            if (character >= QChar('0') && character <= QChar('9'))
                character = QChar('0');
        }
    }
    MeasureKey key{form,      font(),  minimumSize(), maximumSize(), sizePolicy(), wordWrap(),
                   static_cast<int>(alignment()), margin(), indent(), contentsMargins()};
    if (key != measured_) {
        measured_ = std::move(key);
        size_hint_.reset();
        minimum_size_hint_.reset();
        height_for_width_.clear();
    }
    return true;
}

QSize ThemedLabel::sizeHint() const
{
    if (!measures_apply())
        return QLabel::sizeHint();
    if (!size_hint_)
        size_hint_ = QLabel::sizeHint();
    return *size_hint_;
}

QSize ThemedLabel::minimumSizeHint() const
{
    if (!measures_apply())
        return QLabel::minimumSizeHint();
    if (!minimum_size_hint_)
        minimum_size_hint_ = QLabel::minimumSizeHint();
    return *minimum_size_hint_;
}

int ThemedLabel::heightForWidth(int width) const
{
    if (!measures_apply())
        return QLabel::heightForWidth(width);
    if (const auto known = height_for_width_.find(width); known != height_for_width_.end())
        return known->second;
    // A few widths at a time: those of the current size and of the layout's trial passes.
    constexpr std::size_t KEPT_WIDTHS = 8;
    if (height_for_width_.size() >= KEPT_WIDTHS)
        height_for_width_.clear();
    return height_for_width_[width] = QLabel::heightForWidth(width);
}
