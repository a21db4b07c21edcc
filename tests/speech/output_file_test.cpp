#include "speech/output_file.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets environment variables while it lives and puts back what they were.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const std::map<const char*, fs::path>& values)
    {
        for (const auto& [name, value] : values) {
            saved_[name] = qgetenv(name);
            qputenv(name, QByteArray::fromStdString(value.string()));
        }
    }
    ~EnvironmentOverride()
    {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    std::map<const char*, QByteArray> saved_;
};

// No file can be made below a regular file, even by root, who ignores permission bits: such
// a path stands for the install folder that the user cannot write and for a runtime folder
// that cannot be used.
TEST(SpeechOutputFile, GoesToTheUsersOwnFolderWhenTheInstallFolderCannotBeWritten)
{
    TempDir root;
    const fs::path installed = root.path() / "opt" / "brivola";
    const fs::path runtime = root.path() / "run";
    const fs::path cache = root.path() / "cache";
    const fs::path regular_file = root.path() / "file";
    fs::create_directories(installed);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);  // Qt takes no runtime folder that others can read
    std::ofstream(regular_file) << "not a folder";

    const struct { const char* name; fs::path install; fs::path runtime; fs::path temp; fs::path expected; } cases[] = {
        {"writable install folder", installed, runtime, root.path(), installed / "response.wav"},
        {"install folder that cannot be written", regular_file / "brivola", runtime, root.path(),
         runtime / "brivola" / "response.wav"},
        // Without a usable $XDG_RUNTIME_DIR, Qt tries a folder in the temporary folder; when
        // that fails too, the cache folder is used.
        {"no runtime folder", regular_file / "brivola", regular_file / "run", regular_file,
         cache / "brivola" / "response.wav"},
    };
    for (const auto& c : cases) {
        const EnvironmentOverride environment(
            {{"XDG_RUNTIME_DIR", c.runtime}, {"TMPDIR", c.temp}, {"XDG_CACHE_HOME", cache}});
        EXPECT_EQ(speech_output_file(c.install), c.expected) << c.name;
    }
    // The probe that tried the install folder leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(installed));
}

}  // namespace
