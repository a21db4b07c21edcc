// Renders the main window filled with sample readings into PNG files, to look at its layout:
// window_screenshots <folder>. Writes window.png at the window's own size,
// window-night.png in the night palette, window-maximised.png, and window-long-texts.png with
// the longest texts a reading can bring; settings.png and settings-night.png of the dialog, the
// latter with the keyboard focus on "APPLICA". Run it on a display (xvfb-run) so that maximising means something.
#include "app/clock.h"
#include "app/main_window.h"

#include <QDialog>
#include <QPushButton>
#include "support/fake_open_meteo.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Waits for the icons and the layout, then saves a picture of the window.
bool save(Brivola& window, const QDir& folder, const QString& name)
{
    const bool icons_shown = QTest::qWaitFor([&] { return window.icon_cuts_in_flight == 0; }, 5000);
    QTest::qWait(300);
    return icons_shown && window.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Settings of its own, so that no stored default city starts a search.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    // Midday at the place, whatever the time of the run.
    const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2025, 3, 9), QTime(11, 0), Qt::UTC));
    install_clock(clock);
    Brivola window;
    window.announce = [](std::string) {};
    window.show();
    window.location = FakeOpenMeteo::place("Forlì", 44.2227, 12.0407);
    window._process_weather(FakeOpenMeteo::weather({{"weather_code", 63}, {"wind_speed_10m", 36.4}}), true);
    window._process_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"},
                                                    {"weather_code", 65},
                                                    {"temperature_2m", 12.8},
                                                    {"relative_humidity_2m", 60},
                                                    {"precipitation", 1.4},
                                                    {"pressure_msl", 1012.6},
                                                    {"wind_speed_10m", 38.5},
                                                    {"wind_direction_10m", 202.5},
                                                    {"visibility", 18200.0}}));
    const QRect own_geometry = window.geometry();
    bool saved = save(window, folder, "window.png");
    // Evening at the place: the minute check turns the window to night, and back at noon.
    clock->set(QDateTime(QDate(2025, 3, 9), QTime(20, 0), Qt::UTC));
    window._check_day_night_mode();
    saved = save(window, folder, "window-night.png") && saved;
    clock->set(QDateTime(QDate(2025, 3, 9), QTime(11, 0), Qt::UTC));
    window._check_day_night_mode();
    // Without a window manager to maximise it, the window takes the whole screen itself.
    window.setGeometry(window.screen()->availableGeometry());
    saved = save(window, folder, "window-maximised.png") && saved;

    window.setGeometry(own_geometry);
    window.location = FakeOpenMeteo::place("San Giovanni in Persiceto", 44.6393, 11.1849);
    (*window.location)["admin1"] = "Emilia-Romagna";
    window._process_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:15"},
                                                    {"weather_code", 99},
                                                    {"temperature_2m", -12.35},
                                                    {"apparent_temperature", -18.25},
                                                    {"precipitation", 112.4},
                                                    {"pressure_msl", 1008.25},
                                                    {"wind_speed_10m", 112.5},
                                                    {"wind_gusts_10m", 140.75},
                                                    {"wind_direction_10m", 337.0}}),
                            true);
    saved = save(window, folder, "window-long-texts.png") && saved;

    window._open_settings();
    QTest::qWait(300);
    saved = window.settings_window->grab().save(folder.filePath("settings.png")) && saved;
    window._apply_night_mode(true);
    for (auto* button : window.settings_window->findChildren<QPushButton*>())
        if (button->text() == "APPLICA")
            button->setFocus();
    QTest::qWait(300);
    saved = window.settings_window->grab().save(folder.filePath("settings-night.png")) && saved;
    if (!saved)
        std::fprintf(stderr, "window_screenshots: cannot write into %s\n", argv[1]);
    return saved ? 0 : 1;
}
