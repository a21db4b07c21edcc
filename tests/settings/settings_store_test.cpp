/*
 * Checks how settings pass through Qt's INI-style store: what loading makes of a missing, partial
 * or malformed file, which bytes saving writes, and how a failed save is reported. Each case first
 * builds an IsolatedStore, which redirects QSettings, and only then loads or saves. The store's
 * file is where both sides meet: tests write it by hand and load it, or save and look at the
 * result.
 */
#include "settings/settings_store.h"

#include "support/settings_printer.h"
#include "support/temp_dir.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Points the per-user store at a fresh folder, so its file is <folder>/Brivola/Brivola.conf.
// Every case gets its own folder: QSettings caches parsed files by name within the process.
class IsolatedStore {
public:
    IsolatedStore()
    {
        // The path is process-wide and isn't put back when this object goes, so a test that
        // touches the store needs its own instance, built before the first load or save.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dir_.path().string()));
    }

    fs::path folder() const { return dir_.path() / "Brivola"; }
    fs::path file() const { return folder() / "Brivola.conf"; }

    void write(const std::string& text) const
    {
        fs::create_directories(folder());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a load. Binary mode and a std::string keep NUL bytes and line ends exactly as given.
        std::ofstream(file(), std::ios::binary) << text;
    }

    std::string read() const
    {
        std::ostringstream text;
        // A file that can't be opened yields an empty string here, not an error.
        text << std::ifstream(file(), std::ios::binary).rdbuf();
        return text.str();
    }

private:
    TempDir dir_;
};

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "on Windows the store is the user's registry key";
#endif
    }
};

// Values are read in the order city, language, interval, voice, and the first one that fails
// leaves itself and those after it at their defaults. With the interval "abc", Roma and inglese
// are kept, while the voice is femminile although the file says maschile.
TEST_F(SettingsStore, LoadStopsAtFirstMissingOrUnreadableValue)
{
    const Settings defaults;
    const struct {
        const char* name;
        // Empty means that no file is written at all, which differs from a file without values.
        std::optional<std::string> file_text;
        Settings expected;
    } cases[] = {
        {"no file", std::nullopt, defaults},
        {"only the city", "[General]\nDefaultCity=Forlì\n", {"Forlì", "italiano", 30, "femminile"}},
        {"all but the city",
         "[General]\nInterfaceLanguage=inglese\nUpdateInterval=60\nVoiceGender=maschile\n", defaults},
        {"interval not a whole number",
         "[General]\nDefaultCity=Roma\nInterfaceLanguage=inglese\nUpdateInterval=abc\nVoiceGender=maschile\n",
         {"Roma", "inglese", 30, "femminile"}},
        {"interval 45",
         "[General]\nDefaultCity=Roma\nInterfaceLanguage=inglese\nUpdateInterval=45\nVoiceGender=maschile\n",
         {"Roma", "inglese", 45, "maschile"}},
        {"interval 0", "[General]\nDefaultCity=\nInterfaceLanguage=italiano\nUpdateInterval=0\n",
         {"", "italiano", 0, "femminile"}},
        // An unquoted comma makes the INI reader return a list, which is not text.
        {"city read as a list", "[General]\nDefaultCity=Reggio, Emilia\nInterfaceLanguage=inglese\n",
         defaults},
        {"malformed file", "[General\nDefaultCity=Roma\n", defaults},
        {"binary bytes", std::string("\0\xff\xfe[General]\x01\x02=\x80\n\0", 16), defaults},
        {"interval at the top of int",
         "[General]\nDefaultCity=\nInterfaceLanguage=italiano\nUpdateInterval=2147483647\nVoiceGender=femminile\n",
         {"", "italiano", 2147483647, "femminile"}},
        {"interval beyond int",
         "[General]\nDefaultCity=\nInterfaceLanguage=italiano\nUpdateInterval=2147483648\nVoiceGender=femminile\n",
         {"", "italiano", 30, "femminile"}},
        {"negative interval",
         "[General]\nDefaultCity=\nInterfaceLanguage=italiano\nUpdateInterval=-5\nVoiceGender=maschile\n",
         {"", "italiano", -5, "maschile"}},
        {"a 1 MiB city", "[General]\nDefaultCity=" + std::string(1 << 20, 'a') + "\nInterfaceLanguage=italiano\n",
         {std::string(1 << 20, 'a'), "italiano", 30, "femminile"}},
    };
    for (const auto& c : cases) {
        const IsolatedStore store;
        if (c.file_text)
            store.write(*c.file_text);
        EXPECT_EQ(load_settings(), c.expected) << c.name;
    }
}

TEST_F(SettingsStore, SaveCreatesTheFileWithAllFourValues)
{
    const IsolatedStore store;
    save_settings("Forlì", "italiano", 60, "femminile");
    EXPECT_EQ(store.read(), "[General]\nDefaultCity=Forlì\nInterfaceLanguage=italiano\n"
                            "UpdateInterval=60\nVoiceGender=femminile\n");
}

TEST_F(SettingsStore, SavedValuesLoadBack)
{
    // The interval of 90 loading back shows that reading went past the city, so an empty
    // city was stored as empty text rather than left out.
    for (const std::string city : {"", "Città di Forlì", "Reggio nell'Emilia, Italia"}) {
        const IsolatedStore store;
        // None of these three equals its default, so a load that fell back couldn't pass. The city
        // with a comma must be stored so that it doesn't come back as a list.
        save_settings(city, "inglese", 90, "maschile");
        EXPECT_EQ(load_settings(), (Settings{city, "inglese", 90, "maschile"})) << city;
    }
}

TEST_F(SettingsStore, SaveThatCannotWriteThrows)
{
    const IsolatedStore store;
    // A plain file where the configuration folder should be (permission bits do not stop root).
    std::ofstream(store.folder()) << "in the way";
    try {
        save_settings("Roma", "italiano", 30, "femminile");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // Only the start of the message is fixed; rfind from position 0 can match nowhere else.
        EXPECT_EQ(std::string(error.what()).rfind("impossibile salvare le impostazioni: ", 0), 0u)
            << error.what();
    }
}

}  // namespace
