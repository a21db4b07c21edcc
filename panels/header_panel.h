#pragma once

#include "toolkit/themed_frame.h"

#include <QString>

class ThemedButton;
class ThemedEntry;
class TickingLabel;

// The window's header: the title, the search box with its button, the settings button and the
// clock. It tells what the user asked for through its signals and shows what it is given.
class HeaderPanel : public ThemedFrame {
    Q_OBJECT

public:
    // The search box invites another city when a default one is set.
    HeaderPanel(QWidget* parent, bool has_default_city);

    void set_search_text(const QString& text);
    QString search_text() const;
    // While a search runs the button is disabled and says so.
    void set_searching(bool searching);
    // Empties the search box and gives it the keyboard focus.
    void clear_search();
    void focus_search();
    // After a failed search: the focus back in the search box, its text selected.
    void retake_search();
    void show_time(const QString& time);

signals:
    // Enter in the search box or the button: the box's text as typed.
    void search_requested(const QString& text);
    void settings_requested();

private:
    // Lays out the title, the search box and its button, the settings button and the clock.
    void _build_header(bool has_default_city);
    ThemedEntry* city_entry_ = nullptr;
    ThemedButton* search_button_ = nullptr;
    TickingLabel* clock_label_ = nullptr;
};
