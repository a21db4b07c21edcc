#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include <map>
#include <optional>

// The height of a label of one short line: a line of text sits centred in it, so that rows
// of labels keep an even rhythm whatever their font size.
inline constexpr int LABEL_MIN_HEIGHT = 28;

// A label on a transparent background (it takes its parent's fill) whose text colour is a
// colour text. Its text is always plain: text from outside is never read as rich text.
class ThemedLabel : public QLabel {
    Q_OBJECT

public:
    ThemedLabel(QWidget* parent, const QString& text, const QString& text_color, const QFont& font);

    QString text_color() const;
    void set_text_color(const QString& color);

    // Shows the image in place of the text; the label holds the pixmap (and so keeps the
    // image alive) until another image replaces it. A null pixmap removes the image.
    void set_image(const QPixmap& image);
    QPixmap image() const;

    // A label's sizes are measured by laying its text out, and layouts ask for them again in
    // every pass, which runs for the whole window whenever any label changes its text (the
    // clock, the sun line and the countdown do every second). The answers are kept while
    // nothing they depend on changes; when the font draws every digit at one width, as
    // interface fonts do, texts that differ only in their digits count as the same.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // Everything a text label's sizes depend on.
    struct MeasureKey {
        QString text_form;
        QFont font;
        QSize minimum;
        QSize maximum;
        QSizePolicy policy;
        bool word_wrap;
        int alignment;
        int margin;
        int indent;
        QMargins contents;
        bool operator==(const MeasureKey&) const = default;
    };
    // The answers kept for one key.
    struct Measures {
        MeasureKey key;
        std::optional<QSize> size_hint;
        std::optional<QSize> minimum_size_hint;
        std::map<int, int> height_for_width;
    };
    // The answers for the label as it is now (emptied when the key has changed), or none for
    // a label that shows an image.
    Measures* current_measures() const;
    // Fills in both hints.
    void measure(Measures& measures) const;
    // The size of a text without word wrap, as QLabel gives it for both hints.
    QSize unwrapped_text_size() const;

    QString text_color_;
    mutable std::optional<Measures> measures_;
};
