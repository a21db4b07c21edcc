#pragma once

#include "monitor/weather_monitor.h"
#include "weather/change.h"
#include "weather/reading.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class CurrentWeatherPanel;
class FooterPanel;
class HeaderPanel;
class SettingsDialog;
class VariationsPanel;

inline constexpr const char* APP_TITLE = "Brivola";
inline constexpr const char* APP_VERSION = "vers. 0.4.4 beta";

// The window's height in logical pixels at a display scaling factor: 745 at 1.0, 700 at 1.5.
int window_height_for_scale(double scale);

// The main window: it lays out the four panels, owns the weather monitor that holds all
// run-time state, and shows in the panels what the monitor tells. Everything here runs on
// the UI thread.
class Brivola : public QMainWindow {
    Q_OBJECT

public:
    // The whole window, not yet shown.
    Brivola();
    // A new window, shown as soon as it has its title, size and background: its panels are made
    // while the display maps it, a wait the program would otherwise spend idle, and its first
    // drawing holds them all. The caller owns it.
    static Brivola* show_new();

    void _apply_night_mode(bool night);
    void _open_settings();
    // Puts the values applied in the settings dialog into effect and stores them; the dialog
    // closes once they are stored.
    void _apply_settings(const Settings& chosen);
    void _close();

    // The monitored weather and its state, which the window shows.
    WeatherMonitor& monitor() { return *monitor_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Gives the window its title bar's icon once the window has been drawn.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window with its title, size and background, with its panels or without them.
    explicit Brivola(bool with_panels);
    // Makes the panels; a window shown without them shows them once they are made.
    void _build_panels();
    void _build_main_area();
    // Where the window is lower than the layout was drawn for, the main panels give up the
    // height it lacks.
    void _fit_height();
    // Ties what the panels ask for and what the monitor tells, in one place.
    void _connect_monitor();
    // A new reading in every panel, recoloured for day or night.
    void _show_reading(const WeatherResponse& weather, const nlohmann::json& daily, const std::string& data_time,
                       const ChangeList& changes, bool night);
    void _show_clock(const ClockTick& tick);
    // Puts `city` in the search box and searches for it a moment later.
    void _search_soon(const QString& city);

    WeatherMonitor* monitor_;
    HeaderPanel* header_ = nullptr;
    CurrentWeatherPanel* current_panel_ = nullptr;
    VariationsPanel* variations_panel_ = nullptr;
    FooterPanel* footer_ = nullptr;
    // The height the panels last gave up; they are built at their full height.
    int squeezed_by_ = 0;
    // The settings dialog while it is open.
    QPointer<SettingsDialog> settings_window;
};
