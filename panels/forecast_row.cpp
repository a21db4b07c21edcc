#include "panels/forecast_row.h"

#include "core/json_member.h"
#include "core/palette.h"
#include "core/paths.h"
#include "monitor/forecast_text.h"
#include "monitor/panel_descriptions.h"
#include "panels/label_text.h"
#include "panels/weather_icons.h"
#include "toolkit/height_squeeze.h"
#include "toolkit/placement.h"
#include "toolkit/themed_label.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CARD_ICON_SIDE = 45;
constexpr int CARD_HEIGHT = 140;
// The least a card's icon is drawn at where the window lacks height.
constexpr int SMALLEST_CARD_ICON_SIDE = 30;
const char* const CARD_DAY_NAMES[] = {"DOMANI", "DOPODOMANI", "+3 GIORNI", "+4 GIORNI"};

}  // namespace

ForecastRow::ForecastRow(QWidget* parent, HeightSqueeze& squeeze) : ThemedFrame(parent, "transparent", 12)
{
    // Rounded like the cards, so that its focus mark follows them.
    setObjectName("forecast_row");
    setAccessibleName("Previsioni");
    setAccessibleDescription("Previsioni non disponibili.");
    set_tab_stop(ACCENT_COLOR);
    auto* card_grid = bare_layout<QGridLayout>(this);
    for (int column = 0; column < static_cast<int>(cards_.size()); ++column) {
        card_grid->setColumnStretch(column, 1);
        // The first card's measures count for the row's height; the others stand beside it.
        cards_[static_cast<std::size_t>(column)] = _build_card(card_grid, column, squeeze, column == 0);
    }
}

// One forecast card: a bordered frame of fixed height with its four labels stacked from the top.
ForecastRow::Card ForecastRow::_build_card(QGridLayout* row_grid, int column, HeightSqueeze& squeeze, bool stacked)
{
    Card card;
    card.frame = new ThemedFrame(this, PANEL_COLOR, 12, 1, BORDER_COLOR);
    card.frame->setObjectName(QString("forecast_card_%1").arg(column));
    card.frame->setFixedHeight(CARD_HEIGHT);
    // Ignored: the four cards share the row equally whatever their texts.
    card.frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    grid(row_grid, card.frame, {.row = 0, .column = column, .sticky = "nsew", .padding = {4, 0, 4, 0}});

    auto* stack = bare_layout<QVBoxLayout>(card.frame);
    card.day = with_name(panel_label(card.frame, CARD_DAY_NAMES[column], SECONDARY_TEXT, 11, true), "day");
    card.day->setAlignment(Qt::AlignCenter);
    QLayout* day_box = pack(stack, card.day, {0, 3, 0, 0}, 0, Qt::AlignHCenter);
    card.icon = with_name(panel_label(card.frame, "", TEXT_COLOR, 11), "icon");
    card.icon->setAccessibleName("condizioni non disponibili");
    card.icon->setFixedSize(CARD_ICON_SIDE, CARD_ICON_SIDE);
    card.icon->setScaledContents(true);
    pack(stack, card.icon, {}, 0, Qt::AlignHCenter);
    card.temperature = with_name(panel_label(card.frame, "--° / --°", TEXT_COLOR, 11, true), "temperature");
    card.temperature->setAccessibleName(QString(UNKNOWN_IN_WORDS) + ", " + UNKNOWN_IN_WORDS);
    pack(stack, card.temperature, {}, 0, Qt::AlignHCenter);
    card.rain = with_name(panel_label(card.frame, "Pioggia --%", SECONDARY_TEXT, 11), "rain");
    card.rain->setAccessibleName(QString("Pioggia ") + UNKNOWN_IN_WORDS);
    QLayout* rain_box = pack(stack, card.rain, {0, 0, 0, 2}, 0, Qt::AlignHCenter);
    stack->addStretch(1);

    // The card's own height is what counts for the row's: it gives up what its contents give
    // up, so that the room below them stays.
    auto contents = std::make_shared<HeightSqueeze>();
    contents->add_top_padding(day_box, 1);
    for (ThemedLabel* text : {card.day, card.temperature, card.rain})
        contents->add_minimum_height(text, text_line_height(text));
    contents->add_square_side(card.icon, SMALLEST_CARD_ICON_SIDE, true);
    contents->add_bottom_padding(rain_box, 0);
    squeeze.add(CARD_HEIGHT, CARD_HEIGHT - contents->capacity(),
                 [frame = card.frame, contents](int height) {
                     frame->setFixedHeight(height);
                     contents->squeeze(CARD_HEIGHT - height);
                 },
                 stacked);
    return card;
}

void ForecastRow::show_forecast(const WeatherResponse& weather)
{
    const std::vector<ForecastCardTexts> cards = forecast_card_texts(member_or_null(weather, "daily"));
    std::vector<IconCutter::Request> icons;
    for (std::size_t n = 0; n < cards.size() && n < cards_.size(); ++n) {
        const Card& card = cards_[n];
        set_text(card.day, cards[n].day, cards[n].day_words);
        describe_icon(card.icon, cards[n].weather_code);
        card.frame->setAccessibleDescription(QString::fromStdString(cards[n].description));
        icons.emplace_back(card.icon, [code = cards[n].weather_code] {
            return forecast_icon(code, {CARD_ICON_SIDE, CARD_ICON_SIDE});
        });
        set_text(card.temperature, cards[n].temperature, cards[n].temperature_words);
        set_text(card.rain, cards[n].rain, cards[n].rain_words);
    }
    // The cards a reading does not reach keep what they showed, and so does the row's description.
    std::vector<std::string> card_descriptions;
    for (const Card& card : cards_)
        card_descriptions.push_back(card.frame->accessibleDescription().toStdString());
    setAccessibleDescription(QString::fromStdString(forecast_description(card_descriptions)));
    icons_.show(std::move(icons));
}

QImage ForecastRow::forecast_icon(const nlohmann::json& weather_code, QSize size)
{
    return small_icon_image(path_to_qstring(meteo_icons_path()), weather_code, size);
}
