// Quillmere: start-up. Reads the command line (before anything needs a display), creates the
// shared objects, attaches the skin, opens the start window and runs the event loop; the
// program ends when its last window closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

#include "ui/application.h"
#include "ui/language.h"
#include "ui/qt_services.h"
#include "ui/skin.h"
#include "app/window_hub.h"
#include "catalogue/catalogues.h"
#include "files/backups.h"
#include "rules/editor_backup_policy.h"

namespace {

// --help and --version are answered on the terminal without a window, so they work without a
// display; anything else on the command line is an error. The exit status, or -1 to go on.
int AnswerCommandLine(int argc, char** argv) {
    // The usage names the program as it is called, not by the path it was started from.
    std::vector<char*> args(argv, argv + argc);
    char name[] = "quillmere";
    if (!args.empty()) args[0] = name;
    int count = argc;
    QCoreApplication core(count, args.data());  // no display needed; gone before the windows' one
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quillmere, an editor for the rules files of Red Alert 2 and Yuri's Revenge.\n"
        "Started without options it opens its start window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString why = parsed ? QStringLiteral("unexpected argument: ") +
                                         parser.positionalArguments().first()
                                   : parser.errorText();
        std::fprintf(stderr, "quillmere: %s\n\n%s", why.toLocal8Bit().constData(),
                     parser.helpText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(version)) {
        std::printf("quillmere %s\n", QUILLMERE_VERSION);
        return 0;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::printf("%s", parser.helpText().toLocal8Bit().constData());
        return 0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    qm::SetProgramIdentity();
    qm::ApplyLanguage(app, qm::ChosenLanguage());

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
