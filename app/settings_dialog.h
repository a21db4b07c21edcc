#pragma once

#include "settings/settings_store.h"

#include <QDialog>
#include <QSize>

#include <string>

class ThemedComboBox;
class ThemedEntry;

// The settings dialog's size in logical pixels at a display scaling factor, so that it
// covers about the same screen pixels at every scale (705 by 960 at 1.0, 470 by 640 at
// 1.5), but never smaller than what its contents need (which at 1.5 and above is more), and
// capped to the screen's available area so that its buttons can always be reached.
QSize settings_dialog_size(double scale, QSize needed, QSize available);

// The settings dialog: the four settings edited in a window of their own, starting from the
// ones in force. "APPLICA" asks for the edited values to be put into effect and leaves the
// closing to whoever does it, so that the dialog can stay open when storing them fails;
// "CHIUDI" and Escape close it with nothing applied.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(QWidget* parent, const Settings& in_force);

    // The values as edited now: the city trimmed, and the interval of the chosen label, or
    // the one in force if no label is chosen.
    Settings chosen() const;

signals:
    void apply_requested(const Settings& chosen);

private:
    ThemedEntry* city_entry_ = nullptr;
    std::string language_;
    ThemedComboBox* update_combo_ = nullptr;
    std::string voice_;
    int in_force_interval_ = 0;
};
