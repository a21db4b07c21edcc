#pragma once

class QString;
class QWindow;

// Windows only: has screen readers (Narrator, NVDA) speak `text` once, as a UI Automation
// notification raised on the given top-level window; `activity` names the kind of message, so
// that of several queued ones of a kind only the newest is read. Qt 6.4 turns an accessible alert into at
// most a system sound there. Returns false where nothing could be raised: a window not created
// yet, or a Windows without notifications (before Windows 10 version 1709).
bool raise_uia_notification(const QWindow* window, const QString& text, const QString& activity);
