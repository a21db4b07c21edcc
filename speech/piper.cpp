#include "speech/piper.h"

#include <QProcess>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString path_text(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

PiperRun run_piper(const std::filesystem::path& program, const std::filesystem::path& model,
                   const std::filesystem::path& output, const std::string& text)
{
    QProcess piper;
    piper.setProgram(path_text(program));
    piper.setArguments({"--model", path_text(model), "--output_file", path_text(output),
                        "--length-scale", "1.15"});
    piper.setWorkingDirectory(path_text(program.parent_path()));
#ifdef Q_OS_WIN
    piper.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        arguments->startupInfo->wShowWindow = SW_HIDE;
    });
#endif
    piper.start();
    if (!piper.waitForStarted(-1))
        throw std::runtime_error("impossibile avviare Piper: " + piper.errorString().toStdString());
    piper.write(text.data(), static_cast<qint64>(text.size()));
    piper.closeWriteChannel();
    piper.waitForFinished(-1);

    PiperRun run;
    run.succeeded = piper.exitStatus() == QProcess::NormalExit && piper.exitCode() == 0;
    run.standard_output = piper.readAllStandardOutput().toStdString();
    run.standard_error = piper.readAllStandardError().toStdString();
    return run;
}
