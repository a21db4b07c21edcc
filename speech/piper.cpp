#include "speech/piper.h"

#include "core/paths.h"
#include "speech/child_process.h"

#include <QProcess>

#include <stdexcept>

PiperRun run_piper(const std::filesystem::path& program, const std::filesystem::path& model,
                   const std::filesystem::path& output, const std::string& text,
                   std::chrono::milliseconds time_limit)
{
    QProcess piper;
    piper.setProgram(path_to_qstring(program));
    piper.setArguments({"--model", path_to_qstring(model), "--output_file", path_to_qstring(output),
                        "--length-scale", "1.15"});
    piper.setWorkingDirectory(path_to_qstring(program.parent_path()));
#ifdef Q_OS_WIN
    start_without_window(piper);
#endif
    piper.start();
    if (!piper.waitForStarted(-1))
        throw std::runtime_error("impossibile avviare Piper: " + piper.errorString().toStdString());
    piper.write(text.data(), static_cast<qint64>(text.size()));
    piper.closeWriteChannel();
    finish_within(piper, time_limit, "Piper");

    PiperRun run;
    run.succeeded = piper.exitStatus() == QProcess::NormalExit && piper.exitCode() == 0;
    run.standard_output = piper.readAllStandardOutput().toStdString();
    run.standard_error = piper.readAllStandardError().toStdString();
    return run;
}
