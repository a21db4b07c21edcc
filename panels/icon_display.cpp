// The weather icons of the panels: cut from the sprite sheets on a background thread, shown
// on the UI thread.

#include "app/main_window.h"

#include "core/background_work.h"
#include "core/paths.h"
#include "panels/weather_icons.h"
#include "toolkit/themed_label.h"

#include <QPixmap>

#include <mutex>
#include <system_error>

QImage Brivola::_get_forecast_icon(const nlohmann::json& weather_code, QSize size)
{
    return small_icon_image(path_to_qstring(meteo_icons_path()), weather_code, size);
}

QImage Brivola::_get_weather_icon(const nlohmann::json& weather_code, QSize size, bool night)
{
    const auto& sheet = night ? meteo_icons_night_path() : meteo_icons_path();
    return large_icon_image(path_to_qstring(sheet), weather_code, size);
}

void Brivola::_show_weather_icon(const nlohmann::json& weather_code)
{
    _show_icons({{weather_icon_label, [weather_code, night = monitor_->night_mode()] {
                      return _get_weather_icon(weather_code, {120, 120}, night);
                  }}});
}

void Brivola::_show_icons(std::vector<std::pair<ThemedLabel*, std::function<QImage()>>> requests)
{
    if (requests.empty())
        return;
    struct Cut {
        ThemedLabel* label;
        quint64 ticket;
        std::function<QImage()> make;
        QImage image;
    };
    std::vector<Cut> cuts;
    for (auto& [label, make] : requests) {
        icon_tickets_[label] = ++next_icon_ticket_;
        cuts.push_back({label, next_icon_ticket_, std::move(make), {}});
    }
    // Each cut reads its sheet from disk again; decoding a sheet takes several milliseconds,
    // too long for the UI thread five times over.
    try {
        start_background([alive = alive_, cuts]() mutable {
            // One batch at a time: readings in quick succession do not compete for the
            // processor, and the image reader's shared state is never used by two cuts at once.
            static std::mutex one_batch_at_a_time;
            {
                const std::lock_guard lock(one_batch_at_a_time);
                for (Cut& cut : cuts)
                    cut.image = cut.make();
            }
            _post(alive, [cuts = std::move(cuts)](Brivola& window) {
                --window.icon_cuts_in_flight;
                for (const Cut& cut : cuts) {
                    if (window.icon_tickets_[cut.label] == cut.ticket)
                        cut.label->set_image(QPixmap::fromImage(cut.image));
                }
            });
        });
    } catch (const std::system_error&) {
        // No thread to cut them: the labels show no picture rather than a stale one.
        for (const Cut& cut : cuts)
            cut.label->set_image({});
        return;
    }
    ++icon_cuts_in_flight;
}
