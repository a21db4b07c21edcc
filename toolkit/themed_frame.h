#pragma once

#include <QFrame>
#include <QString>

// A frame that paints itself as a rounded rectangle with a fill and a border. A
// "transparent" fill paints nothing, so the parent shows through around the children.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fill_;
    QString border_color_;
    int corner_radius_;
    int border_width_;
};
