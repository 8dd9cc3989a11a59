// Loaded into the unpacked program with LD_PRELOAD by check_package.sh, to walk its first run
// the way a person would while no display is there: types the game folder QM_DRIVE_GAME_DIR
// into the game directory dialog, creates a Yuri's Revenge rules file from the start window,
// accepts the message that follows and waits for the editor to finish building its lists. It
// then ends the program with status 0, or with status 3 as soon as something unexpected
// shows or a step does not come within 30 seconds.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QWidget* VisibleWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
    return nullptr;
}

template <class T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromUtf8(name));
    if (!child) {
        std::fprintf(stderr, "driver: %s has no %s\n", qPrintable(window->objectName()), name);
        std::_Exit(3);
    }
    return child;
}

// Clicks later, from the event loop: a click that opens a modal dialog would otherwise hold
// up this driver's own timer.
void ClickSoon(QAbstractButton* button) {
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

void Fail(const char* what) {
    std::fprintf(stderr, "driver: %s\n", what);
    std::_Exit(3);
}

enum class Step { GameDirectory, CreateRulesFile, Created, Editor };

void Drive() {
    static Step step = Step::GameDirectory;
    static int ticks = 0;
    if (++ticks > 300) Fail("a step of the first run did not come within 30 seconds");
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && step != Step::Created) {
        std::fprintf(stderr, "driver: unexpected message: %s\n", qPrintable(box->text()));
        std::_Exit(3);
    }
    switch (step) {
    case Step::GameDirectory:
        if (QWidget* dialog = VisibleWindow("GameDirWindow")) {
            Child<QLineEdit>(dialog, "目录编辑框")->setText(qEnvironmentVariable("QM_DRIVE_GAME_DIR"));
            ClickSoon(Child<QAbstractButton>(dialog, "按钮1"));
            step = Step::CreateRulesFile;
        }
        break;
    case Step::CreateRulesFile:
        if (QWidget* start = VisibleWindow("StartWindow"); start && !modal) {
            Child<QAbstractButton>(start, "按钮_新建")->click();
            Child<QAbstractButton>(start, "单选框2")->click();
            ClickSoon(Child<QAbstractButton>(start, "按钮1"));
            step = Step::Created;
        }
        break;
    case Step::Created:
        if (box) {
            if (box->text() != QStringLiteral("文件已创建，将打开修改界面！")) {
                std::fprintf(stderr, "driver: unexpected message: %s\n", qPrintable(box->text()));
                std::_Exit(3);
            }
            box->accept();
            step = Step::Editor;
        }
        break;
    case Step::Editor:
        if (VisibleWindow("EditorWindow") && !VisibleWindow("WaitWindow") && !modal) {
            std::fprintf(stderr, "driver: the editor is open\n");
            QCoreApplication::exit(0);
        }
        break;
    }
}

void StartDriving() {
    // Posted, so the timer starts once an event loop runs (the first-run dialog's own loop).
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* timer = new QTimer(qApp);
            QObject::connect(timer, &QTimer::timeout, &Drive);
            timer->start(100);
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)
