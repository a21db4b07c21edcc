#include "toolkit/themed_label.h"

#include "toolkit/digit_widths.h"
#include "toolkit/theme.h"

#include <QFontMetrics>
#include <QPalette>
#include <QStyle>

#include <algorithm>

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

ThemedLabel::Measures* ThemedLabel::current_measures() const
{
    if (!pixmap().isNull())
        return nullptr;  // an image's size is its own, and cheap to ask
    QString form = text();
    if (has_digit(form) && digit_widths(font()).one_width)
        form = with_digits_as(form, QChar('0'));
    MeasureKey key{form,      font(),  minimumSize(), maximumSize(), sizePolicy(), wordWrap(),
                   static_cast<int>(alignment()), margin(), indent(), contentsMargins()};
    if (!measures_ || measures_->key != key)
        measures_ = Measures{std::move(key), {}, {}, {}};
    return &*measures_;
}

QSize ThemedLabel::unwrapped_text_size() const
{
    // As QLabel measures a text: its margin on every side, its indent on the aligned sides (or,
    // with a frame and no indent, the width of an "x"), its contents margins, at least its
    // least size; without centring, which only rounds.
    const QFontMetrics metrics = fontMetrics();
    const int margin = this->margin();
    int horizontal = 2 * margin;
    int vertical = 2 * margin;
    const Qt::Alignment align =
        QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    int indent = this->indent();
    if (indent < 0 && frameWidth())
        indent = metrics.horizontalAdvance(QChar('x')) - 2 * margin;
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            horizontal += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vertical += indent;
    }
    const QMargins contents = contentsMargins();
    const int width = std::max(2000, minimumWidth()) - horizontal - contents.left() - contents.right();
    const int flags = static_cast<int>(align & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    const QRect bounds = metrics.boundingRect(0, 0, width, 2000, flags, text());
    return QSize(bounds.width() + horizontal + contents.left() + contents.right(),
                 bounds.height() + vertical + contents.top() + contents.bottom())
        .expandedTo(minimumSize());
}

void ThemedLabel::measure(Measures& measures) const
{
    ensurePolished();
    // Qt gives an empty text a width of its own.
    if (wordWrap() || text().isEmpty()) {
        measures.size_hint = QLabel::sizeHint();
        measures.minimum_size_hint = QLabel::minimumSizeHint();
        return;
    }
    // QLabel lays an unwrapped text out three times for its two hints (for no width, for the
    // widest and for none), each time anew, and all three give the one line's size: the two
    // hints are that size.
    measures.size_hint = measures.minimum_size_hint = unwrapped_text_size();
}

QSize ThemedLabel::sizeHint() const
{
    Measures* measures = current_measures();
    if (!measures)
        return QLabel::sizeHint();
    if (!measures->size_hint)
        measure(*measures);
    return *measures->size_hint;
}

QSize ThemedLabel::minimumSizeHint() const
{
    Measures* measures = current_measures();
    if (!measures)
        return QLabel::minimumSizeHint();
    if (!measures->minimum_size_hint)
        measure(*measures);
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
