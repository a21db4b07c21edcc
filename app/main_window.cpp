#include "app/main_window.h"

#include "core/background_work.h"
#include "core/json_member.h"
#include "core/palette.h"
#include "core/paths.h"
#include "core/precise_timer.h"
#include "monitor/location_text.h"
#include "monitor/readings.h"
#include "monitor/status_text.h"
#include "settings/settings_store.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeySequence>

#include <cmath>
#include <filesystem>

namespace {

// A footer panel: a bordered frame with a bold title and a text label under it.
ThemedLabel* add_footer_panel(QGridLayout* grid, int column, QMargins padding, const QString& title,
                              const QString& text)
{
    auto* panel = new ThemedFrame(nullptr, PANEL_COLOR, 14, 1, BORDER_COLOR);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(padding);
    cell->addWidget(panel);
    grid->addLayout(cell, 0, column);

    auto* column_box = bare_layout<QVBoxLayout>(panel);
    pack(column_box, new ThemedLabel(panel, title, TEXT_COLOR, themed_font(13, true)), {16, 2, 16, 2}, 0,
         Qt::AlignLeft);
    auto* label = new ThemedLabel(panel, text, SECONDARY_TEXT, themed_font(11));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long line (an error with a host name, a long place name) wraps rather than being cut.
    label->setWordWrap(true);
    pack(column_box, label, {16, 0, 16, 10});
    column_box->addStretch(1);
    return label;
}

}  // namespace

int window_height_for_scale(double scale)
{
    return static_cast<int>(std::trunc(745.0 - (scale - 1.0) * (745.0 - 700.0) / 0.5));
}

Brivola::Brivola()
    : monitor_(new WeatherMonitor(load_settings(), this)), alive_(std::make_shared<Alive>(Alive{this}))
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
    run_after(this, 0, [this] {
        if (std::filesystem::exists(icon_path()))
            setWindowIcon(QIcon(path_to_qstring(icon_path())));
    });

    bare_layout<QVBoxLayout>(central);
    _build_header();
    _build_main_area();
    _build_footer();
    _connect_monitor();
    // The clock shows the time from the start.
    monitor_->_update_clock();

    const std::string& default_city = monitor_->settings().default_city;
    if (!default_city.empty())
        _search_soon(QString::fromStdString(default_city));
}

Brivola::~Brivola()
{
    alive_->window = nullptr;
}

void Brivola::_connect_monitor()
{
    const auto search = [this] { monitor_->_start_search(city_entry->text()); };
    connect(city_entry, &QLineEdit::returnPressed, this, search);
    connect(search_button, &QPushButton::clicked, this, search);
    connect(monitor_, &WeatherMonitor::searching_changed, this, &Brivola::_set_searching);
    connect(monitor_, &WeatherMonitor::location_accepted, this, [this] {
        city_entry->clear();
        city_entry->setFocus();
        centralWidget()->setFocus();
    });
    connect(monitor_, &WeatherMonitor::reading_shown, this, &Brivola::_show_reading);
    connect(monitor_, &WeatherMonitor::status_changed, status_label, &ThemedLabel::setText);
    connect(monitor_, &WeatherMonitor::night_mode_changed, this, [this](bool night) {
        _apply_night_mode(night);
        _show_weather_icon(monitor_->current() ? member_or_null(*monitor_->current(), "weather_code")
                                               : nlohmann::json());
    });
    connect(monitor_, &WeatherMonitor::clock_ticked, this, &Brivola::_show_clock);
    connect(monitor_, &WeatherMonitor::default_city_changed, this, &Brivola::_search_soon);
}

void Brivola::_show_reading(const WeatherResponse& weather, const ChangeList& changes, bool night)
{
    const nlohmann::json& current_block = weather["current"];
    const nlohmann::json& units = weather["current_units"];
    const nlohmann::json& daily_block = member_or_null(weather, "daily");
    const nlohmann::json daily = daily_block.is_object() ? daily_block : nlohmann::json::object();
    const std::string data_time = data_time_text(current_block).value_or("");
    _update_current_weather(current_block, units, data_time, daily);
    _update_forecast(weather);
    _update_variations(changes, units, data_time);
    _apply_night_mode(night);
    _update_location_info();
}

void Brivola::_update_location_info()
{
    location_info_label->setText(
        QString::fromStdString(location_info_text(monitor_->location().value_or(Location::object()))));
}

void Brivola::_show_clock(const ClockTick& tick)
{
    clock_label->setText(tick.local_time);
    if (tick.sun_line)
        sun_label->setText(*tick.sun_line);
}

void Brivola::_search_soon(const QString& city)
{
    city_entry->setText(city);
    run_after(this, 100, [this] { monitor_->_start_search(city_entry->text()); });
}

void Brivola::_set_searching(bool searching)
{
    search_button->setEnabled(!searching);
    search_button->setText(searching ? "ATTENDI..." : "CERCA");
}

void Brivola::_build_header()
{
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    auto* header = new ThemedFrame(centralWidget(), BG_COLOR, 0);
    pack(column, header, {28, 10, 28, 5});
    auto* row = bare_layout<QHBoxLayout>(header);

    auto* title_frame = new ThemedFrame(header);
    auto* title_column = bare_layout<QVBoxLayout>(title_frame);
    title_column->addWidget(new ThemedLabel(title_frame, "Brivola", TEXT_COLOR, themed_font(30, true)), 0,
                            Qt::AlignLeft);
    pack(title_column,
         new ThemedLabel(title_frame, "Brivola • monitoraggio in tempo reale", SECONDARY_TEXT, themed_font(13)),
         {0, 1, 0, 0}, 0, Qt::AlignLeft);
    row->addWidget(title_frame);

    auto* search_frame = new ThemedFrame(header, PANEL_COLOR, 14);
    pack(row, search_frame, {25, 0, 15, 0}, 1);
    auto* search_row = bare_layout<QHBoxLayout>(search_frame);
    EntryStyle entry_style{"#10202E", BORDER_COLOR, TEXT_COLOR, "#718699", 36, 10};
    entry_style.font = themed_font(16);
    city_entry = new ThemedEntry(search_frame, entry_style,
                                 monitor_->settings().default_city.empty() ? "Cerca una città..."
                                                                           : "Cerca un'altra città...");
    pack(search_row, city_entry, {8, 6, 6, 6}, 1);
    ButtonStyle search_style{ACCENT_COLOR, "#2177D8", THEME_TEXT_COLOR, 100, 36, 10};
    search_style.font = themed_font(13);
    search_button = new ThemedButton(search_frame, "CERCA", search_style);
    pack(search_row, search_button, {0, 6, 8, 6});

    ButtonStyle settings_style{PANEL_COLOR_2, "#24445D", TEXT_COLOR, 145, 36, 10};
    settings_style.font = themed_font(13);
    auto* settings_button = new ThemedButton(header, "⚙  IMPOSTAZIONI", settings_style);
    settings_button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settings_button->setToolTip("Impostazioni (" + settings_button->shortcut().toString(QKeySequence::NativeText) + ")");
    connect(settings_button, &QPushButton::clicked, this, &Brivola::_open_settings);
    row->addWidget(settings_button, 0, Qt::AlignVCenter);

    auto* clock_frame = new ThemedFrame(header, PANEL_COLOR_2, 12);
    clock_frame->setFixedSize(150, 38);
    pack(row, clock_frame, {4, 0, 10, 0}, 0, Qt::AlignVCenter);
    auto* clock_box = new QVBoxLayout(clock_frame);
    clock_box->setContentsMargins(5, 2, 5, 2);
    clock_label = new ThemedLabel(clock_frame, "--:--:--", TEXT_COLOR, themed_font(32, true, "Cambria"));
    clock_label->setAlignment(Qt::AlignCenter);
    clock_box->addWidget(clock_label);
}

void Brivola::_build_main_area()
{
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    main = new ThemedFrame(centralWidget());
    pack(column, main, {28, 0, 28, 14}, 1);
    auto* grid = bare_layout<QGridLayout>(main);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    _build_current_weather(main);
    _build_last_variation(main);
}

void Brivola::_build_footer()
{
    auto* column = static_cast<QVBoxLayout*>(centralWidget()->layout());
    auto* footer = new ThemedFrame(centralWidget());
    pack(column, footer, {28, 0, 28, 12});
    auto* grid = bare_layout<QGridLayout>(footer);
    for (int i = 0; i < 3; ++i)
        grid->setColumnStretch(i, 1);

    location_info_label = add_footer_panel(grid, 0, {0, 0, 5, 0}, "📍  INFORMAZIONI LOCALITÀ",
                                           "Provincia/Regione: --  •  Paese: --\nCoordinate: --\nAltitudine: -- m");
    status_label = add_footer_panel(grid, 1, {5, 0, 5, 0}, "🕐  STATO AGGIORNAMENTO",
                                    INITIAL_STATUS_TEXT);
    add_footer_panel(grid, 2, {5, 0, 0, 0}, "ⓘ  CREDITI",
                     QString(APP_TITLE) + " " + APP_VERSION +
                         "\nFatto a mano, con cura, dal team di Brivola"
                         "\nDati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)");
}

void Brivola::closeEvent(QCloseEvent* event)
{
    event->accept();
    _close();
}

void Brivola::_close()
{
    monitor_->_close();
    deleteLater();
}

void Brivola::_post(const std::shared_ptr<Alive>& alive, std::function<void(Brivola&)> action)
{
    post_to_ui([alive, action = std::move(action)] {
        if (alive->window)
            action(*alive->window);
    });
}
