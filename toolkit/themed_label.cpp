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

ThemedLabel::Measures* ThemedLabel::current_measures() const
{
    if (!pixmap().isNull())
        return nullptr;  // an image's size is its own, and cheap to ask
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
    if (!measures_ || measures_->key != key)
        measures_ = Measures{std::move(key), {}, {}, {}};
    return &*measures_;
}

QSize ThemedLabel::sizeHint() const
{
    Measures* measures = current_measures();
    if (!measures)
        return QLabel::sizeHint();
    if (!measures->size_hint)
        measures->size_hint = QLabel::sizeHint();
    return *measures->size_hint;
}

QSize ThemedLabel::minimumSizeHint() const
{
    Measures* measures = current_measures();
    if (!measures)
        return QLabel::minimumSizeHint();
    if (!measures->minimum_size_hint)
        measures->minimum_size_hint = QLabel::minimumSizeHint();
    return *measures->minimum_size_hint;
}

int ThemedLabel::heightForWidth(int width) const
{
    Measures* measures = current_measures();
    if (!measures)
        return QLabel::heightForWidth(width);
    auto& heights = measures->height_for_width;
    if (const auto known = heights.find(width); known != heights.end())
        return known->second;
    // A few widths at a time: those of the current size and of the layout's trial passes.
    constexpr std::size_t KEPT_WIDTHS = 8;
    if (heights.size() >= KEPT_WIDTHS)
        heights.clear();
    return heights[width] = QLabel::heightForWidth(width);
}
