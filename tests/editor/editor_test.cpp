/*
 * Implements the editor fixture. SetUp resets the program-wide values, points the program folder
 * at a temporary directory and writes a placeholder picture there. Open writes the rules file and
 * builds an EditorWindow whose openers record their calls instead of opening windows. TearDown
 * destroys the window and checks that every scripted prompt answer was used. The helpers drive the
 * window with real mouse clicks and read the rules file back as bytes with CRLF line ends, which
 * Section splits on.
 */
#include "editor_test.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "ui/qt_text.h"
#include "ui/window_globals.h"
#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/settings.h"

namespace qmtest {

namespace {

// Puts a "\r" before each "\n", so "a\nb" becomes "a\r\nb"; text that already holds "\r\n" would
// get a doubled "\r".
std::string CrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A 10x10 PNG: the placeholder picture, told apart from the package's 60x48 pictures by size.
std::string PlaceholderPicture() {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes into the in-memory byte array; SetUp then writes these bytes to the placeholder
    // path.
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

std::string SmallRules(const std::string& units) {
    // The given unit sections land after [BuildingTypes] and before [Tail], so the file always has
    // one more section after them; the whole text gets CRLF line ends.
    return CrLf(R"(; Quillmere test rules
[General]
Name=Red Alert 2

[Countries]
0=Americans
1=French
2=Alliance
3=YuriCountry
4=Mexicans

[InfantryTypes]
0=E1
1=SNIPE

[VehicleTypes]
0=MTNK
1=HTNK
2=TELE

[AircraftTypes]
0=ORCA

[BuildingTypes]
0=GAPOWR
1=GAWEAP
2=ATESLA
3=TESLA

)" + units + R"(
[Tail]
Keep=this
)");
}

void EditorTest::SetUp() {
    // These globals outlive a single test, so each test starts from the first category and
    // settings page with no current category.
    qm::ResetProgramValues();
    qm::CurrentCategory.clear();
    qm::NewUnitCategory = 0;
    qm::SettingsPage = 0;
    qm::SetProgramDirectoryForTests(program.path());
    // The program folder is set first, so the placeholder picture is written inside this test's
    // temporary directory.
    Spit(qm::PlaceholderPicturePath(), PlaceholderPicture());
    rulesPath = program.file("Rulesmd.ini");
}

void EditorTest::TearDown() {
    // Destroyed, not closed: closing would ask the close question.
    editor.reset();
    // Runs the deleteLater deletions left by the destroyed window now, before the program folder
    // is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qm::SetProgramDirectoryForTests("");
    qm::ResetProgramValues();
    qm::CurrentCategory.clear();
    // A prompt the script left unanswered, or an answer no prompt took, fails the test here.
    EXPECT_EQ(prompts.unanswered(), 0) << "a prompt was shown that the test did not answer";
    EXPECT_EQ(prompts.pending(), 0u) << "an answer was queued that no prompt used";
}

qm::EditorWindow& EditorTest::Open(const std::string& rules, int version, bool programWindows) {
    Spit(rulesPath, rules);
    qm::RulesPath = rulesPath;
    qm::GameVersion = version;

    qm::EditorOpeners openers;
    // The recorder notes the category and owner of each call; a test can act as the wizard through
    // onNewUnit, which receives editNow.
    openers.newUnit = [this](const qm::Services&, QWidget* owner,
                             std::function<void(const std::string&)> editNow) {
        newUnitCalls.push_back(qm::NewUnitCategory);
        newUnitOwners.push_back(owner);
        if (onNewUnit) onNewUnit(editNow);
    };
    // Returns a real child window so the editor can keep track of it; settingsWindow is a
    // QPointer, so it becomes null once that window is deleted.
    openers.settings = [this](const qm::Services&, QWidget* owner) -> QWidget* {
        ++settingsOpened;
        auto* window = new QWidget(owner, Qt::Window);
        settingsWindow = window;
        return window;
    };
    openers.gameDir = [this](const qm::Services&, QWidget* owner) {
        gameDirCalls.push_back(qm::DirDialogMode);
        gameDirOwners.push_back(owner);
    };
    // Replaces all three recorders at once, so with programWindows the recording vectors stay
    // empty.
    if (programWindows) openers = qm::DefaultEditorOpeners();
    editor = std::make_unique<qm::EditorWindow>(services, std::move(openers));
    // Shown first, then the creation steps, in the program's order.
    editor->show();
    editor->Created();
    return *editor;
}

void EditorTest::Click(Entry entry) {
    QWidget* button = editor->工具条->widgetForAction(editor->工具条项目[entry]);
    ASSERT_NE(button, nullptr);
    // Aims 4 pixels left of the centre, which keeps the click off the new-unit button's menu
    // arrow.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2 - 4, button->height() / 2));
}

void EditorTest::Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void EditorTest::Select(const std::string& id) {
    QTreeWidget* list = editor->单位列表框;
    // "ID-name", or the bare ID of a unit without a name in English.
    auto found = list->findItems(QString::fromStdString(id) + "-", Qt::MatchStartsWith);
    if (found.isEmpty()) found = list->findItems(QString::fromStdString(id), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << id << " is not listed";
    list->scrollToItem(found.front());
    // Scrolled into view first, so the item's rectangle lies inside the viewport when it is
    // clicked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    ASSERT_EQ(list->currentItem(), found.front());
}

QStringList ComboTexts(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

QStringList TopRows(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
}

QStringList QtList(const qm::TextList& items) {
    QStringList out;
    for (const auto& item : items) out << qm::GbkToQt(item);
    return out;
}

std::string EditorTest::Save() {
    Click(editor->按钮_保存单位);
    return Rules();
}

bool EditorTest::WaitWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "WaitWindow") return true;
    return false;
}

// Each round blocks until an event arrives and stops once the pending build has reported back.
void EditorTest::Built() {
    while (qm::ProgramCataloguesPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::string EditorTest::Value(const std::string& section, const std::string& key) const {
    return qm::ReadProfileValue(rulesPath, section, key);
}

std::vector<std::string> EditorTest::Section(const std::string& name) const {
    const std::string bytes = Rules();
    std::vector<std::string> lines;
    bool inside = false;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        // Skips the "\r\n"; after the last line pos passes the end, which ends the loop.
        pos = end + 2;
        if (!line.empty() && line[0] == '[') {
            // Stops at the next header after the matching one, so only the first section of that
            // name is read, without blank lines: "[A]\r\nx=1\r\n\r\n[B]" gives {"x=1"} for "A".
            if (inside) break;
            inside = line == "[" + name + "]";
            continue;
        }
        if (inside && !line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace qmtest
