#pragma once

#include "core/clock.h"
#include "support/fake_open_meteo.h"
#include "support/temp_dir.h"
#include "weather/service_client.h"

#include <QDateTime>
#include <QSettings>

#include <chrono>
#include <memory>

// What a test of the running program stands on: a settings folder of its own, the fake
// service (which knows Milano) in place of Open-Meteo, and a fixed clock; all put back when
// it goes.
class ProgramStage {
protected:
    ProgramStage()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_dir.path().string()));
        set_service_endpoints({service.base_url(), service.base_url(), service.ca_file(), std::chrono::seconds(3)});
        install_clock(clock);
        service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.4642035, 9.189982));
    }

    ~ProgramStage()
    {
        install_clock(nullptr);
        set_service_endpoints(build_service_endpoints());
    }

    static QDateTime local(const char* text) { return QDateTime::fromString(text, Qt::ISODate); }

    TempDir settings_dir;
    FakeOpenMeteo service;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(local("2025-03-09T10:00:00"));
};
