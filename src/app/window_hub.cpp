#include "app/window_hub.h"

#include "app/game_dir_window.h"
#include "app/start_window.h"
#include "editor/editor_window.h"

namespace qm {

StartWindow* OpenStartWindow(const Services& services) {
    auto* window = new StartWindow(services);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->Created();
    return window;
}

void RunGameDirDialog(const Services& services, QWidget* owner) {
    GameDirWindow dialog(services, owner);
    dialog.exec();
}

GameDirWindow* OpenGameDirWindow(const Services& services) {
    auto* dialog = new GameDirWindow(services, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

QWidget* OpenEditorWindow(const Services& services) {
    EditorOpeners openers = DefaultEditorOpeners();
    openers.gameDir = RunGameDirDialog;
    return OpenEditor(services, std::move(openers));
}

}  // namespace qm
