// The settings dialog: the four settings edited in a window of their own.

#include "app/settings_dialog.h"

#include "core/palette.h"
#include "core/paths.h"
#include "settings/update_intervals.h"
#include "toolkit/accessible_name.h"
#include "toolkit/ico_file_icon.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_combo_box.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"
#include "toolkit/themed_radio_button.h"

#include <QBoxLayout>
#include <QScreen>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// A choice of two radio buttons sharing one value; the second cannot be chosen.
struct Choice {
    const char* text;
    const char* value;
};

ThemedLabel* add_label(QBoxLayout* stack, QWidget* parent, const QString& text, const QString& color, int size,
                       bool bold, QMargins padding = {})
{
    auto* label = new ThemedLabel(parent, text, color, themed_font(size, bold));
    pack(stack, label, padding, 0, Qt::AlignLeft);
    return label;
}

// A section of the dialog: a transparent frame with a bold heading and a hint under it.
QVBoxLayout* add_section(QBoxLayout* main_stack, QWidget* main_frame, const QString& heading, const QString& hint,
                         int hint_size)
{
    auto* frame = new ThemedFrame(main_frame);
    pack(main_stack, frame, {24, 8, 24, 8});
    auto* stack = bare_layout<QVBoxLayout>(frame);
    // The heading's symbol is drawn, not read.
    add_label(stack, frame, heading, TEXT_COLOR, 15, true)->setAccessibleName(without_decorative_symbol(heading));
    add_label(stack, frame, hint, SECONDARY_TEXT, hint_size, false, {0, 2, 0, 6});
    return stack;
}

// Two radio buttons side by side for `value`: the first enabled, the second shown disabled.
// The one whose value equals `value` is checked; choosing the first sets `value`.
void add_choice(QVBoxLayout* section, const QString& group_name, std::string& value, const Choice& enabled,
                const Choice& disabled)
{
    auto* options = new ThemedFrame(section->parentWidget());
    // Screen readers name the two buttons' group by the section's heading, without its symbol.
    options->setAccessibleName(group_name);
    pack(section, options, {}, 0, Qt::AlignLeft);
    auto* row = bare_layout<QHBoxLayout>(options);
    for (const Choice* choice : {&enabled, &disabled}) {
        auto* button = new ThemedRadioButton(options, choice->text, TEXT_COLOR, ACCENT_COLOR, ACCENT_COLOR,
                                             themed_font(13));
        button->setChecked(value == choice->value);
        button->setEnabled(choice == &enabled);
        pack(row, button, {0, 0, choice == &enabled ? 30 : 0, 0});
        QObject::connect(button, &QRadioButton::toggled, button, [&value, chosen = std::string(choice->value)](bool checked) {
            if (checked)
                value = chosen;
        });
    }
}

}  // namespace

QSize settings_dialog_size(double scale, QSize needed, QSize available)
{
    const QSize size(static_cast<int>(std::trunc(470.0 * (1.5 / scale))),
                     static_cast<int>(std::trunc(640.0 * (1.5 / scale))));
    return size.expandedTo(needed).boundedTo(available);
}

SettingsDialog::SettingsDialog(QWidget* parent, const Settings& in_force)
    : QDialog(parent), language_(in_force.interface_language), voice_(in_force.voice_gender),
      in_force_interval_(in_force.update_interval)
{
    setWindowTitle("Impostazioni");
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, color_from_text(BG_COLOR));
    setPalette(background);
    setWindowIcon(icon_from_ico_file(path_to_qstring(icon_path())));
    resize(420, 700);

    auto* outer = bare_layout<QVBoxLayout>(this);
    auto* main_frame = new ThemedFrame(this, PANEL_COLOR, 18, 1, BORDER_COLOR);
    pack(outer, main_frame, {18, 18, 18, 18}, 1);
    auto* main_stack = bare_layout<QVBoxLayout>(main_frame);

    auto* title_frame = new ThemedFrame(main_frame);
    pack(main_stack, title_frame, {24, 20, 24, 12});
    auto* title_row = bare_layout<QHBoxLayout>(title_frame);
    auto* gear = new ThemedLabel(title_frame, QString(), ACCENT_COLOR, themed_font(38));
    hide_from_assistive_technology(gear);
    gear->setText("⚙");
    pack(title_row, gear, {0, 0, 14, 0});
    auto* title_text_frame = new ThemedFrame(title_frame);
    pack(title_row, title_text_frame, {}, 0, Qt::AlignLeft);
    title_row->addStretch(1);
    auto* title_stack = bare_layout<QVBoxLayout>(title_text_frame);
    add_label(title_stack, title_text_frame, "Impostazioni", TEXT_COLOR, 24, true);
    add_label(title_stack, title_text_frame, "Configura l'applicazione secondo le tue preferenze", SECONDARY_TEXT,
              14, false);

    QVBoxLayout* city = add_section(main_stack, main_frame, "📍  Città predefinita",
                                    "Città da caricare all'avvio dell'applicazione", 12);
    EntryStyle entry_style{PANEL_COLOR_2, BORDER_COLOR, TEXT_COLOR};
    entry_style.height = 38;
    entry_style.corner_radius = 9;
    entry_style.font = themed_font(13);
    city_entry_ = new ThemedEntry(city->parentWidget(), entry_style, "Inserisci una città...");
    city_entry_->setObjectName("settings_city_entry");
    // Named by its heading for screen readers; the city typed stays its value.
    city_entry_->setAccessibleName("Città predefinita");
    city_entry_->setFixedWidth(350);
    city_entry_->setText(QString::fromStdString(in_force.default_city));
    pack(city, city_entry_, {}, 0, Qt::AlignLeft);

    QVBoxLayout* language = add_section(main_stack, main_frame, "🌐  Lingua dell'interfaccia e della voce",
                                        "Seleziona la lingua per l'interfaccia e gli annunci vocali", 13);
    add_choice(language, "Lingua dell'interfaccia e della voce", language_, {"Italiano", "italiano"},
               {"English", "inglese"});

    QVBoxLayout* update = add_section(main_stack, main_frame, "⏱  Tempo di aggiornamento",
                                      "Seleziona l'intervallo di tempo per il controllo automatico", 13);
    QStringList labels;
    for (const UpdateInterval& interval : UPDATE_INTERVALS)
        labels << QString::fromUtf8(interval.label.data(), static_cast<qsizetype>(interval.label.size()));
    ComboStyle combo_style{PANEL_COLOR_2, BORDER_COLOR, PANEL_COLOR_2, "#24445D", TEXT_COLOR,
                           PANEL_COLOR_2, "#24445D", TEXT_COLOR, 180, 38, 9};
    combo_style.font = themed_font(13);
    update_combo_ = new ThemedComboBox(update->parentWidget(), labels, combo_style);
    update_combo_->setObjectName("settings_update_combo");
    // Named by its heading for screen readers; the chosen interval stays its value. On Linux's
    // accessibility bus Qt gives a combo box's text as its name, and Orca speaks a label in
    // place of that text, so the heading comes as its description instead.
    update_combo_->setAccessibleName("Tempo di aggiornamento");
#ifndef Q_OS_WIN
    update_combo_->setAccessibleDescription("Tempo di aggiornamento");
#endif
    const std::string_view shown = interval_label(in_force.update_interval);
    update_combo_->setCurrentText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    pack(update, update_combo_, {}, 0, Qt::AlignLeft);

    QVBoxLayout* voice = add_section(main_stack, main_frame, "🔊  Tipo di voce",
                                     "Seleziona il tipo di voce per gli annunci vocali", 13);
    add_choice(voice, "Tipo di voce", voice_, {"Voce femminile", "femminile"}, {"Voce maschile", "maschile"});

    auto* buttons_frame = new ThemedFrame(main_frame);
    pack(main_stack, buttons_frame, {24, 14, 24, 20});
    main_stack->addStretch(1);
    auto* buttons_row = bare_layout<QHBoxLayout>(buttons_frame);
    auto* buttons_center = new ThemedFrame(buttons_frame);
    buttons_row->addWidget(buttons_center, 0, Qt::AlignHCenter);
    auto* buttons = bare_layout<QHBoxLayout>(buttons_center);
    ButtonStyle close_style{PANEL_COLOR_2, "#24445D", TEXT_COLOR, 120, 40, 10};
    close_style.font = themed_font(13);
    auto* close_button = new ThemedButton(buttons_center, "CHIUDI", close_style);
    pack(buttons, close_button, {0, 0, 8, 0});
    ButtonStyle apply_style{ACCENT_COLOR, "#1F78E0", TEXT_COLOR, 120, 40, 10};
    apply_style.font = themed_font(13);
    auto* apply_button = new ThemedButton(buttons_center, "APPLICA", apply_style);
    pack(buttons, apply_button, {});
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);
    connect(apply_button, &QPushButton::clicked, this, [this] { emit apply_requested(chosen()); });
    // Escape closes the dialog as "CHIUDI" does, and Enter presses no button by itself.
    close_button->setAutoDefault(false);
    apply_button->setAutoDefault(false);

    layout()->activate();
    const QSize available = screen() ? screen()->availableGeometry().size() : QSize(705, 960);
    setFixedSize(settings_dialog_size(display_scale(this), sizeHint(), available));
}

Settings SettingsDialog::chosen() const
{
    // The drop-down offers only its labels; with none chosen, the interval in force stays.
    const std::optional<int> seconds = interval_seconds(update_combo_->currentText().toStdString());
    return {city_entry_->text().trimmed().toStdString(), language_, seconds.value_or(in_force_interval_), voice_};
}
