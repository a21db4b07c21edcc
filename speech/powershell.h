#pragma once

#include <QStringList>

class QProcess;

// Windows PowerShell, which plays every announcement and, where Piper is missing, speaks it with
// the system's voice.

// Prepares the process to run Windows PowerShell hidden with the arguments given: PowerShell by
// its whole path in the system folder, since started by name a powershell.exe in the program's
// folder or in the folder Brivola was started from would run instead. Throws
// std::runtime_error when the system folder cannot be found.
void prepare_powershell(QProcess& process, const QStringList& arguments);
