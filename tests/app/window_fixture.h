#pragma once

#include "app/main_window.h"
#include "panels/current_weather_panel.h"
#include "support/named_widget.h"
#include "support/program_stage.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_label.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A main window talking to the fake service, with its own settings folder, a fixed clock
// and a recorder in place of speech output.
class WindowTest : public ::testing::Test, protected ProgramStage {
protected:
    void TearDown() override { window.reset(); }

    Brivola& open_window()
    {
        window = std::make_unique<Brivola>();
        window->monitor().set_announcer([this](std::string text) { announced.push_back(std::move(text)); });
        window->show();
        window->activateWindow();
        return *window;
    }

    // The window's widgets, found by their object names.
    ThemedLabel& label(const char* name) const { return named<ThemedLabel>(*window, name); }
    ThemedEntry& city_entry() const { return named<ThemedEntry>(*window, "city_entry"); }
    ThemedButton& search_button() const { return named<ThemedButton>(*window, "search_button"); }

    // Types `city` into the search box and presses Enter.
    void search(const QString& city)
    {
        city_entry().setFocus();
        city_entry().setText(city);
        QTest::keyClick(&city_entry(), Qt::Key_Return);
    }

    static bool wait_for(const std::function<bool()>& condition, int milliseconds = 8000)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    bool wait_idle() { return wait_for([this] { return !window->monitor().loading(); }); }

    // Waits until every icon cut of the current weather panel has been shown.
    bool icons_shown() const
    {
        const auto& panel = named<CurrentWeatherPanel>(*window, "current_weather_panel");
        return wait_for([&panel] { return panel.icon_cuts_in_flight() == 0; });
    }

    // Starts the next poll at once, without waiting for the countdown.
    void poll_now() { window->monitor()._poll_weather(); }

    QString status() const { return label("status_label").text(); }

    // Each distinct status text shown while `condition` becomes true.
    std::vector<QString> watch_status_until(const std::function<bool()>& condition, int milliseconds = 10000)
    {
        std::vector<QString> seen;
        wait_for([&] {
            if (seen.empty() || seen.back() != status())
                seen.push_back(status());
            return condition();
        }, milliseconds);
        return seen;
    }

    std::unique_ptr<Brivola> window;
    std::vector<std::string> announced;
};
