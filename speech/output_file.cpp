#include "speech/output_file.h"

#include "core/paths.h"

#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtGlobal>

namespace {

constexpr char OUTPUT_FILE_NAME[] = "response.wav";

#ifndef Q_OS_WIN
// Whether a file can be created in the folder. Tried rather than read from the permission
// bits, which root ignores and which say nothing of a read-only mount.
bool folder_is_writable(const std::filesystem::path& folder)
{
    QTemporaryFile probe(path_to_qstring(folder / "brivola-probe-XXXXXX"));
    return probe.open();
}

std::filesystem::path user_output_folder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return qstring_to_path(base) / "brivola";
}
#endif

}  // namespace

std::filesystem::path speech_output_file(const std::filesystem::path& install_dir)
{
#ifdef Q_OS_WIN
    return install_dir / OUTPUT_FILE_NAME;
#else
    return (folder_is_writable(install_dir) ? install_dir : user_output_folder()) / OUTPUT_FILE_NAME;
#endif
}
