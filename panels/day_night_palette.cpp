/*
 * Swaps the colours of a widget tree between day and night by looking up each colour's text in a
 * map. recolor_for_mode picks the map for the mode wanted and hands its lookup to recolor_widgets,
 * which walks the tree and lets recolor_widget apply it through each themed type's own setters.
 * The widgets' present colours are the only state, so applying the same mode twice changes nothing
 * the second time.
 */
#include "panels/day_night_palette.h"

#include "core/palette.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"

#include <exception>

namespace {

void recolor_widget(QWidget* widget, const std::function<QString(const QString&)>& convert)
{
    if (auto* frame = qobject_cast<ThemedFrame*>(widget)) {
        frame->set_fill(convert(frame->fill()));
        frame->set_border_color(convert(frame->border_color()));
        // An empty focus colour is left unset rather than passed through the conversion.
        if (!frame->focus_color().isEmpty())
            frame->set_focus_color(convert(frame->focus_color()));
    } else if (auto* label = qobject_cast<ThemedLabel*>(widget)) {
        label->set_text_color(convert(label->text_color()));
    } else if (auto* entry = qobject_cast<ThemedEntry*>(widget)) {
        // The four colours are converted before the call, so if one conversion throws, the entry
        // has not been touched.
        entry->set_colors(convert(entry->fill()), convert(entry->border_color()), convert(entry->text_color()),
                          convert(entry->placeholder_color()));
    } else if (auto* button = qobject_cast<ThemedButton*>(widget)) {
        button->set_colors(convert(button->fill()), convert(button->hover_color()), convert(button->text_color()));
    }
}

}  // namespace

ColorMap color_map()
{
    return {
        {BG_COLOR, BG_COLOR_NIGHT},
        {PANEL_COLOR, PANEL_COLOR_NIGHT},
        {PANEL_COLOR_2, PANEL_COLOR_2_NIGHT},
        {ROW_COLOR, ROW_COLOR_NIGHT},
        {ACCENT_COLOR, ACCENT_COLOR_NIGHT},
        {TEXT_COLOR, TEXT_COLOR_NIGHT},
        {SECONDARY_TEXT, SECONDARY_TEXT_NIGHT},
        {GREEN, GREEN_NIGHT},
        {RED, RED_NIGHT},
        {BORDER_COLOR, BORDER_COLOR_NIGHT},
        {"#10202E", "#091722"},
        {"#718699", "#687D8E"},
        {"#2177D8", "#2268B5"},
        {"#24445D", "#1B3449"},
        {"#D14A4A", "#B94A4A"},
        {"#1F78E0", "#205FA3"},
    };
}

ColorMap reverse_map()
{
    ColorMap night_to_day;
    for (const auto& [day, night] : color_map())
        night_to_day.emplace(night, day);
    return night_to_day;
}

void recolor_widgets(QWidget* root, const std::function<QString(const QString&)>& convert)
{
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        try {
            recolor_widget(widget, convert);
        } catch (const std::exception&) {
            // This widget keeps what it has; the rest of the window is still recoloured.
        }
        // Outside the try block, so the children are visited even when their parent's conversion
        // threw.
        recolor_widgets(widget, convert);
    }
}

void recolor_for_mode(QWidget* root, bool night)
{
    const ColorMap map = night ? color_map() : reverse_map();
    recolor_widgets(root, [&map](const QString& color) {
        // The match is on the exact text, letter case included: going to night "#2177D8" becomes
        // "#2268B5", while "#2177d8" would be returned unchanged.
        const auto found = map.find(color);
        return found == map.end() ? color : found->second;
    });
}
