#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <map>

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

    // The height a wrapping text needs at a width. Layouts ask this several times in every
    // pass, and a pass runs for the whole window whenever any label changes its text (the
    // clock and the countdown do every second): the answer is kept while the text, the font
    // and the style stay the same.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString text_color_;
    mutable QString measured_text_;
    mutable std::map<int, int> height_for_width_;
};
