#pragma once

#include "toolkit/height_squeeze.h"
#include "toolkit/themed_frame.h"
#include "weather/change.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

class ThemedLabel;

// The variations panel: for each measurement, how it went from the previous reading to the
// latest one, with an arrow for the trend.
class VariationsPanel : public ThemedFrame {
    Q_OBJECT

public:
    explicit VariationsPanel(QWidget* parent);

    // Shows the changes of the reading of `data_time`; a row without a change shows the dash.
    void _update_variations(const ChangeList& changes, const nlohmann::json& units, const std::string& data_time);
    static std::pair<std::string, std::string> _format_display_values(const std::string& key,
                                                                      const nlohmann::json& old_value,
                                                                      const nlohmann::json& new_value,
                                                                      const nlohmann::json& units);
    // Gives up `lacking` units of height where the window is lower than the layout was drawn for.
    void squeeze(int lacking);

private:
    // Lays out the title, the heading line and one row per measurement, each showing the dash.
    void _build_last_variation();
    // One measurement's row.
    struct Row {
        ThemedLabel* value = nullptr;
        ThemedLabel* arrow = nullptr;
    };

    ThemedLabel* variation_time_label_ = nullptr;
    ThemedFrame* variation_container_ = nullptr;
    // Each measurement's row, by key.
    std::map<std::string, Row> rows_;
    HeightSqueeze squeeze_;
};
