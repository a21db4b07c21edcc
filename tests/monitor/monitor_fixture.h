#pragma once

#include "monitor/weather_monitor.h"
#include "support/program_stage.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A weather monitor without a window, talking to the fake service, with its own settings
// folder, a fixed clock and a recorder in place of speech output.
class MonitorTest : public ::testing::Test, protected ProgramStage {
protected:
    void TearDown() override { monitor.reset(); }

    WeatherMonitor& start_monitor(int interval)
    {
        Settings settings;
        settings.update_interval = interval;
        monitor = std::make_unique<WeatherMonitor>(settings);
        monitor->set_announcer([this](std::string text) { announced.push_back(std::move(text)); });
        QObject::connect(monitor.get(), &WeatherMonitor::status_changed,
                         [this](const QString& text) { statuses.push_back(text); });
        return *monitor;
    }

    static bool wait_for(const std::function<bool()>& condition, int milliseconds = 8000)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    bool wait_idle() { return wait_for([this] { return !monitor->loading(); }); }

    QString status() const { return monitor->status_text(); }

    std::unique_ptr<WeatherMonitor> monitor;
    std::vector<std::string> announced;
    // Every status text the monitor has shown, in order.
    std::vector<QString> statuses;
};
