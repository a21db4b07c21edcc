#pragma once

#include "toolkit/kept_paragraphs.h"
#include "toolkit/themed_label.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

class ThemedFrame;

// A label for a text that a timer rewrites every second (the clock, the sun line, the
// countdown). Qt lays a label out again, up to the window, whenever its text changes, unless
// the label's size is fixed; this one's size is always fixed, and changes only when a new
// text needs another size, measured on the text's widest form (every digit drawn as the font's
// widest one), so that a text that changes only its digits never moves a line break. It paints
// its frame's fill beneath its text, opaque, so that a new text repaints the label alone and
// not the frame behind it; its rectangle must lie inside the flat part of that fill, clear of
// rounded corners and borders. It draws a left-to-right text as QLabel does, each paragraph
// shaped once, so that a tick shapes only the lines it changed (QLabel draws any other text).
class TickingLabel : public ThemedLabel {
    Q_OBJECT

public:
    // `frame`, its parent, gives the fill it paints.
    TickingLabel(ThemedFrame* frame, const QString& text, const QString& text_color, const QFont& font);

    // The label keeps `size` whatever it shows (the clock, in a frame of fixed size).
    void keep_size(QSize size);
    // The label takes its frame's width less `side_margins` (its padding on both sides; none
    // until this is called) and the height of its text in that width, at least its least
    // height.
    void span_frame(int side_margins);

    // The least height of a spanning label: at first a label's one-line height.
    int least_height() const;
    void set_least_height(int height);

    // Shows `text`, fitting the label to it first where it needs another size.
    void show_text(const QString& text);

    // The size it is fixed at.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Its height is fixed with its width: layouts need not ask it for a height for a width,
    // which would lay a wrapped text out for each width they try.
    bool hasHeightForWidth() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The size the label takes to show `text`.
    QSize size_for(const QString& text) const;
    void fit(const QString& text);

    // For the font: the widest form measured last and its height in a width (none until a form
    // is measured).
    struct Measured {
        QFont font;
        QString form;
        std::optional<int> width;
        std::optional<int> height;
    };

    const ThemedFrame* frame_;
    mutable std::optional<Measured> measured_;
    std::optional<QSize> kept_size_;
    int side_margins_ = 0;
    int least_height_;
    KeptParagraphs paragraphs_;
};
