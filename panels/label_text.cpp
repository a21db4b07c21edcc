#include "panels/label_text.h"

#include "monitor/panel_descriptions.h"
#include "toolkit/themed_label.h"

void set_text(ThemedLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->setAccessibleName(QString::fromStdString(label_in_words(text)));
}
