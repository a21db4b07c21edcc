/*
 * Creates the folder through QTemporaryDir, then takes over its removal.
 */
#include "support/temp_dir.h"

#include "core/paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <system_error>

TempDir::TempDir()
{
    QTemporaryDir dir(QDir::tempPath() + "/brivola-test-XXXXXX");
    if (!dir.isValid())
        throw std::filesystem::filesystem_error("QTemporaryDir", std::make_error_code(std::errc::io_error));
    // Otherwise the local object would delete the folder as the constructor returns.
    dir.setAutoRemove(false);
    path_ = qstring_to_path(dir.path());
}

TempDir::~TempDir()
{
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
