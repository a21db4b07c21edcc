#pragma once

// Where the user's session sets no XDG_RUNTIME_DIR (a root shell, a bare X session), Qt
// warns on every start that it falls back to /tmp/runtime-<user>, though that folder works.
// This drops that one warning and passes every other message on to the handler before it.
// Call before the QApplication is made.
void silence_runtime_folder_warning();
