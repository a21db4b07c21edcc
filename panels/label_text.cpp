#include "panels/label_text.h"

#include "toolkit/themed_label.h"

void set_text(ThemedLabel* label, const std::string& text, const std::string& words)
{
    label->setText(QString::fromStdString(text));
    label->setAccessibleName(QString::fromStdString(words));
}

void set_text(ThemedLabel* label, const std::string& text)
{
    set_text(label, text, text);
}
