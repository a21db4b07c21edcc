/*
 * Flattens the colours of the themed widgets below a root into one list. Lists taken before and
 * after a recolouring line up by position as long as the widget tree stays the same.
 */
#pragma once

#include "toolkit/themed_button.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"

#include <QStringList>
#include <QWidget>

// Every colour text below `root` that recolouring may convert, widget by widget, depth first.
inline QStringList themed_colours(const QWidget* root)
{
    QStringList colours;
    // The search is recursive but leaves out root itself, so a themed root adds nothing.
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        // The first matching class decides what is added; a widget of none of these classes adds
        // nothing.
        if (auto* frame = qobject_cast<const ThemedFrame*>(widget))
            colours << frame->fill() << frame->border_color();
        else if (auto* label = qobject_cast<const ThemedLabel*>(widget))
            colours << label->text_color();
        else if (auto* entry = qobject_cast<const ThemedEntry*>(widget))
            colours << entry->fill() << entry->border_color() << entry->text_color() << entry->placeholder_color();
        else if (auto* button = qobject_cast<const ThemedButton*>(widget))
            colours << button->fill() << button->hover_color() << button->text_color();
    }
    return colours;
}
