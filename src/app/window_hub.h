// How the start-up windows open each other and the editor.
#pragma once

#include "ui/services.h"

class QWidget;

namespace qm {

class StartWindow;
class GameDirWindow;

// StartWindow, not modal and deleting itself when closed. It is shown, then runs its start
// steps (the clock, the settings file, the first-run dialog) before this returns.
StartWindow* OpenStartWindow(const Services& services);

// GameDirWindow as a modal dialog over `owner` (none when null), on the face DirDialogMode
// chooses. Returns when the dialog is closed.
void RunGameDirDialog(const Services& services, QWidget* owner);

// GameDirWindow, not modal, without owner, deleting itself when closed.
GameDirWindow* OpenGameDirWindow(const Services& services);

// EditorWindow on RulesPath, not modal, deleting itself when closed; its "游戏目录" opens
// GameDirWindow as a dialog.
QWidget* OpenEditorWindow(const Services& services);

}  // namespace qm
