#include "app/main_window.h"

#include "app/window_image.h"
#include "core/palette.h"
#include "core/paths.h"
#include "core/precise_timer.h"
#include "panels/current_weather_panel.h"
#include "panels/day_night_palette.h"
#include "panels/footer_panel.h"
#include "panels/header_panel.h"
#include "panels/main_panel.h"
#include "panels/variations_panel.h"
#include "settings/settings_store.h"
#include "toolkit/ico_file_icon.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>

#include <algorithm>
#include <cmath>

int window_height_for_scale(double scale)
{
    // A straight line through the two points, cut to a whole number: at 1.25 it gives 745 - 0.25 *
    // 45 / 0.5 = 722.5, so 722. It goes on falling past 1.5, to 655 at 2.0.
    return static_cast<int>(std::trunc(745.0 - (scale - 1.0) * (745.0 - 700.0) / 0.5));
}

Brivola::Brivola() : Brivola(true) {}

Brivola* Brivola::show_new()
{
    auto* window = new Brivola(false);
    window->show();
    prepare_window_image(window);
    window->_build_panels();
    return window;
}

Brivola::Brivola(bool with_panels) : monitor_(new WeatherMonitor(load_settings(), this))
{
    apply_dark_theme();
    // The new palette reaches this window, made before it, by a posted event, which would
    // resolve the palette of every widget built here once more; the window takes it now, before
    // it has a widget, and every widget is made with it.
    QCoreApplication::removePostedEvents(this, QEvent::ApplicationPaletteChange);
    QEvent palette_change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(this, &palette_change);
    setWindowTitle(APP_TITLE);
    resize(1100, window_height_for_scale(display_scale(this)));
    setMinimumSize(size());
    auto* central = new ThemedFrame(this, BG_COLOR);
    // It fills the whole window: the window's own background under it is never seen.
    central->setAttribute(Qt::WA_OpaquePaintEvent);
    central->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(central);
    // The title bar's icon is not part of the first frame: decoding it (and loading the image
    // plugins) waits until the window has been drawn once (a timer of no delay would run before
    // the first drawing, which comes only when the display has shown the window).
    central->installEventFilter(this);
    if (with_panels)
        _build_panels();
    else
        // Hidden, it has no place in the window's layout until it holds the panels.
        central->hide();
}

void Brivola::_build_panels()
{
    QWidget* central = centralWidget();
    const std::string& default_city = monitor_->settings().default_city;
    auto* column = bare_layout<QVBoxLayout>(central);
    header_ = new HeaderPanel(central, !default_city.empty());
    pack(column, header_, {28, 10, 28, 5});
    _build_main_area();
    footer_ = new FooterPanel(central, QString(APP_TITLE) + " " + APP_VERSION);
    pack(column, footer_, {28, 0, 28, 12});
    _connect_monitor();
    // The keyboard starts in the search box, a named control, rather than on the window.
    header_->focus_search();
    // The clock shows the time from the start.
    monitor_->_update_clock();

    if (!default_city.empty())
        _search_soon(QString::fromStdString(default_city));
    if (central->isHidden()) {
        _fit_height();
        central->show();
    }
}

void Brivola::_build_main_area()
{
    // The cast relies on the constructor having given the central widget a QVBoxLayout. The call
    // sits between packing the header and the footer, which puts this area between them in the
    // column.
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    auto* main = new ThemedFrame(centralWidget());
    main->setObjectName("main");
    pack(column, main, {28, 0, 28, 14}, 1);
    auto* grid = bare_layout<QGridLayout>(main);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    current_panel_ = new CurrentWeatherPanel(main);
    place_main_panel(main, current_panel_, 0, {0, 0, 7, 0});
    variations_panel_ = new VariationsPanel(main);
    place_main_panel(main, variations_panel_, 1, {7, 0, 0, 0});
}

void Brivola::_connect_monitor()
{
    connect(header_, &HeaderPanel::search_requested, monitor_, &WeatherMonitor::_start_search);
    connect(header_, &HeaderPanel::settings_requested, this, &Brivola::_open_settings);
    connect(monitor_, &WeatherMonitor::searching_changed, header_, &HeaderPanel::set_searching);
    connect(monitor_, &WeatherMonitor::location_accepted, this, [this] {
        header_->clear_search();
        // The weather just shown is where a screen reader starts reading.
        current_panel_->setFocus();
    });
    connect(monitor_, &WeatherMonitor::reading_shown, this, &Brivola::_show_reading);
    connect(monitor_, &WeatherMonitor::status_changed, footer_, &FooterPanel::show_status);
    connect(monitor_, &WeatherMonitor::failure_shown, footer_, &FooterPanel::announce_failure);
    connect(monitor_, &WeatherMonitor::search_failed, header_, &HeaderPanel::retake_search);
    // Day can turn to night with no new reading, so the colours and the weather icon are changed
    // here without refilling the panels.
    connect(monitor_, &WeatherMonitor::night_mode_changed, this, [this](bool night) {
        _apply_night_mode(night);
        current_panel_->_show_weather_icon(night);
    });
    connect(monitor_, &WeatherMonitor::clock_ticked, this, &Brivola::_show_clock);
    connect(monitor_, &WeatherMonitor::default_city_changed, this, &Brivola::_search_soon);
}

void Brivola::_show_reading(const WeatherResponse& weather, const nlohmann::json& daily, const std::string& data_time,
                            const ChangeList& changes, bool night)
{
    // value() throws when there is no location, so the monitor must have its place set before it
    // sends a reading.
    const Location& place = monitor_->location().value();
    current_panel_->_update_current_weather(weather["current"], data_time, daily, place, night);
    current_panel_->_update_forecast(weather);
    variations_panel_->_update_variations(changes, weather["current_units"], data_time);
    _apply_night_mode(night);
    footer_->_update_location_info(place);
}

void Brivola::_apply_night_mode(bool night)
{
    // The cast holds because the constructor makes the central widget a ThemedFrame; another kind
    // of widget there would break it.
    static_cast<ThemedFrame*>(centralWidget())->set_fill(night ? BG_COLOR_NIGHT : BG_COLOR);
    recolor_for_mode(this, night);
}

void Brivola::_show_clock(const ClockTick& tick)
{
    header_->show_time(tick.local_time);
    // A tick without a sun line leaves the one on show as it is.
    if (tick.sun_line)
        current_panel_->show_sun_line(*tick.sun_line, tick.sun_line_words);
}

void Brivola::_search_soon(const QString& city)
{
    header_->set_search_text(city);
    // The text is read when the delay ends, not taken from `city`, so an edit made in the meantime
    // is what gets searched.
    run_after(this, 100, [this] { monitor_->_start_search(header_->search_text()); });
}

bool Brivola::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        // One paint is enough, so the filter takes itself off. It sees the event before the widget
        // draws; the callback waits for the event loop and so runs after this drawing.
        watched->removeEventFilter(this);
        run_after(this, 0, [this] {
            setWindowIcon(icon_from_ico_file(path_to_qstring(icon_path())));
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void Brivola::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A window shown before its panels fits them once they are made.
    if (current_panel_)
        _fit_height();
}

void Brivola::_fit_height()
{
    const int lacking = std::max(0, window_height_for_scale(1.0) - height());
    if (lacking == squeezed_by_)
        return;
    squeezed_by_ = lacking;
    current_panel_->squeeze(lacking);
    variations_panel_->squeeze(lacking);
}

void Brivola::closeEvent(QCloseEvent* event)
{
    event->accept();
    _close();
}

void Brivola::_close()
{
    monitor_->_close();
    // Deferred because closeEvent may still be running on this object. The QPointer held by
    // run_brivola turns null once the deletion has happened.
    deleteLater();
}
