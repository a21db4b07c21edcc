#pragma once

#include "settings/settings_store.h"

#include <ostream>

// How GoogleTest prints a Settings record in a failure message.
inline void PrintTo(const Settings& settings, std::ostream* out)
{
    *out << "{\"" << settings.default_city << "\", \"" << settings.interface_language << "\", "
         << settings.update_interval << ", \"" << settings.voice_gender << "\"}";
}
