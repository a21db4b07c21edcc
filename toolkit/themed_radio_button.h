#pragma once

#include <QFont>
#include <QRadioButton>
#include <QString>

// A radio button with a round indicator: a grey ring when unchecked, a thick ring of
// fill_color when checked, the ring turning hover_color under the mouse. Disabled, its
// text is dimmed. With the keyboard focus the ring takes the text's colour and the text is
// underlined. Styled by a style sheet that selects this class only.
class ThemedRadioButton : public QRadioButton {
    Q_OBJECT

public:
    ThemedRadioButton(QWidget* parent, const QString& text, const QString& text_color, const QString& fill_color,
                      const QString& hover_color, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_color_;
};
