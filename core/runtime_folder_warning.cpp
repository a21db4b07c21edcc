/*
 * Puts a filter in front of the Qt message handler in force, dropping one warning by its opening
 * words.
 */
#include "core/runtime_folder_warning.h"

#include <QString>
#include <QtGlobal>

namespace {

// Holds the earlier handler. Install the filter once: a second time would make it its own
// successor.
QtMessageHandler passed_on = nullptr;

void drop_runtime_folder_warning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    passed_on(type, context, message);
}

}  // namespace

void silence_runtime_folder_warning()
{
    passed_on = qInstallMessageHandler(drop_runtime_folder_warning);
}
