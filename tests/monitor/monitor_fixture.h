#pragma once

#include "core/clock.h"
#include "monitor/weather_monitor.h"
#include "support/fake_open_meteo.h"
#include "support/temp_dir.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A weather monitor without a window, talking to the fake service, with its own settings
// folder, a fixed clock and a recorder in place of speech output.
class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_dir.path().string()));
        set_service_endpoints({service.base_url(), service.base_url(), service.ca_file(), std::chrono::seconds(3)});
        install_clock(clock);
        service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.4642035, 9.189982));
    }

    void TearDown() override
    {
        monitor.reset();
        install_clock(nullptr);
        set_service_endpoints(build_service_endpoints());
    }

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

    static QDateTime local(const char* text) { return QDateTime::fromString(text, Qt::ISODate); }

    TempDir settings_dir;
    FakeOpenMeteo service;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(local("2025-03-09T10:00:00"));
    std::unique_ptr<WeatherMonitor> monitor;
    std::vector<std::string> announced;
    // Every status text the monitor has shown, in order.
    std::vector<QString> statuses;
};
