#pragma once

#include <string>

// The user's four settings, each holding its default until a stored value replaces it.
struct Settings {
    std::string default_city;                     // searched at start; empty: no search
    std::string interface_language = "italiano";
    int update_interval = 30;                     // poll interval in whole seconds
    std::string voice_gender = "femminile";

    bool operator==(const Settings&) const = default;
};

// Where the settings live on Windows: this key under HKEY_CURRENT_USER. Elsewhere they
// live in Brivola/Brivola.conf in the user's configuration folder (~/.config by default,
// or $XDG_CONFIG_HOME), under [General].
inline constexpr char REGISTRY_PATH[] = "Software\\Brivola";

// Reads DefaultCity, InterfaceLanguage, UpdateInterval and VoiceGender in this order and
// stops at the first one that is missing or cannot be read: it and the ones after it keep
// their defaults. A store that cannot be opened, or a file that is not valid INI, gives
// all four defaults. Never fails.
//
// How stored values are taken, whatever their type:
// - a text setting takes text as it is and a whole number as its decimal digits; anything
//   else (a list, an INI file's binary data) cannot be read. Windows' registry gives binary
//   data (REG_BINARY) as the UTF-16 text its bytes make, which is taken as text;
// - the interval takes a whole number, or text holding a whole decimal number with an
//   optional sign ("45" is how the INI file always holds it); anything else, or a number
//   outside the range of int, cannot be read. Its value is not checked against any range.
Settings load_settings();

// Writes the four values in the order above, the texts as text (an empty city included)
// and the interval as a number (REG_DWORD on Windows), creating the store if needed.
// Throws std::runtime_error with an Italian description if the store reports an error;
// values written before the failure may stay written.
void save_settings(const std::string& default_city, const std::string& interface_language,
                   int update_interval, const std::string& voice_gender);
