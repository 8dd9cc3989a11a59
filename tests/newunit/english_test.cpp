// The new unit dialog in English: no Chinese left on screen except unit names, every caption
// fits (also in the cameo source menu), and a refusal speaks English.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "catalogue/catalogues.h"
#include "catalogue/unit_category.h"
#include "newunit/new_unit_window.h"
#include "rules/settings.h"
#include "support/english_check.h"
#include "support/window_test.h"
#include "ui/qt_text.h"
#include "ui/unit_pictures.h"
#include "ui/window_globals.h"

namespace qmtest {
namespace {

class EnglishNewUnitTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        qm::GameVersion = 1;
        qm::RulesPath = program.file("Rules.ini");
        Spit(qm::RulesPath,
             "[General]\r\nName=Red Alert 2\r\n[InfantryTypes]\r\n1=E1\r\n[VehicleTypes]\r\n"
             "1=MTNK\r\n[AircraftTypes]\r\n1=ORCA\r\n[BuildingTypes]\r\n1=GAPOWR\r\n"
             "[MTNK]\r\nImage=MTNK\r\n");
        qm::BuildCatalogues();
    }

    // The appearance list holds "ID-name" items of the catalogues, Chinese names included.
    static bool IsListedUnit(const QString& item) {
        const qm::Catalogues& c = qm::ProgramCatalogues();
        for (const qm::TextList* list : {&c.InfantryList, &c.VehicleList, &c.AircraftList, &c.BuildingList})
            for (const qm::Text& unit : *list)
                if (qm::GbkToQt(unit) == item) return true;
        return false;
    }

    ScopedLanguage english{qm::Language::English};
};

TEST_F(EnglishNewUnitTest, EveryCategory) {
    qm::NewUnitCategory = 2;
    qm::NewUnitWindow w(services);
    w.show();
    // The cameo source menu, made a child of the dialog as a right-click makes it.
    QMenu* menu = qm::MakeCameoSourceMenu(w.图片框_外观);
    for (QRadioButton* category : {w.单选框_步兵, w.单选框_车辆, w.单选框_船只, w.单选框_飞行, w.单选框_建筑}) {
        SCOPED_TRACE(category->objectName().toStdString());
        category->click();
        std::vector<std::string> problems;
        EXPECT_TRUE(EnglishOnly(&w, &problems, IsListedUnit)) << ::testing::PrintToString(problems);
    }
    EXPECT_EQ(w.组合框_外观->itemText(0), QStringLiteral("Choose the unit's look..."));
    QStringList choices;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() || !action->text().isEmpty()) choices << action->text();
    EXPECT_EQ(choices, (QStringList{"Cameo source", "Game files", "Built-in pictures"}));
    // Unit kinds and movements written to the file stay the program's own words.
    EXPECT_EQ(qm::NewUnitKind, qm::Gbk("建筑"));

    w.编辑框_新单位名称->setText(QStringLiteral("MTNK"));
    w.按钮_生成单位->click();
    EXPECT_EQ(LastPrompt().text, QStringLiteral("This unit ID already exists!"));
    EXPECT_EQ(LastPrompt().caption, QStringLiteral("Information"));
    w.close();
}

}  // namespace
}  // namespace qmtest
