#pragma once

#include "panels/icon_cutter.h"
#include "toolkit/themed_frame.h"
#include "weather/reading.h"

#include <nlohmann/json.hpp>

#include <QImage>
#include <QSize>

#include <array>

class HeightSqueeze;
class QGridLayout;
class ThemedLabel;

// The row of four forecast cards under the current weather, one stop of the Tab key for the
// whole forecast: each card shows a day, its icon, its temperatures and its chance of rain.
class ForecastRow : public ThemedFrame {
public:
    // The cards' heights join `squeeze`, the panel's, which gives them up where it lacks room.
    ForecastRow(QWidget* parent, HeightSqueeze& squeeze);

    // Fills the cards that the reading's daily forecast reaches; the others keep what they show.
    void show_forecast(const WeatherResponse& weather);
    // Batches of icon cuts not yet shown.
    int icon_cuts_in_flight() const { return icons_.in_flight(); }

    // A card's icon, cut on a background thread, so it touches no state.
    static QImage forecast_icon(const nlohmann::json& weather_code, QSize size);

private:
    struct Card {
        ThemedFrame* frame = nullptr;
        ThemedLabel* day = nullptr;
        ThemedLabel* icon = nullptr;
        ThemedLabel* temperature = nullptr;
        ThemedLabel* rain = nullptr;
    };

    // The first card's height counts for the row's; the others stand beside it.
    Card _build_card(QGridLayout* row_grid, int column, HeightSqueeze& squeeze, bool stacked);

    std::array<Card, 4> cards_;
    IconCutter icons_;
};
