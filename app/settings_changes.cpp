// The main window's side of the settings dialog: opening it from the settings in force, and
// putting into effect and storing the values applied in it.

#include "app/main_window.h"
#include "app/settings_dialog.h"

void Brivola::_open_settings()
{
    if (settings_window) {
        settings_window->raise();
        settings_window->activateWindow();
        return;
    }
    // A child of the window, so that the window's night recolouring reaches it.
    settings_window = new SettingsDialog(this, monitor_->settings());
    settings_window->setAttribute(Qt::WA_DeleteOnClose);
    connect(settings_window, &SettingsDialog::apply_requested, this, &Brivola::_apply_settings);
    settings_window->show();
    settings_window->raise();
    settings_window->activateWindow();
}

void Brivola::_apply_settings(const Settings& chosen)
{
    // When storing fails, the dialog stays open with its edits, so that "APPLICA" can be tried again.
    if (monitor_->_apply_settings(chosen) && settings_window)
        settings_window->close();
}
