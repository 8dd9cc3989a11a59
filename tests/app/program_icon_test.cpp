#include <QGuiApplication>
#include <QIcon>

#include "ui/application.h"
#include "app/window_hub.h"
#include "app/start_window.h"
#include "support/window_test.h"

namespace qmtest {
namespace {

using ProgramIdentityTest = WindowTest;

TEST_F(ProgramIdentityTest, WindowsShowTheProgramIconInEverySizeDrawn) {
    qm::SetProgramIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("quillmere"));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());

    KnowGameDirectory();
    QWidget* start = qm::OpenStartWindow(services);
    const QIcon icon = start->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    }
}

}  // namespace
}  // namespace qmtest
