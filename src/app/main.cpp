// Quillmere: start-up. Creates the shared objects, attaches the skin, opens the start window
// and runs the event loop; the program ends when its last window closes.
#include <QApplication>

#include "ui/application.h"
#include "ui/qt_services.h"
#include "ui/skin.h"
#include "app/window_hub.h"
#include "catalogue/catalogues.h"
#include "store/backups.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    qm::SetProgramIdentity();
    qm::LoadChineseTranslation(app);

    qm::QtPrompts prompts;
    qm::QtSounds sounds;
    qm::SystemClock clock;
    qm::SystemRandom random;
    const qm::Services services{&prompts, &sounds, &clock, &random};

    qm::SetBackupPolicy(qm::EditorBackupPolicy());  // the rules file, once per run
    qm::ProgramCatalogues();  // the display lists, empty until the editor builds them
    qm::SkinH_Attach();
    qm::OpenStartWindow(services);
    return app.exec();
}
