// The main window's side of the settings dialog: opening it from the settings in force, and
// putting into effect and storing the values applied in it.

#include "app/main_window.h"
#include "app/settings_dialog.h"
#include "settings/settings_store.h"
#include "toolkit/themed_entry.h"

#include <iostream>
#include <stdexcept>

void Brivola::_open_settings()
{
    if (settings_window) {
        settings_window->raise();
        settings_window->activateWindow();
        return;
    }
    // A child of the window, so that the window's night recolouring reaches it.
    settings_window = new SettingsDialog(
        this, Settings{default_city, interface_language, update_interval_seconds, voice_gender});
    settings_window->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings_window, &SettingsDialog::apply_requested, this, &Brivola::_apply_settings);
    settings_window->show();
    settings_window->raise();
    settings_window->activateWindow();
}

void Brivola::_apply_settings(const Settings& chosen)
{
    const std::string previous_city = default_city;
    default_city = chosen.default_city;
    interface_language = chosen.interface_language;
    voice_gender = chosen.voice_gender;
    const int previous_interval = update_interval_seconds;
    update_interval_seconds = chosen.update_interval;
    if (update_interval_seconds != previous_interval && location)
        _schedule_next_poll();
    try {
        save_settings(default_city, interface_language, update_interval_seconds, voice_gender);
    } catch (const std::exception& error) {
        // The dialog stays open with its edits, so that "APPLICA" can be tried again.
        std::cout << "Errore: " << error.what() << std::endl;
        return;
    }
    if (settings_window)
        settings_window->close();
    if (default_city != previous_city && !default_city.empty()) {
        city_entry->setText(QString::fromStdString(default_city));
        _after(100, [this] { _start_search(); });
    }
}
