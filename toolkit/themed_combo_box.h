#pragma once

#include <QComboBox>
#include <QFont>
#include <QString>
#include <QStringList>

struct ComboStyle {
    QString fill;
    QString border_color;
    QString button_color;        // the arrow button at the right end
    QString button_hover_color;
    QString text_color;
    QString dropdown_fill;       // the list that drops down
    QString dropdown_hover;      // the entry under the mouse
    QString dropdown_text;
    int width = 140;
    int height = 28;
    int corner_radius = 6;
    QFont font;
};

// A read-only combo box of fixed size: a rounded field with a border and an arrow button,
// and a drop-down list below it. Styled by a style sheet that selects this class and the
// list inside it; the arrow is painted on top, in the text colour.
class ThemedComboBox : public QComboBox {
    Q_OBJECT

public:
    ThemedComboBox(QWidget* parent, const QStringList& items, const ComboStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_color_;
};
