/*
 * Builds the window's top row, with title, search box, settings button and clock, and turns user
 * input into signals. Return in the entry and a click on the search button both emit
 * search_requested with the entry's text, and the settings button emits settings_requested. The
 * other methods work the other way, letting the owner fill or clear the entry, mark a search as
 * running and update the clock. They use widgets created by _build_header, which the constructor
 * therefore runs first.
 */
#include "panels/header_panel.h"

#include "core/palette.h"
#include "toolkit/accessible_name.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_label.h"
#include "toolkit/ticking_label.h"

#include <QBoxLayout>
#include <QKeySequence>

namespace {

// Leaves the text 150 - 2 * 12 = 126 units of width, one more than the widest time needs, and 38 -
// 2 * 2 = 34 of height. A larger corner radius or a smaller frame would break that fit.
constexpr QSize CLOCK_FRAME_SIZE{150, 38};
constexpr int CLOCK_CORNER_RADIUS = 12;
// Above and below the clock's text.
constexpr int CLOCK_PADDING = 2;

}  // namespace

HeaderPanel::HeaderPanel(QWidget* parent, bool has_default_city) : ThemedFrame(parent, BG_COLOR, 0)
{
    _build_header(has_default_city);
}

void HeaderPanel::_build_header(bool has_default_city)
{
    setObjectName("header_panel");
    auto* row = bare_layout<QHBoxLayout>(this);

    auto* title_frame = new ThemedFrame(this);
    auto* title_column = bare_layout<QVBoxLayout>(title_frame);
    title_column->addWidget(new ThemedLabel(title_frame, "Brivola", TEXT_COLOR, themed_font(30, true)), 0,
                            Qt::AlignLeft);
    pack(title_column,
         new ThemedLabel(title_frame, "Brivola • monitoraggio in tempo reale", SECONDARY_TEXT, themed_font(13)),
         {0, 1, 0, 0}, 0, Qt::AlignLeft);
    row->addWidget(title_frame);

    auto* search_frame = new ThemedFrame(this, PANEL_COLOR, 14);
    // The only stretch in the row: the search frame takes the spare width, while the title, the
    // button and the clock keep theirs.
    pack(row, search_frame, {25, 0, 15, 0}, 1);
    auto* search_row = bare_layout<QHBoxLayout>(search_frame);
    // The colours written as literals here and in the button styles below are also keys of
    // color_map(); one changed only here would no longer follow the switch to night.
    EntryStyle entry_style{"#10202E", BORDER_COLOR, TEXT_COLOR, "#718699", 36, 10};
    entry_style.font = themed_font(16);
    city_entry_ = new ThemedEntry(search_frame, entry_style,
                                  has_default_city ? "Cerca un'altra città..." : "Cerca una città...");
    city_entry_->setObjectName("city_entry");
    pack(search_row, city_entry_, {8, 6, 6, 6}, 1);
    ButtonStyle search_style{ACCENT_COLOR, "#2177D8", THEME_TEXT_COLOR, 100, 36, 10};
    search_style.font = themed_font(13);
    search_button_ = new ThemedButton(search_frame, "CERCA", search_style);
    search_button_->setObjectName("search_button");
    pack(search_row, search_button_, {0, 6, 8, 6});
    // The text is read when the signal fires, so the request carries what the entry holds at that
    // moment, untrimmed and possibly empty.
    const auto request_search = [this] { emit search_requested(city_entry_->text()); };
    connect(city_entry_, &QLineEdit::returnPressed, this, request_search);
    connect(search_button_, &QPushButton::clicked, this, request_search);

    ButtonStyle settings_style{PANEL_COLOR_2, "#24445D", TEXT_COLOR, 145, 36, 10};
    settings_style.font = themed_font(13);
    auto* settings_button = new ThemedButton(this, "⚙  IMPOSTAZIONI", settings_style);
    settings_button->setObjectName("settings_button");
    settings_button->setAccessibleName(without_decorative_symbol(settings_button->text()));
    settings_button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // Reads the shortcut back from the button, so it must come after setShortcut; the native form
    // shows the keys as the platform writes them.
    settings_button->setToolTip("Impostazioni (" + settings_button->shortcut().toString(QKeySequence::NativeText) + ")");
    connect(settings_button, &QPushButton::clicked, this, &HeaderPanel::settings_requested);
    row->addWidget(settings_button, 0, Qt::AlignVCenter);

    auto* clock_frame = new ThemedFrame(this, PANEL_COLOR_2, CLOCK_CORNER_RADIUS);
    clock_frame->setFixedSize(CLOCK_FRAME_SIZE);
    pack(row, clock_frame, {4, 0, 10, 0}, 0, Qt::AlignVCenter);
    auto* clock_box = new QVBoxLayout(clock_frame);
    clock_box->setContentsMargins(0, CLOCK_PADDING, 0, CLOCK_PADDING);
    clock_label_ = new TickingLabel(clock_frame, "--:--:--", TEXT_COLOR, themed_font(32, true, "Cambria"));
    clock_label_->setObjectName("clock_label");
    clock_label_->setAlignment(Qt::AlignCenter);
    // The frame's flat middle, between its rounded corners, centred in it as its text is; the
    // widest time ("88:88:88", 125 units wide in Cambria and in Caladea, which has its
    // measures) fits in it.
    clock_label_->keep_size({CLOCK_FRAME_SIZE.width() - 2 * CLOCK_CORNER_RADIUS,
                             CLOCK_FRAME_SIZE.height() - 2 * CLOCK_PADDING});
    clock_box->addWidget(clock_label_, 0, Qt::AlignCenter);
}

// Starts no search: setting the text from code does not make the entry emit returnPressed.
void HeaderPanel::set_search_text(const QString& text)
{
    city_entry_->setText(text);
}

QString HeaderPanel::search_text() const
{
    return city_entry_->text();
}

// A disabled button emits no clicks, so it cannot start a second search meanwhile. Disabling it
// also takes the keyboard focus away if it had it, which retake_search makes up for.
void HeaderPanel::set_searching(bool searching)
{
    search_button_->setEnabled(!searching);
    search_button_->setText(searching ? "ATTENDI..." : "CERCA");
}

void HeaderPanel::clear_search()
{
    city_entry_->clear();
    focus_search();
}

void HeaderPanel::focus_search()
{
    city_entry_->setFocus();
}

void HeaderPanel::retake_search()
{
    // The search button, pressed from the keyboard, was disabled while it had the focus, and
    // Qt moved the focus on; it comes back to the box, its text selected, to type over.
    city_entry_->setFocus();
    // setFocus alone would leave the old text unselected, and typing would add to it instead of
    // replacing it.
    city_entry_->selectAll();
}

void HeaderPanel::show_time(const QString& time)
{
    clock_label_->show_text(time);
}
