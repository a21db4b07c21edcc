// The variations panel: construction and update.

#include "app/main_window.h"

#include "core/palette.h"
#include "panels/main_panel.h"
#include "panels/variation_text.h"
#include "toolkit/fitting_label.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

constexpr int ARROW_WIDTH = 24;
constexpr int SMALLEST_VALUE_SIZE = 9;
const char* const NO_VALUE = "—";

// The arrow's colour and what screen readers say of it.
struct TrendLook {
    const char* color;
    const char* description;
};

TrendLook trend_look(Trend trend)
{
    switch (trend) {
    case Trend::rising:
        return {GREEN, "in aumento"};
    case Trend::falling:
        return {RED, "in diminuzione"};
    case Trend::steady:
        break;
    }
    return {SECONDARY_TEXT, "invariato"};
}

void show_trend(const Brivola::VariationRow& row, const QString& value, Trend trend)
{
    const TrendLook look = trend_look(trend);
    row.value->setText(value);
    row.arrow->setText(QString::fromStdString(trend_arrow(trend)));
    row.arrow->set_text_color(look.color);
    row.arrow->setAccessibleDescription(look.description);
}

}  // namespace

void Brivola::_build_last_variation(ThemedFrame* parent)
{
    auto* panel = add_main_panel(parent, 1, {7, 0, 0, 0});
    auto* layout = static_cast<QGridLayout*>(panel->layout());
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    grid(layout, new ThemedLabel(panel, "ULTIMA VARIAZIONE", TEXT_COLOR, themed_font(15, true)),
         {.row = 0, .column = 0, .sticky = "w", .padding = {22, 9, 22, 2}});
    variation_time_label = new ThemedLabel(panel, "Nessuna variazione disponibile", SECONDARY_TEXT, themed_font(13));
    grid(layout, variation_time_label, {.row = 1, .column = 0, .sticky = "w", .padding = {22, 0, 22, 0}});
    variation_container = new ThemedFrame(panel);
    grid(layout, variation_container, {.row = 2, .column = 0, .sticky = "nsew", .padding = {14, 14, 14, 14}});

    auto* stack = bare_layout<QVBoxLayout>(variation_container);
    for (const VariationRowName& entry : VARIATION_ROWS) {
        auto* row = new ThemedFrame(variation_container, ROW_COLOR, 10);
        pack(stack, row, {0, 3, 0, 3});
        auto* cells = bare_layout<QGridLayout>(row);
        cells->setColumnStretch(0, 1);
        grid(cells, new ThemedLabel(row, entry.name, SECONDARY_TEXT, themed_font(13)),
             {.row = 0, .column = 0, .sticky = "w", .padding = {11, 1, 11, 1}});
        // Where the row is too narrow for a long value, it is drawn smaller, then cut short,
        // rather than run under the arrow.
        auto* value = new FittingLabel(row, "--", TEXT_COLOR, themed_font(11, true), SMALLEST_VALUE_SIZE);
        grid(cells, value, {.row = 0, .column = 1, .sticky = "e", .padding = {4, 0, 8, 0}});
        auto* arrow = new ThemedLabel(row, NO_VALUE, SECONDARY_TEXT, themed_font(15, true));
        arrow->setMinimumWidth(ARROW_WIDTH);
        arrow->setAlignment(Qt::AlignCenter);
        grid(cells, arrow, {.row = 0, .column = 2, .sticky = "e", .padding = {0, 0, 7, 0}});
        variation_rows[entry.key] = {value, arrow};
    }
    stack->addStretch(1);
}

void Brivola::_update_variations(const ChangeList& changes, const nlohmann::json& units, const std::string& data_time)
{
    variation_time_label->setText(QString::fromStdString(variation_heading(changes, data_time)));
    for (const auto& [key, row] : variation_rows)
        show_trend(row, NO_VALUE, Trend::steady);
    for (const Change& change : changes) {
        const auto row = variation_rows.find(change.key);
        if (row == variation_rows.end())
            continue;
        const auto [old_text, new_text] = _format_display_values(change.key, change.old_value, change.new_value, units);
        show_trend(row->second, QString::fromStdString(variation_value_text(old_text, new_text)),
                   variation_trend(change.key, change.old_value, change.new_value));
    }
}

std::pair<std::string, std::string> Brivola::_format_display_values(const std::string& key,
                                                                    const nlohmann::json& old_value,
                                                                    const nlohmann::json& new_value,
                                                                    const nlohmann::json& units) const
{
    return format_display_values(key, old_value, new_value, units);
}
