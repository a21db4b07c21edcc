// What the window tells a screen reader as it works, on a real display with the accessibility
// bus of a desktop session: run through tests/support/with_accessibility_bus.sh.
#include "window_fixture.h"

#include <QAccessible>

namespace {

// The texts the status panel had whenever it told assistive technology that its name changed,
// and the failures the window told it of: as a notification appearing (what Orca hears) and
// as an alert (what platforms with alerts hear).
std::vector<QString> announced_status;
std::vector<QString> shown_notices;
std::vector<QString> alerts;
const QLabel* status_panel = nullptr;

void record_status_change(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged && event->object() == status_panel)
        announced_status.push_back(status_panel->text());
    if (event->type() == QAccessible::Alert || event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* face = event->accessibleInterface();
        if (!face || face->role() != QAccessible::Notification)
            return;
        (event->type() == QAccessible::Alert ? alerts : shown_notices).push_back(face->text(QAccessible::Name));
    }
}

TEST_F(WindowTest, TheStatusPanelTellsScreenReadersEveryChange)
{
    Brivola& w = open_window();
    // Qt asks the session bus for the accessibility bus, and answers arrive through the event loop.
    ASSERT_TRUE(wait_for(&QAccessible::isActive, 5000)) << "no accessibility bus";
    status_panel = &label("status_label");
    QAccessible::installUpdateHandler(record_status_change);

    search("Milano");
    ASSERT_TRUE(wait_idle());
    ASSERT_FALSE(announced_status.empty());
    EXPECT_EQ(announced_status.front(), "Ricerca località in corso...");
    EXPECT_EQ(announced_status.back(), status());
    const auto after_search = announced_status.size();
    // The countdown's next tick.
    EXPECT_TRUE(wait_for([&] { return announced_status.size() > after_search; }, 2500));
    EXPECT_EQ(announced_status.back(), status());
    EXPECT_TRUE(alerts.empty());  // neither the search, the reading nor the countdown
    EXPECT_TRUE(shown_notices.empty());

    search("Atlantide");
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(status().startsWith("Errore"));
    EXPECT_EQ(announced_status.back(), status());
    EXPECT_EQ(shown_notices, std::vector<QString>{status()});  // once
    EXPECT_EQ(alerts, std::vector<QString>{status()});
    QAccessible::installUpdateHandler(nullptr);
}

}  // namespace
