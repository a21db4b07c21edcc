// Renders the main window filled with sample readings into PNG files, to look at its layout:
// window_screenshots <folder>. Writes window.png at the window's own size,
// window-night.png in the night palette, window-maximised.png, and window-long-texts.png with
// the longest texts a reading can bring and every variation row changed; settings.png and
// settings-night.png of the dialog, the latter with the keyboard focus on "APPLICA"; the focus
// mark of each panel that Tab reaches, by day and by night (see save_focus_marks). Last it
// runs itself again as `window_screenshots <folder> --wide-font`, which writes
// window-wide-font.png: the long texts with Roboto hidden from fontconfig and not registered,
// so that the wide DejaVu Sans draws everything, as on a machine without the theme's font.
// Run it on a display (xvfb-run) so that maximising means something.
#include "app/main_window.h"
#include "app/settings_dialog.h"
#include "core/clock.h"
#include "core/paths.h"
#include "panels/current_weather_panel.h"
#include "support/fake_open_meteo.h"
#include "support/longest_texts.h"
#include "support/named_widget.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// Waits for the icons and the layout, then saves a picture of the window.
bool save(Brivola& window, const QDir& folder, const QString& name)
{
    const auto& panel = named<CurrentWeatherPanel>(window, "current_weather_panel");
    const bool icons_shown = QTest::qWaitFor([&] { return panel.icon_cuts_in_flight() == 0; }, 5000);
    QTest::qWait(300);
    // The clock's tick and the countdown run on real time: both are brought to a fixed point
    // right before the picture, so two runs give the same pixels.
    window.monitor()._update_clock();
    window.monitor()._schedule_next_poll();
    // A text that takes another size (the sun line of a long place name, wrapped) is laid out
    // before the picture, not in the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return icons_shown && window.grab().save(folder.filePath(name));
}

// The panels that the Tab key reaches after the header's controls, in its order.
const char* const PANEL_STOPS[] = {"current_weather_panel", "forecast_row", "variations_panel",
                                   "location_panel",        "status_panel", "credits_panel"};

// The focus mark of each panel that Tab reaches, by day and by night: focus-<panel>.png and
// focus-<panel>-night.png, beside focus-none.png and focus-none-night.png without a mark, so
// that a comparison shows the mark and nothing else.
bool save_focus_marks(Brivola& window, const QDir& folder)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    bool saved = true;
    for (const bool night : {false, true}) {
        window._apply_night_mode(night);
        const QString suffix = night ? "-night.png" : ".png";
        window.centralWidget()->setFocus();
        saved = save(window, folder, "focus-none" + suffix) && saved;
        for (const char* stop : PANEL_STOPS) {
            named<QWidget>(window, stop).setFocus();
            saved = save(window, folder, "focus-" + QString(stop) + suffix) && saved;
        }
    }
    return saved;
}

// Points fontconfig at a configuration that is the system's with Roboto rejected.
bool hide_roboto_from_fontconfig(const QTemporaryDir& folder)
{
    const QString path = folder.filePath("no-roboto.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont>
    <pattern><patelt name="family"><string>Roboto</string></patelt></pattern>
  </rejectfont></selectfont>
</fontconfig>
)");
    file.close();
    return file.error() == QFile::NoError && qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool wide_font = argc == 3 && std::strcmp(argv[2], "--wide-font") == 0;
    if (argc != 2 && !wide_font) {
        std::fprintf(stderr, "usage: window_screenshots <folder> [--wide-font]\n");
        return 2;
    }
    // Settings of its own, so that no stored default city starts a search.
    QTemporaryDir settings;
    if (wide_font && !hide_roboto_from_fontconfig(settings)) {
        std::fprintf(stderr, "window_screenshots: cannot write a fontconfig file\n");
        return 1;
    }
    QApplication app(argc, argv);
    if (!wide_font)
        register_theme_fonts(path_to_qstring(fonts_dir()));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    // Midday at the place, whatever the time of the run.
    const auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2025, 3, 9), QTime(11, 0), Qt::UTC));
    install_clock(clock);
    Brivola window;
    window.monitor().set_announcer([](std::string) {});
    window.show();
    if (wide_font) {
        show_longest_texts(window);
        return save(window, folder, "window-wide-font.png") ? 0 : 1;
    }
    window.monitor()._accept_new_location(FakeOpenMeteo::place("Forlì", 44.2227, 12.0407),
                                          FakeOpenMeteo::weather({{"weather_code", 63}, {"wind_speed_10m", 36.4}}));
    window.monitor()._process_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"},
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
    window.monitor()._check_day_night_mode();
    saved = save(window, folder, "window-night.png") && saved;
    clock->set(QDateTime(QDate(2025, 3, 9), QTime(11, 0), Qt::UTC));
    window.monitor()._check_day_night_mode();
    // Without a window manager to maximise it, the window takes the whole screen itself.
    window.setGeometry(window.screen()->availableGeometry());
    saved = save(window, folder, "window-maximised.png") && saved;

    window.setGeometry(own_geometry);
    show_longest_texts(window);
    saved = save(window, folder, "window-long-texts.png") && saved;

    window._open_settings();
    auto* dialog = window.findChild<SettingsDialog*>();
    QTest::qWait(300);
    saved = dialog->grab().save(folder.filePath("settings.png")) && saved;
    window._apply_night_mode(true);
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "APPLICA")
            button->setFocus();
    QTest::qWait(300);
    saved = dialog->grab().save(folder.filePath("settings-night.png")) && saved;
    dialog->close();
    saved = save_focus_marks(window, folder) && saved;
    if (!saved)
        std::fprintf(stderr, "window_screenshots: cannot write into %s\n", argv[1]);
    const bool wide_saved = QProcess::execute(QCoreApplication::applicationFilePath(), {folder.path(), "--wide-font"}) == 0;
    return saved && wide_saved ? 0 : 1;
}
