// On Windows the settings are values of HKEY_CURRENT_USER\Software\Brivola: the texts REG_SZ,
// the interval REG_DWORD. Each test starts and ends with the key removed.
#include "settings/settings_store.h"
#include "support/settings_printer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t* const KEY = L"Software\\Brivola";

void remove_key()
{
    // The result is ignored because the key may not exist, which is the state wanted anyway.
    RegDeleteTreeW(HKEY_CURRENT_USER, KEY);
}

// A value as the registry holds it: its type and its bytes.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Asks for the size with a null buffer first, then fetches the data. RRF_NOEXPAND returns a
// REG_EXPAND_SZ value as stored instead of expanding the variables in it. A missing value gives
// nullopt.
std::optional<RawValue> read_raw(const wchar_t* name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, KEY, name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    RawValue value{type, std::vector<BYTE>(size)};
    if (RegGetValueW(HKEY_CURRENT_USER, KEY, name, RRF_RT_ANY | RRF_NOEXPAND, &type, value.bytes.data(), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // The second call sets size to the bytes really copied, which can be fewer than the first one
    // announced; leftover zeros would upset the comparison of bytes.
    value.bytes.resize(size);
    return value;
}

// The + 1 stores the terminating NUL that registry strings carry: L"45" becomes 3 characters of 2
// bytes, 6 bytes in all. For REG_MULTI_SZ the caller ends the last text with a NUL of its own, and
// this one then closes the list.
RawValue text(const std::wstring& value, DWORD type = REG_SZ)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(value.c_str());
    return {type, std::vector<BYTE>(bytes, bytes + (value.size() + 1) * sizeof(wchar_t))};
}

RawValue dword(DWORD value)
{
    RawValue raw{REG_DWORD, std::vector<BYTE>(sizeof value)};
    // The bytes go in as they lie in memory, low byte first on Windows: 60 becomes 3C 00 00 00.
    std::memcpy(raw.bytes.data(), &value, sizeof value);
    return raw;
}

void write_raw(const wchar_t* name, const RawValue& value)
{
    HKEY key = nullptr;
    // Opens the key if it already exists, so several calls add values to the same key. A failed
    // ASSERT leaves just this helper, not the calling test.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, KEY, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // EXPECT rather than ASSERT, so that the key is closed even after a failure.
    EXPECT_EQ(RegSetValueExW(key, name, 0, value.type, value.bytes.data(), static_cast<DWORD>(value.bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class WindowsRegistry : public ::testing::Test {
protected:
    void SetUp() override { remove_key(); }
    void TearDown() override { remove_key(); }
};

TEST_F(WindowsRegistry, SavesTextsAsRegSzAndTheIntervalAsRegDword)
{
    save_settings("Forlì", "italiano", 60, "femminile");
    const struct { const wchar_t* name; RawValue expected; } values[] = {
        {L"DefaultCity", text(L"Forl\u00EC")},
        {L"InterfaceLanguage", text(L"italiano")},
        {L"UpdateInterval", dword(60)},
        {L"VoiceGender", text(L"femminile")},
    };
    for (const auto& v : values) {
        const std::optional<RawValue> stored = read_raw(v.name);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->type, v.expected.type);
        EXPECT_EQ(stored->bytes, v.expected.bytes);
    }
    EXPECT_EQ(load_settings(), (Settings{"Forlì", "italiano", 60, "femminile"}));

    // As Windows' own registry tool shows the key.
    QProcess reg;
    reg.start("reg", {"query", "HKCU\\Software\\Brivola"});
    // False after 30 seconds or when the tool couldn't be started.
    ASSERT_TRUE(reg.waitForFinished(30000));
    const QString listing = QString::fromLocal8Bit(reg.readAllStandardOutput());
    // The tool prints a REG_DWORD in hexadecimal; 0x3c is the 60 saved above.
    EXPECT_TRUE(listing.contains(QRegularExpression("UpdateInterval\\s+REG_DWORD\\s+0x3c"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QRegularExpression("VoiceGender\\s+REG_SZ\\s+femminile"))) << listing.toStdString();
}

// Without the language, the stored interval of 900 and the voice maschile are ignored, and 30 and
// femminile come back.
TEST_F(WindowsRegistry, LoadStopsAtTheFirstMissingOrUnreadableValue)
{
    const Settings defaults;
    // Roma in UTF-16, low byte first, without a terminator.
    const RawValue roma_as_binary{REG_BINARY, {'R', 0, 'o', 0, 'm', 0, 'a', 0}};
    // Low byte first as well: 0x58 + 0x02 * 256 is 88 + 512.
    RawValue qword{REG_QWORD, std::vector<BYTE>(8)};
    qword.bytes[0] = 0x58;  // 600 = 0x258
    qword.bytes[1] = 0x02;
    const struct {
        const char* name;
        std::vector<std::pair<const wchar_t*, RawValue>> values;
        Settings expected;
    } cases[] = {
        {"no key", {}, defaults},
        {"all four",
         {{L"DefaultCity", text(L"Roma")}, {L"InterfaceLanguage", text(L"inglese")},
          {L"UpdateInterval", dword(900)}, {L"VoiceGender", text(L"maschile")}},
         {"Roma", "inglese", 900, "maschile"}},
        {"language missing",
         {{L"DefaultCity", text(L"Roma")}, {L"UpdateInterval", dword(900)}, {L"VoiceGender", text(L"maschile")}},
         {"Roma", "italiano", 30, "femminile"}},
        {"interval as text holding a number",
         {{L"DefaultCity", text(L"Roma")}, {L"InterfaceLanguage", text(L"inglese")},
          {L"UpdateInterval", text(L"45")}, {L"VoiceGender", text(L"maschile")}},
         {"Roma", "inglese", 45, "maschile"}},
        {"interval as text that is no number",
         {{L"DefaultCity", text(L"Roma")}, {L"InterfaceLanguage", text(L"inglese")},
          {L"UpdateInterval", text(L"abc")}, {L"VoiceGender", text(L"maschile")}},
         {"Roma", "inglese", 30, "femminile"}},
        // Whatever its type, a value is taken as Qt reads it: binary data as the UTF-16 text
        // it holds, a 64-bit number as a number.
        {"values of other types",
         {{L"DefaultCity", roma_as_binary}, {L"InterfaceLanguage", text(L"inglese")}, {L"UpdateInterval", qword},
          {L"VoiceGender", text(L"maschile", REG_EXPAND_SZ)}},
         {"Roma", "inglese", 600, "maschile"}},
        {"city as a list", {{L"DefaultCity", text(std::wstring(L"Roma\0Milano\0", 12), REG_MULTI_SZ)}}, defaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp clears the key only once per test. Without this, "language missing" would still
        // find the inglese written by the case before it.
        remove_key();
        for (const auto& [name, value] : c.values)
            write_raw(name, value);
        EXPECT_EQ(load_settings(), c.expected);
    }
}

}  // namespace
