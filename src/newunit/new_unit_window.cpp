#include "newunit/new_unit_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cctype>

#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/unit_pictures.h"
#include "ui/window_helpers.h"
#include "ui/window_globals.h"
#include "catalogue/catalogues.h"
#include "catalogue/picture_package.h"
#include "catalogue/unit_category.h"
#include "gamedata/csf_write.h"
#include "gamedata/string_table.h"
#include "files/file_services.h"
#include "ini/profile_file.h"
#include "rules/program_language.h"
#include "rules/registry.h"
#include "rules/rules_document.h"
#include "rules/settings.h"

namespace qm {

Text NewUnitRegistry;
Text NewUnitKind;
Text NewUnitMovement;

namespace {

// The first item of the appearance list, which chooses none.
QString ChooseAppearance() { return NewUnitWindow::tr("请选择单位外观..."); }

// The string tables a new label may go into: the loose ones of the game folder that the game
// version reads (Red Alert 2 its ra2.csf; Yuri's Revenge its ra2md.csf and the engine
// extension's stringtableNN.csf), in look-up order.
std::vector<std::string> WritableStringTables(const GameFiles& files) {
    std::vector<std::string> tables;
    for (std::string& path : StringTable::LooseTables(files)) {
        std::string name = FileNameOf(path);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool forYuri = name != "ra2.csf";
        const bool forRedAlert = name == "ra2.csf";
        if (GameVersion == 2 ? forYuri : forRedAlert) tables.push_back(std::move(path));
    }
    return tables;
}

// A generated unit's "UIName" is "Name:<ID>", a label no string table holds, so the game would
// show "MISSING:Name:<ID>". The label goes into the game folder's loose string table, with the
// ID as its name; the text returned tells the user what became of it, for the closing question.
QString AddNewUnitLabel(const Text& id) {
    const std::string folder = GameDirectory.empty() ? FolderOf(RulesPath) : GameDirectory;
    const std::string label = GbkToUtf8("Name:" + id);
    const QString shown = QString::fromStdString(label);
    if (const std::string* value = CachedStringTable(folder)->Find(label))
        return QStringLiteral("\r\n\r\n") +
               NewUnitWindow::tr("游戏字符串表中已有标签“%1”，游戏中显示为“%2”。")
                   .arg(shown, QString::fromStdString(*value));
    const std::vector<std::string> tables = WritableStringTables(*CachedGameFiles(folder));
    if (tables.empty())
        return QStringLiteral("\r\n\r\n") +
               NewUnitWindow::tr("游戏文件夹中没有可写入的字符串表，游戏会把该单位的名字显示为"
                                 "“MISSING:%1”，直到 mod 的字符串表中加入标签“%1”。")
                   .arg(shown);
    const QString table = QString::fromStdString(FileNameOf(tables.front()));
    std::string why;
    if (!AddStringLabel(tables.front(), label, GbkToUtf8(id), &why))
        return QStringLiteral("\r\n\r\n") +
               NewUnitWindow::tr("无法在字符串表 %1 中加入标签“%2”（%3），游戏会把该单位的名字"
                                 "显示为“MISSING:%2”。")
                   .arg(table, shown, QString::fromStdString(why));
    return QStringLiteral("\r\n\r\n") +
           NewUnitWindow::tr("已在字符串表 %1 中加入标签“%2”，游戏中该单位名为“%3”。")
               .arg(table, shown, GbkToQt(id));
}

// A radio button whose caption is one line, as a plain button caption is: line breaks in the
// text take no room (the building button's caption ends with one).
class OneLineRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.remove(u'\r').remove(u'\n');
        painter.drawControl(QStyle::CE_RadioButton, option);
    }
};

// A checked radio button of an exclusive set cannot be unchecked directly.
void Uncheck(QRadioButton* button) {
    if (!button->isChecked()) return;
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// The ASCII letters and digits the hint beside the ID box asks for, and "_", which real mods
// use. "-" stays out: it separates an ID from its name in every list.
bool IsPlainId(const QString& id) {
    if (id.isEmpty()) return false;
    for (QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                        u == '_';
        if (!ok) return false;
    }
    return true;
}

// True when the ID is already a unit of any registry or names any section of the rules file,
// both regardless of letter case: the profile layer matches section names that way, so
// writing the new record there would replace that section's keys.
bool IdInUse(const Text& id) {
    for (const char* registry : {kInfantryTypes, kVehicleTypes, kAircraftTypes, kBuildingTypes}) {
        for (const Text& listed : RegistryIds(RulesPath, registry))
            if (EqualsNoCase(listed, id)) return true;
    }
    return ProfileSectionExists(RulesPath, id);
}

}  // namespace

NewUnitWindow::NewUnitWindow(const Services& services, QWidget* parent, EditNewUnit editNow)
    : QDialog(parent), services_(services), editNow_(std::move(editNow)) {
    setObjectName(QStringLiteral("NewUnitWindow"));
    setWindowTitle(tr("新单位设置"));
    // The designed 468x209 includes the frame, which the window system draws here; the
    // client keeps the controls' margins.
    setFixedSize(464, 176);

    分组框1 = MakeControl<QGroupBox>(this, "分组框1", 8, 8, 104, 160);
    分组框1->setTitle(tr("单位类型"));
    单选框_步兵 = MakeControl<QRadioButton>(分组框1, "单选框_步兵", tr("步兵单位"), 16, 24, 74, 16);
    单选框_车辆 = MakeControl<QRadioButton>(分组框1, "单选框_车辆", tr("车辆单位"), 16, 48, 74, 16);
    单选框_船只 = MakeControl<QRadioButton>(分组框1, "单选框_船只", tr("船只单位"), 16, 72, 74, 16);
    单选框_飞行 = MakeControl<QRadioButton>(分组框1, "单选框_飞行", tr("飞行单位"), 16, 96, 74, 16);
    单选框_建筑 = MakeControl<OneLineRadioButton>(分组框1, "单选框_建筑",
                                                 tr("建筑设施") + QStringLiteral("\r\n"), 16, 120, 74, 16);
    标签1 = MakeControl<QLabel>(分组框1, "标签1", tr("(不推荐)"), 40, 136, 48, 16);

    分组框2 = MakeControl<QGroupBox>(this, "分组框2", 119, 8, 264, 160);
    标签2 = MakeControl<QLabel>(分组框2, "标签2", tr("单位名称："), 8, 16, 56, 16);
    编辑框_新单位名称 = MakeControl<QLineEdit>(分组框2, "编辑框_新单位名称", 67, 16, 86, 16);
    标签7 = MakeControl<QLabel>(分组框2, "标签7", tr("必须为英文或数字"), 157, 16, 98, 16);
    标签3 = MakeControl<QLabel>(分组框2, "标签3", tr("显示在游戏中的名称。"), 66, 37, 117, 13);
    标签4 = MakeControl<QLabel>(分组框2, "标签4", tr("单位外观："), 8, 65, 56, 16);
    组合框_外观 = MakeControl<QComboBox>(分组框2, "组合框_外观", 65, 63, 176, 20);
    组合框_外观->addItem(ChooseAppearance());
    标签5 = MakeControl<QLabel>(分组框2, "标签5", tr("移动方式："), 8, 100, 56, 16);
    单选框_步行方式 = MakeControl<QRadioButton>(分组框2, "单选框_步行方式", tr("步行"), 65, 100, 56, 16);
    单选框_飞行方式 = MakeControl<QRadioButton>(分组框2, "单选框_飞行方式", tr("飞行"), 168, 100, 56, 16);
    单选框_传送方式 = MakeControl<QRadioButton>(分组框2, "单选框_传送方式", tr("超时空传送"), 65, 119, 80, 16);
    单选框_两栖方式 = MakeControl<QRadioButton>(分组框2, "单选框_两栖方式", tr("水陆两栖"), 168, 119, 80, 16);
    单选框_航行 = MakeControl<QRadioButton>(分组框2, "单选框_航行", tr("航行(只能用于船只)"), 65, 139, 176, 16);
    单选框_航行->setEnabled(false);
    // "Amphibious" takes more room than its Chinese name; the box has it.
    if (CurrentLanguage() == Language::English)
        单选框_两栖方式->resize(88, 单选框_两栖方式->height());

    图片框_外观 = MakeControl<QLabel>(this, "图片框_外观", 392, 16, 60, 49);
    OfferCameoSourceChoice(图片框_外观);
    标签6 = MakeControl<QLabel>(this, "标签6", tr("单位图标"), 392, 64, 60, 16);
    标签6->setAlignment(Qt::AlignCenter);
    按钮_生成单位 = MakeControl<QPushButton>(this, "按钮_生成单位", tr("生成单位"), 392, 111, 64, 24);
    按钮_关闭 = MakeControl<QPushButton>(this, "按钮_关闭", tr("取消退出"), 392, 143, 64, 24);
    // Enter in the ID box must not press a button by itself.
    按钮_生成单位->setAutoDefault(false);
    按钮_关闭->setAutoDefault(false);

    const struct {
        QRadioButton* button;
        const char* registry;
    } categories[] = {{单选框_步兵, kInfantryTypes},
                      {单选框_车辆, kVehicleTypes},
                      {单选框_船只, kVehicleTypes},
                      {单选框_飞行, kAircraftTypes},
                      {单选框_建筑, kBuildingTypes}};
    for (const auto& c : categories) {
        const char* registry = c.registry;
        connect(c.button, &QRadioButton::clicked, this, [this, registry] { CategoryClicked(registry); });
    }
    connect(组合框_外观, &QComboBox::currentIndexChanged, this, &NewUnitWindow::AppearanceChosen);
    connect(按钮_生成单位, &QPushButton::clicked, this, &NewUnitWindow::GenerateUnit);
    connect(按钮_关闭, &QPushButton::clicked, this, &QDialog::close);

    // Creation steps.
    编辑框_新单位名称->setText(DefaultUnitId(*services_.clock, *services_.random));
    NewUnitMovement = Gbk("两栖");
    // The button of each category, in the order of kUnitCategories.
    QRadioButton* const starts[] = {单选框_步兵, 单选框_车辆, 单选框_飞行, 单选框_建筑};
    if (const UnitCategory* start = CategoryOfNumber(NewUnitCategory)) {
        NewUnitRegistry = start->registry;
        starts[start->number - 1]->setChecked(true);
    }
    FillAppearanceList();
}

QString NewUnitWindow::DefaultUnitId(Clock& clock, RandomSource& random) {
    QString id;
    for (int i = 0; i < 5; ++i) {
        const QChar letter(u'A' + random.Between(1, 25) - 1);  // A to Y, never Z
        id += i == 0 ? letter : letter.toLower();
    }
    const QDateTime now = clock.Now();
    const int n = random.Between(320, 900) + now.date().day() + now.time().second();
    return id + QString::number(n);
}

void NewUnitWindow::CategoryClicked(const char* registry) {
    NewUnitRegistry = registry;
    FillAppearanceList();
}

void NewUnitWindow::FillAppearanceList() {
    // The picture is cleared here, so the selection changes below need not look it up.
    const QSignalBlocker quiet(组合框_外观);
    组合框_外观->clear();
    组合框_外观->addItem(ChooseAppearance());
    图片框_外观->clear();
    // The sail button is unchecked too, so a sail choice does not carry over from ships.
    for (QRadioButton* b : {单选框_两栖方式, 单选框_传送方式, 单选框_飞行方式, 单选框_步行方式, 单选框_航行})
        Uncheck(b);
    单选框_航行->setEnabled(false);

    const UnitCategory* category = CategoryOfRegistry(NewUnitRegistry);
    const bool building = NewUnitRegistry == kBuildingTypes;
    for (QRadioButton* b : {单选框_两栖方式, 单选框_传送方式, 单选框_飞行方式, 单选框_步行方式})
        b->setEnabled(!building);
    // The kind word CreateUnit takes; vehicles and ships share one list.
    static const char* const kKinds[] = {"步兵", "车辆", "飞行", "建筑"};
    if (category) NewUnitKind = Gbk(kKinds[category->number - 1]);
    if (NewUnitRegistry == kVehicleTypes && 单选框_船只->isChecked()) {
        NewUnitKind = Gbk("船只");
        单选框_航行->setEnabled(true);
    }
    const TextList* list = category ? &category->ListOf(ProgramCatalogues()) : nullptr;
    if (list) {
        QStringList items;
        items.reserve(static_cast<qsizetype>(list->size()));
        for (const Text& item : *list) items << GbkToQt(item);
        组合框_外观->addItems(items);
    }
    组合框_外观->setCurrentIndex(0);
}

Text NewUnitWindow::AppearanceImageName() const {
    return Rules.GetImageName(ItemId(QtToGbk(组合框_外观->currentText())));
}

Text NewUnitWindow::NewUnitImage() const {
    if (组合框_外观->currentIndex() <= 0) return {};  // "请选择单位外观...": no appearance
    return Rules.AppearanceImage(ItemId(QtToGbk(组合框_外观->currentText())));
}

void NewUnitWindow::AppearanceChosen() {
    ShowUnitPictureIn(图片框_外观, {NewUnitImage(), AppearanceImageName(), false});
}

bool NewUnitWindow::RefuseId(const QString& id) {
    QString refusal;
    if (!IsPlainId(id))
        refusal = tr("单位名称必须为英文或数字！");
    else if (IdInUse(QtToGbk(id)))
        refusal = tr("存在的单位名称！");
    if (refusal.isEmpty()) return false;
    services_.prompts->Message(refusal, PromptIcon::Information);
    services_.sounds->Play(Sound::Failure);
    return true;
}

void NewUnitWindow::GenerateUnit() {
    // The first checked movement button decides, enabled or not; with none checked the
    // movement stays as it was.
    const struct {
        QRadioButton* button;
        const char* movement;
    } movements[] = {{单选框_传送方式, "传送"},
                     {单选框_两栖方式, "两栖"},
                     {单选框_飞行方式, "飞行"},
                     {单选框_步行方式, "步行"},
                     {单选框_航行, "航行"}};
    for (const auto& m : movements) {
        if (m.button->isChecked()) {
            NewUnitMovement = Gbk(m.movement);
            break;
        }
    }

    const QString typed = 编辑框_新单位名称->text();
    if (RefuseId(typed)) return;
    const Text id = QtToGbk(typed);

    // A unit without art shows nothing in the game: the look must be chosen first.
    const Text image = NewUnitImage();
    if (image.empty()) {
        services_.prompts->Message(tr("请先选择单位外观！\r\n\r\n新单位将使用所选单位的外观。"),
                                   PromptIcon::Information);
        services_.sounds->Play(Sound::Failure);
        return;
    }
    if (!Rules.CreateUnit(NewUnitRegistry, NewUnitKind, id, NewUnitMovement, image)) {
        ReportWriteFailure(services_, tr("生成失败！"));
        return;
    }
    services_.sounds->Play(Sound::Success);

    // The log of generated units: the next number of the registry's "-new" section.
    const std::string settings = SettingsFilePath();
    const Text log = NewUnitRegistry + "-new";
    const auto count = static_cast<long long>(ListSectionKeys(settings, log).size());
    WriteProfileValue(settings, log, NumberText(count), id);

    const QString labelNote = AddNewUnitLabel(id);
    if (services_.prompts->Question(tr("您必须对新建的单位做修改，否则该单位不能被使用！\r\n\r\n是否现在修改？！\r\n\r\n"
                                       "新建的单位将出现在单位列表的最下面！！！") +
                                        labelNote, PromptIcon::Information,
                                    tr("提示：")) &&
        editNow_)
        editNow_(CurrentCategory);
}

void RunNewUnitDialog(const Services& services, QWidget* owner,
                      std::function<void(const std::string& registry)> editNow) {
    NewUnitWindow dialog(services, owner, std::move(editNow));
    dialog.exec();
}

}  // namespace qm
