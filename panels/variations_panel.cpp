/*
 * Builds one row for each entry of VARIATION_ROWS when the panel is made, and afterwards only
 * rewrites the labels. _build_last_variation keeps each row's value and arrow labels in rows_
 * under the measurement's key, and _update_variations sets every row back to the dash before
 * filling those that have a change. While building, it also registers paddings and text heights
 * with squeeze_, which squeeze() later calls on when height is lacking. Texts go out in two forms,
 * as drawn and in words for screen readers.
 */
#include "panels/variations_panel.h"

#include "core/palette.h"
#include "monitor/panel_descriptions.h"
#include "monitor/variation_text.h"
#include "panels/label_text.h"
#include "weather/measurements.h"
#include "panels/main_panel.h"
#include "toolkit/fitting_label.h"
#include "toolkit/height_squeeze.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

constexpr int ARROW_WIDTH = 24;
constexpr int SMALLEST_VALUE_SIZE = 9;
const char* const NO_VALUE = "—";
// The accessible name of the dash, which says nothing by itself when read aloud.
const char* const NO_VALUE_WORDS = "nessuna variazione";

const char* trend_color(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return GREEN;
    case Trend::falling:
        return RED;
    // Steady has a case of its own instead of a default, so a compiler can warn when a new trend
    // is not handled; the return below still gives such a value the neutral colour.
    case Trend::steady:
        break;
    }
    return SECONDARY_TEXT;
}

// Sets all that depends on a row's state in one go, so a row that goes from rising back to steady
// loses the green and the old description along with the arrow.
void show_trend(ThemedLabel* value_label, ThemedLabel* arrow, const std::string& value, const std::string& words,
                Trend trend)
{
    set_text(value_label, value, words);
    set_text(arrow, trend_arrow(trend), trend_words(trend));
    arrow->set_text_color(trend_color(trend));
    // What screen readers say of the arrow.
    arrow->setAccessibleDescription(QString::fromStdString(trend_words(trend)));
}

}  // namespace

VariationsPanel::VariationsPanel(QWidget* parent)
    : ThemedFrame(parent, PANEL_COLOR, MAIN_PANEL_CORNER_RADIUS, MAIN_PANEL_BORDER_WIDTH, BORDER_COLOR)
{
    _build_last_variation();
}

void VariationsPanel::_build_last_variation()
{
    setObjectName("variations_panel");
    setAccessibleName("Ultima variazione");
    setAccessibleDescription("Nessuna variazione disponibile.");
    set_tab_stop(ACCENT_COLOR);
    QGridLayout* layout = main_panel_grid(this);
    layout->setColumnStretch(0, 1);
    // The container's row takes the spare height; the title and the heading line above it do not
    // grow.
    layout->setRowStretch(2, 1);

    auto* title = new ThemedLabel(this, "ULTIMA VARIAZIONE", TEXT_COLOR, themed_font(15, true));
    QLayout* title_box = grid(layout, title, {.row = 0, .column = 0, .sticky = "w", .padding = {22, 9, 22, 2}});
    // The paddings are registered on the layout that grid returns for the title, the minimum
    // height on the title itself.
    squeeze_.add_top_padding(title_box, 3);
    squeeze_.add_minimum_height(title, text_line_height(title));
    squeeze_.add_bottom_padding(title_box, 0);
    variation_time_label_ = new ThemedLabel(this, "Nessuna variazione disponibile", SECONDARY_TEXT, themed_font(13));
    variation_time_label_->setObjectName("variation_time_label");
    grid(layout, variation_time_label_, {.row = 1, .column = 0, .sticky = "w", .padding = {22, 0, 22, 0}});
    squeeze_.add_minimum_height(variation_time_label_, text_line_height(variation_time_label_));
    variation_container_ = new ThemedFrame(this);
    variation_container_->setObjectName("variation_container");
    QLayout* container_box =
        grid(layout, variation_container_, {.row = 2, .column = 0, .sticky = "nsew", .padding = {14, 14, 14, 14}});
    squeeze_.add_top_padding(container_box, 6);
    squeeze_.add_bottom_padding(container_box, 6);

    auto* stack = bare_layout<QVBoxLayout>(variation_container_);
    for (const Measurement* entry : VARIATION_ROWS) {
        // This key must equal the key of the changes, since _update_variations finds the row by
        // it.
        const std::string key(entry->key);
        auto* row = new ThemedFrame(variation_container_, ROW_COLOR, 10);
        row->setObjectName(QString::fromStdString("variation_row_" + key));
        QLayout* row_box = pack(stack, row, {0, 3, 0, 3});
        auto* cells = bare_layout<QGridLayout>(row);
        // The name's column takes the spare width, which pushes the value and the arrow to the
        // right edge.
        cells->setColumnStretch(0, 1);
        auto* name = new ThemedLabel(row, QString::fromUtf8(entry->row_name.data(), static_cast<qsizetype>(entry->row_name.size())),
                                     SECONDARY_TEXT, themed_font(13));
        QLayout* name_box = grid(cells, name, {.row = 0, .column = 0, .sticky = "w", .padding = {11, 1, 11, 1}});
        // Where the row is too narrow for a long value, it is drawn smaller, then cut short,
        // rather than run under the arrow.
        auto* value = new FittingLabel(row, "--", TEXT_COLOR, themed_font(11, true), SMALLEST_VALUE_SIZE);
        // Until the first update the value reads "--", named as unknown; from then on a row
        // without a change shows NO_VALUE, named as no variation.
        set_text(value, "--", UNKNOWN_IN_WORDS);
        value->setObjectName("value");
        grid(cells, value, {.row = 0, .column = 1, .sticky = "e", .padding = {4, 0, 8, 0}});
        auto* arrow = new ThemedLabel(row, NO_VALUE, SECONDARY_TEXT, themed_font(15, true));
        arrow->setAccessibleName(QString::fromStdString(trend_words(Trend::steady)));
        arrow->setObjectName("arrow");
        // Each row has a grid of its own, so without a common minimum width the right edge of the
        // values would shift from row to row with the width of the arrow's character.
        arrow->setMinimumWidth(ARROW_WIDTH);
        arrow->setAlignment(Qt::AlignCenter);
        grid(cells, arrow, {.row = 0, .column = 2, .sticky = "e", .padding = {0, 0, 7, 0}});
        // The map holds plain pointers and deletes nothing.
        rows_[key] = {value, arrow};
        // The row is as high as its tallest text, the arrow's, and the name with its padding.
        squeeze_.add_top_padding(row_box, 1);
        squeeze_.add_bottom_padding(row_box, 1);
        squeeze_.add_top_padding(name_box, 0);
        squeeze_.add_bottom_padding(name_box, 0);
        // The name is registered with the line height of the arrow, whose font is size 15, rather
        // than with that of its own size 13.
        squeeze_.add_minimum_height(name, text_line_height(arrow));
        squeeze_.add_minimum_height(value, text_line_height(value), false);
        squeeze_.add_minimum_height(arrow, text_line_height(arrow), false);
    }
    // The stretch at the end collects the spare height below the last row, so the rows stay
    // together at the top.
    stack->addStretch(1);
}

void VariationsPanel::_update_variations(const ChangeList& changes, const nlohmann::json& units,
                                         const std::string& data_time)
{
    set_text(variation_time_label_, variation_heading(changes, data_time), variation_heading_words(changes, data_time));
    setAccessibleDescription(QString::fromStdString(variations_description(changes, units, data_time)));
    // Resetting comes first: a measurement that changed in the previous reading but not in this
    // one would otherwise keep its old value and arrow.
    for (const auto& [key, row] : rows_)
        show_trend(row.value, row.arrow, NO_VALUE, NO_VALUE_WORDS, Trend::steady);
    for (const Change& change : changes) {
        const auto row = rows_.find(change.key);
        // A change of a measurement without a row is not drawn, though the panel's description
        // above was made from the whole list.
        if (row == rows_.end())
            continue;
        // The old and new values are formatted twice from the same raw data, once as drawn and
        // once in words, so both forms tell of the same change.
        const auto [old_text, new_text] = _format_display_values(change.key, change.old_value, change.new_value, units);
        const auto [old_words, new_words] =
            display_values_in_words(change.key, change.old_value, change.new_value, units);
        // The trend is judged from the raw values, not from the formatted texts. If a key came
        // twice in the list, the later change would stay on show.
        show_trend(row->second.value, row->second.arrow, variation_value_text(old_text, new_text),
                   variation_value_words(old_words, new_words),
                   variation_trend(change.key, change.old_value, change.new_value));
    }
}

void VariationsPanel::squeeze(int lacking)
{
    squeeze_.squeeze(lacking);
}

std::pair<std::string, std::string> VariationsPanel::_format_display_values(const std::string& key,
                                                                            const nlohmann::json& old_value,
                                                                            const nlohmann::json& new_value,
                                                                            const nlohmann::json& units)
{
    return format_display_values(key, old_value, new_value, units);
}
