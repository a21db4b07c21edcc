/*
 * Checks that silence_runtime_folder_warning drops one message, judged by both its text and its
 * severity, by recording what still gets through.
 */
#include "core/runtime_folder_warning.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    received << message;
}

TEST(RuntimeFolderWarning, OnlyThatWarningIsDropped)
{
    // The recorder goes in before the silencing call, because what that call lets through must
    // still reach the handler set earlier.
    const QtMessageHandler before = qInstallMessageHandler(record);
    silence_runtime_folder_warning();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-utente'");
    qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/runtime-utente");
    qDebug("QStandardPaths: XDG_RUNTIME_DIR not set, but this is not a warning");
    qInstallMessageHandler(before);
    EXPECT_EQ(received, (QStringList{"QStandardPaths: wrong permissions on runtime directory /tmp/runtime-utente",
                                     "QStandardPaths: XDG_RUNTIME_DIR not set, but this is not a warning"}));
}

}  // namespace
