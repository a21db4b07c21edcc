#include "app/main_window.h"

#include "app/location_text.h"
#include "app/readings.h"
#include "core/background_work.h"
#include "core/clock.h"
#include "core/palette.h"
#include "core/paths.h"
#include "panels/current_weather_text.h"
#include "settings/settings_store.h"
#include "speech/speak.h"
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
#include <QTimer>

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
    : announce([](std::string text) { speak_in_background(std::move(text)); }), alive_(std::make_shared<Alive>(Alive{this}))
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
    _build_header();
    _build_main_area();
    _build_footer();

    if (!default_city.empty()) {
        city_entry->setText(QString::fromStdString(default_city));
        _after(100, [this] { _start_search(); });
    }
}

Brivola::~Brivola()
{
    alive_->window = nullptr;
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
                                 default_city.empty() ? "Cerca una città..." : "Cerca un'altra città...");
    pack(search_row, city_entry, {8, 6, 6, 6}, 1);
    ButtonStyle search_style{ACCENT_COLOR, "#2177D8", THEME_TEXT_COLOR, 100, 36, 10};
    search_style.font = themed_font(13);
    search_button = new ThemedButton(search_frame, "CERCA", search_style);
    pack(search_row, search_button, {0, 6, 8, 6});
    connect(city_entry, &QLineEdit::returnPressed, this, &Brivola::_start_search);
    connect(search_button, &QPushButton::clicked, this, &Brivola::_start_search);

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
    _update_clock();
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
                                    "Ultimo controllo: --:--:--\nUltimo dato: --/--/---- alle --:--\n"
                                    "Prossimo aggiornamento tra: -- secondi");
    add_footer_panel(grid, 2, {5, 0, 0, 0}, "ⓘ  CREDITI",
                     QString(APP_TITLE) + " " + APP_VERSION +
                         "\nFatto a mano, con cura, dal team di Brivola"
                         "\nDati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)");
}

void Brivola::_update_clock()
{
    // Re-armed first, so that nothing below can stop the clock.
    clock_timer_->start(1000);
    clock_label->setText(clock_now().local_now().toString("HH:mm:ss"));
    // Once a reading has been shown, the sun line tells the place's own time.
    if (!sun_label || !weather_timezone || weather_timezone->empty() || !sunrise_time || !sunset_time)
        return;
    const QDateTime place_now = time_at_place(*weather_timezone, clock_now().utc_now()).value_or(clock_now().local_now());
    const std::string place_name = location_field_text(location.value_or(Location::object()), "name");
    sun_label->setText(QString::fromStdString(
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
    status_label->setText(text);
}
