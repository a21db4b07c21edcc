/*
 * Drives a whole main window against a fake weather service with a settable clock, and checks its
 * texts, its painting and what searches, polls and closing do to it. Most tests open the window
 * through the WindowTest fixture, type a city with search(), let the event loop run in wait_idle()
 * and then read the labels by object name. Replies arrive through that loop, so a fault or a
 * queued reading has to be set before the search or poll that meets it, and checks of the waiting
 * state stand before the first wait.
 */
#include "app/window_image.h"
#include "core/background_work.h"
#include "core/palette.h"
#include "monitor/panel_descriptions.h"
#include "settings/settings_store.h"
#include "support/longest_texts.h"
#include "toolkit/theme.h"
#include "toolkit/themed_frame.h"
#include "toolkit/ticking_label.h"
#include "window_fixture.h"

#include <QBackingStore>
#include <QImage>
#include <QPointer>

#include <map>
#include <set>

using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

// Compared as one whole text, line breaks included. ABlankBoxStartsNothing also uses it as proof
// that a search left the status panel alone.
const QString initial_status =
    "Ultimo controllo: --:--:--\nUltimo dato: --/--/---- alle --:--\nProssimo aggiornamento tra: -- secondi";
const QString initial_location = "Provincia/Regione: --  •  Paese: --\nCoordinate: --\nAltitudine: -- m";

TEST(WindowSize, HeightFollowsTheDisplayScale)
{
    // The heights fall by 90 for each whole step of scale, with halves cut off: at 1.25, 745 -
    // 22.5 = 722.5 gives 722, and at 1.75, 745 - 67.5 = 677.5 gives 677.
    const struct { double scale; int height; } cases[] = {
        {1.0, 745}, {1.25, 722}, {1.5, 700}, {1.75, 677}, {2.0, 655}, {2.5, 610}, {3.0, 565},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window_height_for_scale(c.scale), c.height) << c.scale;
}

TEST_F(WindowTest, StartsWithItsInitialTextsAndATickingClock)
{
    Brivola& w = open_window();
    EXPECT_EQ(w.windowTitle(), "Brivola");
    // 745 is the height for a scale of 1, so these two checks hold only where the test runs at
    // that scale.
    EXPECT_EQ(w.minimumSize(), QSize(1100, 745));
    EXPECT_EQ(w.size(), QSize(1100, 745));
    EXPECT_EQ(status(), initial_status);
    EXPECT_EQ(label("location_info_label").text(), initial_location);
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_EQ(city_entry().placeholderText(), "Cerca una città...");
    EXPECT_EQ(search_button().text(), "CERCA");
    EXPECT_EQ(label("clock_label").text(), "10:00:00");

    // Setting the clock changes no label by itself. The text follows when the window's own timer
    // next fires, so the wait has to be longer than one tick.
    clock->set(local("2025-03-09T10:00:07"));
    EXPECT_TRUE(wait_for([&] { return label("clock_label").text() == "10:00:07"; }, 2500));
    EXPECT_EQ(status(), initial_status);  // before a reading the tick changes only the clock
}

// The layout requests and paint events that widgets receive while it is there, counted by
// the widget's object name (its class where it has none), through the whole application.
class LayoutAndPaintWatch : public QObject {
public:
    // A filter on the application object sees the events of every widget before they are
    // delivered, so no widget needs a filter of its own.
    LayoutAndPaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~LayoutAndPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // A widget gets an entry with its first request, so an empty map means that nothing asked for
    // a layout.
    std::map<std::string, int> layout_requests;
    // Can also hold zeros: tick() reads it with operator[], which adds the ticking labels before
    // they are painted.
    std::map<std::string, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Objects that are not widgets, such as the window's QWindow, receive events too and are
        // left out of the counts.
        if (watched->isWidgetType() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Paint)) {
            const std::string name = watched->objectName().isEmpty() ? watched->metaObject()->className()
                                                                     : watched->objectName().toStdString();
            ++(event->type() == QEvent::Paint ? paints : layout_requests)[name];
        }
        // False passes the event on to its receiver. True would swallow the paints and layouts
        // that are being counted.
        return false;
    }
};

TEST_F(WindowTest, ATickRepaintsTheTextsThatChangedAndLaysNothingOut)
{
    Brivola& w = open_window();
    // Widgets get paint events only once the window is exposed. Without this wait the first tick
    // could time out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.monitor()._accept_new_location(FakeOpenMeteo::place("Milano", 45.4642, 9.19), FakeOpenMeteo::weather(json::object()));
    // An icon that arrives during the measured ticks would paint its own label and spoil the final
    // comparison of names.
    ASSERT_TRUE(icons_shown());
    const std::set<std::string> ticking = {"clock_label", "status_label", "sun_label"};
    // One second: the clock's tick and the countdown's, as their timers run them; over once
    // the three texts have been painted again and what that set off has run.
    const auto tick = [&](LayoutAndPaintWatch& watch) {
        // A copy, because watch.paints goes on growing while the wait below compares the two.
        std::map<std::string, int> before = watch.paints;
        clock->set(clock->utc_now().addSecs(1));
        w.monitor()._update_clock();
        w.monitor()._update_countdown();
        // update() only schedules a paint, so the loop must run until the count of each of the
        // three labels has gone up. One label painted twice does not make up for another.
        const bool painted = wait_for([&] {
            return std::all_of(ticking.begin(), ticking.end(),
                               [&](const std::string& name) { return watch.paints[name] > before[name]; });
        }, 2500);
        // Layout requests are posted events. One set off by this tick has to be delivered now to
        // be counted with this tick.
        QCoreApplication::processEvents();
        return painted;
    };
    // What the reading set off runs out within the first ticks after it.
    for (int settling_ticks = 0; settling_ticks < 3; ++settling_ticks) {
        // A fresh watch for each round, so a request from an earlier tick does not hide that this
        // one was quiet. After three rounds the measuring starts in any case, and a late request
        // then fails the test.
        LayoutAndPaintWatch settling;
        ASSERT_TRUE(tick(settling));
        if (settling.layout_requests.empty())
            break;
    }

    LayoutAndPaintWatch watch;
    std::set<QString> sun_names;
    int ticks = 0;
    // The countdown past 10 seconds to 9, down to 8; the clock meanwhile past 10:00:09 to
    // 10:00:10, its digits of other widths in its font.
    while (!status().endsWith("tra: 8 secondi")) {
        // A tick that paints too little stops the test here, which also keeps the loop from
        // running on if the countdown stands still.
        ASSERT_TRUE(tick(watch)) << status().toStdString();
        ++ticks;
        EXPECT_EQ(label("clock_label").text(), clock->local_now().toString("HH:mm:ss"));
        EXPECT_TRUE(label("sun_label").text().contains("(Ora di Milano: "));
        sun_names.insert(label("sun_label").accessibleName());
        EXPECT_EQ(label("status_label").accessibleName().toStdString(), status_description(status().toStdString()));
    }
    // A countdown from 30 needs 22 steps to reach 8, and settling takes at most three of them. The
    // bound shows that the loop really measured a long run and did not end early.
    EXPECT_GE(ticks, 15);
    // The set keeps distinct names only, so a name left unchanged by one tick makes it smaller
    // than the number of ticks.
    EXPECT_EQ(sun_names.size(), static_cast<std::size_t>(ticks));  // the sun line's name follows its text
    // Comparing the maps, not just their sizes, makes a failure print which widgets asked for a
    // layout.
    EXPECT_EQ(watch.layout_requests, (std::map<std::string, int>{}));
    std::set<std::string> painted;
    for (const auto& [name, count] : watch.paints)
        painted.insert(name);
    // Equality also catches too much painting: a frame or neighbour repainted along with a label
    // would add its own name.
    EXPECT_EQ(painted, ticking);
    // Each paints over its frame's flat fill only, clear of the rounded corners and the border.
    for (const std::string& name : ticking) {
        const ThemedLabel& ticking_label = label(name.c_str());
        // The cast is unchecked and relies on each ticking label being a direct child of a
        // ThemedFrame. Putting another widget between them breaks it.
        const auto* frame = static_cast<const ThemedFrame*>(ticking_label.parentWidget());
        const int corner = frame->corner_radius();
        const int border = frame->border_width();
        // The sides are cut by the corner radius, top and bottom only by the border. With a radius
        // of 10 and a border of 1, a frame of 200 by 50 would leave the label 180 by 48.
        EXPECT_TRUE(frame->rect().adjusted(corner, border, -corner, -border).contains(ticking_label.geometry())) << name;
    }
    // The clock's widest time fits in it.
    const QFontMetrics clock_metrics(label("clock_label").font());
    for (const QChar digit : QString("0123456789")) {
        // One digit fills all six places, as in "88:88:88". No real time can need more room than
        // six of the widest digit.
        EXPECT_LE(clock_metrics.horizontalAdvance(QString("%1%1:%1%1:%1%1").arg(digit)), label("clock_label").width())
            << digit.toLatin1();
    }
}

TEST_F(WindowTest, TheFirstDrawingGoesIntoTheImagePreparedForIt)
{
    Brivola& w = open_window();
    // Has to come before the wait for exposure, since the first drawing must find the image
    // already there.
    prepare_window_image(&w);
    // The image the backing store holds now (a new one, should the drawing have made one).
    const auto image = [&w] { return static_cast<const QImage*>(w.backingStore()->paintDevice()); };
    // constBits() does not detach the image, whereas bits() could copy it and return another
    // address. The pointer is only compared, never read through.
    const uchar* prepared_bits = image()->constBits();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QColor background = color_from_text(BG_COLOR);
    // A pixel this close to the corner shows bare background, so its colour tells that the first
    // drawing has reached the image.
    ASSERT_TRUE(wait_for([&] { return image()->pixelColor(1, 1) == background; }));
    // The same image, of the window's size in the display's pixels, drawn whole.
    const QImage* drawn = image();
    EXPECT_EQ(drawn->constBits(), prepared_bits);
    EXPECT_EQ(w.backingStore()->size(), w.size());
    // The backing store's size is in logical units, the image's in display pixels: a window of
    // 1100 by 655 at a ratio of 2 needs an image of 2200 by 1310.
    EXPECT_EQ(drawn->size(), w.size() * w.devicePixelRatio());
    // The corner opposite the one waited for, to show that the drawing reached the far end of the
    // image.
    EXPECT_EQ(drawn->pixelColor(drawn->width() - 2, drawn->height() - 2), background);
}

// The window takes the dark palette as it applies it, before its widgets are made in it: no change
// of the application's palette reaches it once it is shown, which would have every widget's
// palette resolved again.
TEST_F(WindowTest, IsMadeInItsPaletteAndKeepsItWhenShown)
{
    struct PaletteChanges : QObject {
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The condition counts as 0 or 1, so only palette changes delivered to widgets add up,
            // not the one the application object itself receives.
            count += watched->isWidgetType() && event->type() == QEvent::ApplicationPaletteChange;
            return false;
        }
    } changes;
    // Built here and not with open_window(), because the filter has to go in between making the
    // window and showing it.
    window = std::make_unique<Brivola>();
    EXPECT_EQ(window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCoreApplication::instance()->installEventFilter(&changes);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    // The window outlives `changes`: it goes in TearDown, after the locals of this test are gone.
    QCoreApplication::instance()->removeEventFilter(&changes);
    EXPECT_EQ(changes.count, 0);
}

// A window shown before its panels are made settles as one made whole before it was shown: its
// frame where the window's layout puts it, every pixel the same.
TEST_F(WindowTest, ShownBeforeItsPanelsDrawsAsOneMadeWhole)
{
    window = std::make_unique<Brivola>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(100);
    const QImage whole = window->grab().toImage();
    // Both the picture and the frame are copied out now, because this window is deleted before the
    // second one is measured.
    const QRect whole_frame = window->centralWidget()->geometry();
    // The argument is evaluated first, so the new window is made and shown while the old one still
    // exists. Only then is the old one deleted, and the fixture owns the new one.
    window.reset(Brivola::show_new());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(100);
    EXPECT_EQ(window->centralWidget()->geometry(), whole_frame);
    const QImage first = window->grab().toImage();
    // Holds only while the clock stands still between the two grabs, as the time is part of the
    // picture.
    EXPECT_EQ(first, whole);
}

TEST_F(WindowTest, OpensWithTheInitialTextOfEveryLabel)
{
    Brivola& w = open_window();
    // Text and text colour of each label, in the order the window makes them.
    std::vector<std::pair<const char*, const char*>> expected = {
        {"Brivola", TEXT_COLOR},
        {"Brivola • monitoraggio in tempo reale", SECONDARY_TEXT},
        {"10:00:00", TEXT_COLOR},
        {"METEO ATTUALE", TEXT_COLOR},
        {"", TEXT_COLOR},  // the large icon
        {"Località non selezionata", TEXT_COLOR},
        {"Provincia/Regione: --  •  Paese: --", SECONDARY_TEXT},
        {"--.-°C", TEXT_COLOR},
        {"Condizioni non disponibili", TEXT_COLOR},
        {"", "#D14A4A"},  // the strong-wind badge
        {"Percepita --.-°C", SECONDARY_TEXT},
        {"Nuvolosità -- %", SECONDARY_TEXT},
    };
    const std::pair<const char*, const char*> metrics[] = {
        {"Umidità", "-- %"}, {"Pressione", "-- hPa"}, {"Vento", "-- km/h"}, {"Raffiche", "-- km/h"},
        {"Precipitazioni", "-- mm"}, {"Neve", "-- cm"}, {"Visibilità", "-- km"}, {"Direzione vento", "--"},
    };
    // Each metric makes two labels, its name followed by its value.
    for (const auto& [name, value] : metrics)
        expected.insert(expected.end(), {{name, SECONDARY_TEXT}, {value, TEXT_COLOR}});
    for (const char* day : {"DOMANI", "DOPODOMANI", "+3 GIORNI", "+4 GIORNI"})
        expected.insert(expected.end(), {{day, SECONDARY_TEXT}, {"", TEXT_COLOR}, {"--° / --°", TEXT_COLOR},
                                         {"Pioggia --%", SECONDARY_TEXT}});
    expected.insert(expected.end(), {
        {"Il sole sorge alle ore --:--:-- e tramonta alle ore --:--:--", TEXT_COLOR},
        {"Orario del dato: --/--/---- alle --:--", SECONDARY_TEXT},
        {"ULTIMA VARIAZIONE", TEXT_COLOR},
        {"Nessuna variazione disponibile", SECONDARY_TEXT},
    });
    for (const char* name : {"Temperatura", "Percepita", "Umidità", "Nuvolosità", "Pressione", "Pressione al suolo",
                             "Velocità del vento", "Direzione del vento", "Raffiche", "Precipitazioni", "Neve",
                             "Visibilità"})
        expected.insert(expected.end(), {{name, SECONDARY_TEXT}, {"--", TEXT_COLOR}, {"—", SECONDARY_TEXT}});
    // `expected` stores bare pointers, so these two strings must live until `wanted` has been
    // built from it.
    const std::string location = initial_location.toStdString();
    const std::string status = initial_status.toStdString();
    expected.insert(expected.end(), {
        {"📍  INFORMAZIONI LOCALITÀ", TEXT_COLOR},
        {location.c_str(), SECONDARY_TEXT},
        {"🕐  STATO AGGIORNAMENTO", TEXT_COLOR},
        {status.c_str(), SECONDARY_TEXT},
        {"ⓘ  CREDITI", TEXT_COLOR},
        {"Brivola vers. 0.4.4 beta\nFatto a mano, con cura, dal team di Brivola\n"
         "Dati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)",
         SECONDARY_TEXT},
    });

    std::vector<std::string> shown;
    // findChildren follows each parent's list of children, so the result comes in the order of
    // making, and a panel that is moved, added or dropped shifts the comparison.
    for (const ThemedLabel* label : w.centralWidget()->findChildren<ThemedLabel*>()) {
        shown.push_back(label->text().toStdString() + " | " + label->text_color().toStdString());
        // The labels expected with an empty text are therefore really blank at start, not showing
        // a picture.
        EXPECT_TRUE(label->image().isNull()) << shown.back();
    }
    // 12 labels at the top, 16 for the metrics, 16 for the days, 4 for sun and variation, 36 for
    // the variation rows and 6 in the footer make 90 entries.
    std::vector<std::string> wanted;
    for (const auto& [text, color] : expected)
        wanted.push_back(std::string(text) + " | " + color);
    EXPECT_EQ(shown, wanted);
}

// Every label of the window (but the ticking ones, whose size is fixed), with its first texts,
// with a reading and with the longest texts a reading brings, has the hints QLabel would give
// it, so the window is laid out as QLabel's own measures would lay it out.
TEST_F(WindowTest, EveryLabelHasQLabelsHints)
{
    Brivola& w = open_window();
    const auto check = [&](const char* stage) {
        for (const ThemedLabel* label : w.centralWidget()->findChildren<ThemedLabel*>()) {
            if (qobject_cast<const TickingLabel*>(label))
                continue;
            // The qualified call skips virtual dispatch, so the label's own hint is compared with
            // QLabel's for the same object, text and font.
            EXPECT_EQ(label->sizeHint(), label->QLabel::sizeHint()) << stage << ": " << label->text().toStdString();
            EXPECT_EQ(label->minimumSizeHint(), label->QLabel::minimumSizeHint())
                << stage << ": " << label->text().toStdString();
        }
    };
    check("first texts");
    w.monitor()._accept_new_location(FakeOpenMeteo::place("Milano", 45.4642, 9.19), FakeOpenMeteo::weather(json::object()));
    ASSERT_TRUE(icons_shown());
    check("a reading");
    show_longest_texts(w);
    check("the longest texts");
}

TEST_F(WindowTest, ABlankBoxStartsNothing)
{
    Brivola& w = open_window();
    // The second text is not empty but trims to nothing, so it covers a check made before
    // trimming.
    for (const char* text : {"", "   "}) {
        search(text);
        EXPECT_FALSE(w.monitor().loading());
        EXPECT_EQ(search_button().text(), "CERCA");
        EXPECT_EQ(status(), initial_status);
    }
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(WindowTest, SearchLooksUpTheTrimmedCityAndShowsThePlace)
{
    Brivola& w = open_window();
    search("  Milano ");
    // The key press is handled within search(), while the reply needs the event loop. The waiting
    // state can therefore be checked here without a race.
    EXPECT_TRUE(w.monitor().loading());
    EXPECT_FALSE(search_button().isEnabled());
    EXPECT_EQ(search_button().text(), "ATTENDI...");
    EXPECT_EQ(status(), "Ricerca località in corso...");

    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(search_button().isEnabled());
    EXPECT_EQ(search_button().text(), "CERCA");
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_FALSE(city_entry().hasFocus());
    EXPECT_EQ(label("location_info_label").text(),
              "Località: Milano  •  Provincia/Regione: Lombardia\n"
              "Paese: Italia  •  Coordinate: 45.46420, 9.18998\n"
              "Altitudine: 120 metri sul livello del mare.");
    // The two times have different sources: 10:00:00 is the test's clock, 14:45 the time inside
    // the service's reading.
    EXPECT_EQ(status(), "Ultimo controllo: 10:00:00\nUltimo dato: 09/03/2025 alle 14:45\n"
                        "Prossimo aggiornamento tra: 30 secondi");
    // The 24 characters end just after "&c", so a space left around the name would show, while the
    // other parameters stay free to change.
    EXPECT_EQ(service.requests().at(0).substr(0, 24), "/v1/search?name=Milano&c");
    EXPECT_TRUE(announced.empty());
}

TEST_F(WindowTest, FailedLookupsShowOneLine)
{
    // The place is found but has no latitude, so the lookup succeeds and reading its coordinates
    // fails.
    service.add_place("Senza", json{{"name", "Senza"}, {"longitude", 9.0}});
    const struct { Fault fault; const char* city; const char* line; } cases[] = {
        {Fault::http_400, "Milano", "Errore di rete/API: il servizio 127.0.0.1 ha risposto con lo stato HTTP 400"},
        {Fault::not_json, "Milano", "Errore di rete/API: la risposta del servizio non è JSON valido"},
        {Fault::none, "Atlantide", "Errore: Nessuna località trovata per 'Atlantide'."},
        {Fault::none, "Senza", "Errore: 'latitude'"},
        {Fault::not_object, "Milano", "Errore: risposta del servizio di ricerca non valida: non è un oggetto JSON"},
    };
    Brivola& w = open_window();
    for (const auto& c : cases) {
        service.set_geocoding_fault(c.fault);
        // The spaces tell the two uses apart: the message quotes the trimmed 'Atlantide', while
        // the box must still hold " Atlantide ".
        search(QString(" ") + c.city + " ");
        ASSERT_TRUE(wait_idle());
        EXPECT_EQ(status(), c.line);
        EXPECT_EQ(search_button().text(), "CERCA");
        EXPECT_TRUE(search_button().isEnabled());
        EXPECT_EQ(city_entry().text(), QString(" ") + c.city + " ");  // the box keeps the text
        EXPECT_FALSE(w.monitor().location().has_value());
    }
}

TEST_F(WindowTest, APlaceWhoseReadingCannotBeShownIsNotTaken)
{
    service.add_place("Forlì", FakeOpenMeteo::place("Forlì", 44.2227, 12.0407));
    json no_current = FakeOpenMeteo::weather();
    no_current.erase("current");
    json no_units = FakeOpenMeteo::weather();
    no_units.erase("current_units");
    const struct { json reading; const char* line; } cases[] = {
        {no_current, "Errore: la risposta del servizio non contiene le condizioni attuali ('current')"},
        {no_units, "Errore: la risposta del servizio non contiene le unità di misura ('current_units')"},
        {FakeOpenMeteo::weather({{"time", "ieri"}}), "Errore: orario del dato non leggibile: \"ieri\""},
    };
    Brivola& w = open_window();
    // A good search first, so that there is an earlier place for the failing ones to leave
    // untouched.
    search("Milano");
    ASSERT_TRUE(wait_idle());
    const QString footer = label("location_info_label").text();
    for (const auto& c : cases) {
        // The lookup of Forlì itself works and only its reading is unusable, which shows that a
        // place is taken over only together with a reading that can be shown.
        service.queue_weather(c.reading);
        search("Forlì");
        ASSERT_TRUE(wait_idle());
        EXPECT_EQ(status(), c.line);
        EXPECT_EQ(w.monitor().location()->value("name", ""), "Milano");  // the earlier place stays
        EXPECT_EQ(label("location_info_label").text(), footer);
        EXPECT_EQ(search_button().text(), "CERCA");
        EXPECT_TRUE(search_button().isEnabled());
        EXPECT_FALSE(w.monitor().countdown_pending());  // as after any failed search
    }
}

TEST_F(WindowTest, NoThreadLeftFailsTheSearchOrThePollAndReleasesTheWindow)
{
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    simulate_thread_exhaustion(true);
    search("Milano");
    // Read without a wait: the failure to start a thread is reported within the search itself, so
    // no reply is pending.
    EXPECT_EQ(status(), "Errore: impossibile avviare un thread: risorse di sistema esaurite");
    EXPECT_FALSE(w.monitor().loading());
    EXPECT_EQ(search_button().text(), "CERCA");
    EXPECT_TRUE(search_button().isEnabled());

    poll_now();
    EXPECT_EQ(status(), "Errore: impossibile avviare un thread: risorse di sistema esaurite");
    EXPECT_FALSE(w.monitor().loading());
    EXPECT_TRUE(w.monitor().countdown_pending());  // a failed poll is tried again after the interval
    simulate_thread_exhaustion(false);
    // Shows that neither failure left the window stuck: with threads available again, a normal
    // search goes through.
    search("Milano");
    EXPECT_TRUE(wait_idle());
    EXPECT_TRUE(status().startsWith("Ultimo controllo"));
}

TEST_F(WindowTest, SearchingTheSamePlaceAgainAnnouncesNothing)
{
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    // Differs from the first reading in time and temperature, so the silence checked below does
    // not come from equal data.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"temperature_2m", 15.0}}));
    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(label("variation_time_label").text(), "Nessuna variazione rispetto al dato precedente");
    EXPECT_EQ(label("temperature_label").text(), "15.0°C");
}

TEST_F(WindowTest, AFailedSearchKeepsThePlaceButStopsItsCountdown)
{
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    const QString footer = label("location_info_label").text();
    // Without a countdown running at this point, the last check of the test would prove nothing.
    ASSERT_TRUE(w.monitor().countdown_pending());

    // Only the forecast fails; the lookup before it still finds the place.
    service.set_forecast_fault(Fault::http_500);
    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(status(), "Errore di rete/API: il servizio 127.0.0.1 ha risposto con lo stato HTTP 500");
    EXPECT_EQ(label("location_info_label").text(), footer);
    EXPECT_TRUE(w.monitor().location().has_value());
    EXPECT_FALSE(w.monitor().countdown_pending());
}

TEST_F(WindowTest, ASearchPressedWhileAPollRunsIsIgnored)
{
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    service.set_forecast_fault(Fault::hang);
    poll_now();  // the poll starts and hangs
    ASSERT_TRUE(w.monitor().loading());
    search("Milano");
    // A search that was taken would have cleared the box in the end and turned the button to
    // "ATTENDI..." at once.
    EXPECT_EQ(city_entry().text(), "Milano");
    EXPECT_EQ(search_button().text(), "CERCA");
    // The poll cannot finish while the service holds its reply, so the release has to come before
    // the wait.
    service.release_hangs();
    EXPECT_TRUE(wait_idle());
}

TEST_F(WindowTest, AStoredDefaultCityIsSearchedAtStart)
{
    // Saved before the window exists, because the city and the interval are taken up as it is
    // made.
    save_settings("Milano", "italiano", 60, "femminile");
    Brivola& w = open_window();
    EXPECT_EQ(city_entry().text(), "Milano");
    EXPECT_EQ(city_entry().placeholderText(), "Cerca un'altra città...");
    EXPECT_EQ(w.monitor().settings().update_interval, 60);
    EXPECT_FALSE(w.monitor().loading());  // the search waits 100 ms
    // Waits for the place and not with wait_idle(), which would return at once, as nothing is
    // loading during the first 100 ms.
    ASSERT_TRUE(wait_for([&] { return w.monitor().location().has_value(); }));
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_TRUE(status().endsWith("Prossimo aggiornamento tra: 60 secondi"));
}

TEST_F(WindowTest, AHugeStoredCityIsSearchedAndFailsCalmly)
{
    // A city of 1,048,576 letters together with the largest 32-bit interval.
    save_settings(std::string(1 << 20, 'a'), "italiano", 2147483647, "femminile");
    Brivola& w = open_window();
    EXPECT_TRUE(city_entry().text().startsWith("aaaa"));  // as much of it as the box takes
    // Waits for the search to begin and only then for its end. Waiting for idle alone would be
    // satisfied before it had started.
    ASSERT_TRUE(wait_for([&] { return w.monitor().loading(); }));
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(status().startsWith("Errore")) << status().left(200).toStdString();
    EXPECT_EQ(search_button().text(), "CERCA");
    EXPECT_FALSE(w.monitor().location().has_value());
}

TEST_F(WindowTest, ClosingDestroysTheWindowAndDropsALateLookup)
{
    Brivola& w = open_window();
    service.set_geocoding_fault(Fault::hang);
    search("Milano");
    // release() hands the window over to its own deletion on close, so TearDown does not delete it
    // a second time. The QPointer turns null when it goes.
    QPointer<Brivola> guard(window.release());
    w.close();
    // `w` can still be used here because closing only schedules the deletion.
    EXPECT_FALSE(w.monitor().running());
    // Deferred deletions are not carried out by a plain processEvents() outside a running event
    // loop, so they are sent explicitly. From here on `w` refers to a destroyed window and only
    // the guard may be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    service.release_hangs();  // the lookup now finishes and posts to a window that is gone
    ASSERT_TRUE(wait_for([] { return !background_work_running(); }));
    EXPECT_EQ(service.forecast_count(), 1);  // the lookup went through: it had a result to post
    QCoreApplication::processEvents();       // the posted result runs and is dropped unused
    EXPECT_TRUE(guard.isNull());
}

}  // namespace
