#pragma once

#include <QFrame>
#include <QString>

// A frame that paints itself as a rounded rectangle with a fill and a border. A
// "transparent" fill paints nothing, so the parent shows through around the children.
// Assistive technology sees every themed frame as a group (a panel of the window, never a
// window of its own), or as a section when Tab stops at it, named by its accessible name
// where it has one.
class ThemedFrame : public QFrame {
    Q_OBJECT

public:
    explicit ThemedFrame(QWidget* parent, const QString& fill = "transparent", int corner_radius = 0,
                         int border_width = 0, const QString& border_color = "transparent");

    QString fill() const;
    void set_fill(const QString& color);
    QString border_color() const;
    void set_border_color(const QString& color);
    int border_width() const;
    int corner_radius() const;

    // Makes the frame a stop of the Tab key, its edge drawn in `focus_color` while it has the
    // keyboard focus, so that the weather can be reached and read from the keyboard.
    void set_tab_stop(const QString& focus_color);
    // The colour of that mark; empty for a frame that is no stop.
    QString focus_color() const;
    void set_focus_color(const QString& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString fill_;
    QString border_color_;
    QString focus_color_;
    int corner_radius_;
    int border_width_;
};
