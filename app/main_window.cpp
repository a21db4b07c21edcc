#include "app/main_window.h"

#include "app/location_text.h"
#include "app/readings.h"
#include "core/background_work.h"
#include "core/clock.h"
#include "core/palette.h"
#include "core/paths.h"
#include "panels/current_weather_panel.h"
#include "panels/current_weather_text.h"
#include "panels/footer_panel.h"
#include "panels/header_panel.h"
#include "panels/main_panel.h"
#include "panels/variations_panel.h"
#include "settings/settings_store.h"
#include "speech/speak.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QTimer>

#include <cmath>
#include <filesystem>

int window_height_for_scale(double scale)
{
    return static_cast<int>(std::trunc(745.0 - (scale - 1.0) * (745.0 - 700.0) / 0.5));
}

Brivola::Brivola()
    : announce([](std::string text) { speak_in_background(std::move(text)); }),
      alive_(std::make_shared<Alive>(Alive{this})),
      status_text_(initial_status_text())
{
    apply_dark_theme();
    setWindowTitle(APP_TITLE);
    resize(1100, window_height_for_scale(display_scale(this)));
    setMinimumSize(size());
    auto* central = new ThemedFrame(this, BG_COLOR);
    central->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(central);
    // The title bar's icon is not part of the first frame: decoding it (and loading the image
    // plugins) waits until the window is on the screen.
    _after(0, [this] {
        if (std::filesystem::exists(icon_path()))
            setWindowIcon(QIcon(path_to_qstring(icon_path())));
    });

    const Settings settings = load_settings();
    default_city = settings.default_city;
    interface_language = settings.interface_language;
    update_interval_seconds = settings.update_interval;
    voice_gender = settings.voice_gender;

    clock_timer_ = _one_shot_timer([this] { _update_clock(); });
    countdown_timer_ = _one_shot_timer([this] { _update_countdown(); });

    auto* column = bare_layout<QVBoxLayout>(central);
    header_ = new HeaderPanel(central, !default_city.empty());
    pack(column, header_, {28, 10, 28, 5});
    connect(header_, &HeaderPanel::search_requested, this, &Brivola::_start_search);
    connect(header_, &HeaderPanel::settings_requested, this, &Brivola::_open_settings);
    _update_clock();
    _build_main_area();
    footer_ = new FooterPanel(central, QString(APP_TITLE) + " " + APP_VERSION);
    pack(column, footer_, {28, 0, 28, 12});

    if (!default_city.empty()) {
        header_->set_search_text(QString::fromStdString(default_city));
        _after(100, [this] { _start_search(); });
    }
}

Brivola::~Brivola()
{
    alive_->window = nullptr;
}

void Brivola::_build_main_area()
{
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

void Brivola::_update_clock()
{
    // Re-armed first, so that nothing below can stop the clock.
    clock_timer_->start(1000);
    header_->show_time(clock_now().local_now().toString("HH:mm:ss"));
    // Once a reading has been shown, the sun line tells the place's own time.
    if (!current_panel_ || !weather_timezone || weather_timezone->empty() || !sunrise_time || !sunset_time)
        return;
    const QDateTime place_now = time_at_place(*weather_timezone, clock_now().utc_now()).value_or(clock_now().local_now());
    const std::string place_name = location_field_text(location.value_or(Location::object()), "name");
    current_panel_->show_sun_line(QString::fromStdString(
        sun_clock_text(*sunrise_time, *sunset_time, place_name, place_now.toString("HH:mm:ss").toStdString())));
    if (place_now.time().second() == 0)
        _check_day_night_mode();
}

void Brivola::closeEvent(QCloseEvent* event)
{
    event->accept();
    _close();
}

void Brivola::_close()
{
    running = false;
    deleteLater();
}

QTimer* Brivola::_one_shot_timer(std::function<void()> action)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would run the clock and the countdown
    // faster than the seconds they show.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, std::move(action));
    return timer;
}

void Brivola::_after(int milliseconds, std::function<void()> action)
{
    QTimer* timer = _one_shot_timer(std::move(action));
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(milliseconds);
}

void Brivola::_post(const std::shared_ptr<Alive>& alive, std::function<void(Brivola&)> action)
{
    post_to_ui([alive, action = std::move(action)] {
        if (alive->window)
            action(*alive->window);
    });
}

void Brivola::_set_status(const QString& text)
{
    status_text_ = text;
    footer_->show_status(text);
}
