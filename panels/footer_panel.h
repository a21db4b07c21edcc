#pragma once

#include "toolkit/themed_frame.h"
#include "weather/reading.h"

#include <QString>

#include <string>

class AccessibleNotice;
class ThemedLabel;
class TickingLabel;

// The window's footer: the monitored place's details, the update status and the credits, in
// three bordered panels of equal width.
class FooterPanel : public ThemedFrame {
    Q_OBJECT

public:
    // `program`: the name and version that open the credits.
    FooterPanel(QWidget* parent, const QString& program);

    void _update_location_info(const Location& location);
    void show_status(const QString& text);
    // Tells assistive technology of a failed search or poll, once, as it is shown.
    void announce_failure(const QString& message);

private:
    // The description of the footer panel that holds `label`: what screen readers hear of it.
    static void describe(ThemedLabel* label, const std::string& description);
    // Lays out the three panels: place, status, and the credits opened by `program`.
    void _build_footer(const QString& program);
    ThemedLabel* location_info_label_ = nullptr;
    TickingLabel* status_label_ = nullptr;
    AccessibleNotice* failure_notice_ = nullptr;
};
