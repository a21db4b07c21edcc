#include "speech/piper.h"

#include "core/paths.h"
#include "speech/child_process.h"

#include <QProcess>

namespace {

// A file as Piper is told it: by a name relative to its working folder, the piper folder, when
// the file lies there or beside it in the program folder (the model, and the work file where
// it goes into the program folder), else by its whole path. On Windows Piper reads its
// arguments as narrow strings in the ANSI code page, which turns a folder named in another
// alphabet (a program folder under the profile of "Иван") into question marks; the relative
// names are plain ASCII, and the folder reaches it only as its working folder, in UTF-16.
QString name_from(const std::filesystem::path& working_folder, const std::filesystem::path& file)
{
    if (file.parent_path() == working_folder)
        return path_to_qstring(file.filename());
    if (file.parent_path() == working_folder.parent_path())
        return path_to_qstring(std::filesystem::path("..") / file.filename());
    return path_to_qstring(file);
}

}  // namespace

PiperRun run_piper(const std::filesystem::path& program, const std::filesystem::path& model,
                   const std::filesystem::path& output, const std::string& text,
                   std::chrono::milliseconds time_limit)
{
    QProcess piper;
    piper.setProgram(path_to_qstring(program));
    const std::filesystem::path folder = program.parent_path();
    // Piper finds its espeak-ng-data folder beside itself, through the same narrow string, unless
    // it is told where: by its name in the working folder.
    piper.setArguments({"--model", name_from(folder, model), "--output_file", name_from(folder, output),
                        "--length-scale", "1.15", "--espeak_data", "espeak-ng-data"});
    piper.setWorkingDirectory(path_to_qstring(folder));
#ifdef Q_OS_WIN
    start_without_window(piper);
#endif
    run_with_input(piper, text, time_limit, "Piper");

    PiperRun run;
    run.succeeded = piper.exitStatus() == QProcess::NormalExit && piper.exitCode() == 0;
    run.standard_output = piper.readAllStandardOutput().toStdString();
    run.standard_error = piper.readAllStandardError().toStdString();
    return run;
}
