/*
 * Builds the basic settings page and moves the twelve general settings between its boxes and the
 * rules document. kBasicBoxes pairs each box with a GeneralSettings field, for both filling the
 * boxes and reading them back. kPairNotes ties the two note labels to the fields that stand for
 * two keys each. LoadBasicBoxes fills the boxes from rules_ and keeps what they show as
 * loadedSettings_. SaveBasic compares the boxes with that copy, asks about changed money values
 * that are out of range, hands both old and new settings to SaveGeneralSettings, and reloads after
 * a successful save. BuildBasicPage has to run first, because every other method uses the widget
 * pointers it sets.
 */
#include "settings/basic_settings_page.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <string_view>

#include "settings/page_helpers.h"
#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/window_helpers.h"

namespace qm {

namespace {

// Which box holds which of the twelve general settings.
struct BasicBox {
    // Member pointers let one loop reach each box and field; a box left out of this table would be
    // neither loaded nor saved.
    QLineEdit* BasicSettingsPage::*box;
    Text GeneralSettings::*value;
};
constexpr BasicBox kBasicBoxes[] = {
    {&BasicSettingsPage::基本_金钱最大, &GeneralSettings::maxMoney},
    {&BasicSettingsPage::基本_金钱最小, &GeneralSettings::minMoney},
    {&BasicSettingsPage::基本_初始部队, &GeneralSettings::unitCount},
    {&BasicSettingsPage::基本_宝箱数量, &GeneralSettings::crateCount},
    {&BasicSettingsPage::基本_宝箱钱, &GeneralSettings::crateMoney},
    {&BasicSettingsPage::基本_建造间隔, &GeneralSettings::buildSpeed},
    {&BasicSettingsPage::基本_闪电风暴, &GeneralSettings::lightningStorm},
    {&BasicSettingsPage::基本_核弹发射, &GeneralSettings::nuke},
    {&BasicSettingsPage::基本_时空传送, &GeneralSettings::chronoSphere},
    {&BasicSettingsPage::基本_铁幕装置, &GeneralSettings::ironCurtain},
    {&BasicSettingsPage::基本_基因突变, &GeneralSettings::geneticConverter},
    {&BasicSettingsPage::基本_心灵控制, &GeneralSettings::psychicDominator},
};

// "UnitCount" and "MaxUnitCount", "CrateMinimum" and "CrateMaximum": one box each.
struct PairNote {
    QLabel* BasicSettingsPage::*note;
    Text GeneralSettings::*value;
};
// Only these two fields get a note; LoadPairedKeys receives the field's member pointer and reports
// its two keys.
constexpr PairNote kPairNotes[] = {
    {&BasicSettingsPage::标签_初始部队两值, &GeneralSettings::unitCount},
    {&BasicSettingsPage::标签_宝箱数量两值, &GeneralSettings::crateCount},
};

// The money range the game handles safely.
bool MoneyOutOfRange(const Text& money) {
    // Both bounds are inclusive on the number LeadingNumber returns: 1 and 50000 pass, 0 and 50001
    // fail.
    const long long n = LeadingNumber(money);
    return n < 1 || n > 50000;
}

QString ShownValue(const Text& value) {
    // An empty value shows as the translated word for "empty", so the note never shows a bare
    // slash.
    return value.empty() ? BasicSettingsPage::tr("空") : GbkToQt(value);
}

}  // namespace

BasicSettingsPage::BasicSettingsPage(const Services& services, RulesDocument& rules)
    : services_(services), rules_(rules) {}

void BasicSettingsPage::BuildBasicPage(QStackedWidget* pages) {
    页_基本设置 = AddPage(pages, "基本设置");
    QWidget* page = 页_基本设置;

    enum Input { Whole, Decimal, Any };
    struct Row {
        const char* caption;
        const char* labelName;
        const char* boxName;
        QLineEdit* BasicSettingsPage::*box;
        int x, y;  // of the label; the box sits beside it
        Input input;
    };
    // Captions are only marked for translation here; tr translates them when each label is made.
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "金钱最小数值："), "标签_金钱最小", "基本_金钱最小", &BasicSettingsPage::基本_金钱最小, 14, 55, Whole},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "金钱最大数值："), "标签_金钱最大", "基本_金钱最大", &BasicSettingsPage::基本_金钱最大, 14, 84, Whole},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "初始部队数量："), "标签_初始部队", "基本_初始部队", &BasicSettingsPage::基本_初始部队, 14, 113, Whole},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "闪电风暴时间："), "标签_闪电风暴", "基本_闪电风暴", &BasicSettingsPage::基本_闪电风暴, 14, 142, Decimal},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "时空传送时间："), "标签_时空传送", "基本_时空传送", &BasicSettingsPage::基本_时空传送, 14, 171, Decimal},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "基因突变时间："), "标签12", "基本_基因突变", &BasicSettingsPage::基本_基因突变, 14, 200, Decimal},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "地图宝箱数量："), "标签_宝箱数量", "基本_宝箱数量", &BasicSettingsPage::基本_宝箱数量, 191, 55, Whole},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "宝箱获得金钱："), "标签_宝箱钱", "基本_宝箱钱", &BasicSettingsPage::基本_宝箱钱, 191, 84, Whole},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "单位建造时间："), "标签_建造间隔", "基本_建造间隔", &BasicSettingsPage::基本_建造间隔, 191, 113, Any},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "核弹发射时间："), "标签_核弹发射", "基本_核弹发射", &BasicSettingsPage::基本_核弹发射, 191, 142, Decimal},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "铁幕装置时间："), "标签_铁幕装置", "基本_铁幕装置", &BasicSettingsPage::基本_铁幕装置, 191, 171, Decimal},
        {QT_TRANSLATE_NOOP("BasicSettingsPage", "心灵控制时间："), "标签13", "基本_心灵控制", &BasicSettingsPage::基本_心灵控制, 191, 200, Decimal},
    };
    for (const Row& row : rows) {
        auto* label = MakeControl<QLabel>(page, row.labelName, tr(row.caption),
                                          row.x, row.y, 80, 14);
        // Only the two Yuri's Revenge labels are kept, because GreyYurisRevengeBoxes recolours
        // them; string_view compares the texts, not the pointers.
        if (row.labelName == std::string_view("标签12")) 标签12 = label;
        if (row.labelName == std::string_view("标签13")) 标签13 = label;
        // The right column's boxes stand 83 pixels right of their labels, the left one's 82.
        const int boxX = row.x == 14 ? 96 : 274;
        QLineEdit* box = MakeControl<QLineEdit>(page, row.boxName, boxX, row.y - 1, 64, 16);
        // Rows marked Any, here only the build time box, get no validator and take any text.
        if (row.input == Whole) box->setValidator(WholeNumberInput(box));
        if (row.input == Decimal) box->setValidator(DecimalNumberInput(box));
        // Focusing any box turns the close button into a cancel-edits button; SaveBasic puts the
        // close caption back when there is nothing to save or the save succeeds.
        OnEvent(box, QEvent::FocusIn, [this] { 按钮_基本取消->setText(CancelEditsCaption()); });
        this->*row.box = box;
    }
    // Each note sits under its box, in the gap before the next row, as wide as label and box.
    const struct {
        QLabel* BasicSettingsPage::*note;
        const char* name;
        int x, y;
    } notes[] = {{&BasicSettingsPage::标签_初始部队两值, "标签_初始部队两值", 14, 128},
                 {&BasicSettingsPage::标签_宝箱数量两值, "标签_宝箱数量两值", 191, 70}};
    for (const auto& n : notes) {
        auto* note = MakeControl<QLabel>(page, n.name, n.x, n.y, 146, 13);
        note->setFont(PixelFont(10));
        SetTextColour(note, QColor(160, 60, 0));
        // The notes stay hidden until ShowPairNotes finds two differing values.
        note->hide();
        this->*n.note = note;
    }
    进度条2 = MakeSeparatorLine(page, "进度条2", 175, 59, 2, 159);
    进度条3 = MakeSeparatorLine(page, "进度条3", 8, 225, 336, 6);
    按钮_保存基本 = MakeControl<QPushButton>(page, "按钮_保存基本", tr("保存修改"), 81, 240, 78, 24);
    按钮_基本取消 = MakeControl<QPushButton>(page, "按钮_基本取消", CloseCaption(), 187, 240, 78, 24);

    QObject::connect(按钮_保存基本, &QPushButton::clicked, page, [this] { SaveBasic(); });
}

std::array<QLineEdit*, 12> BasicSettingsPage::basicBoxes() const {
    return {基本_金钱最小, 基本_金钱最大, 基本_初始部队, 基本_闪电风暴, 基本_时空传送, 基本_基因突变,
            基本_宝箱数量, 基本_宝箱钱,   基本_建造间隔, 基本_核弹发射, 基本_铁幕装置, 基本_心灵控制};
}

void BasicSettingsPage::LoadBasicBoxes() {
    loadedSettings_ = rules_.LoadGeneralSettings();
    for (const BasicBox& b : kBasicBoxes) (this->*b.box)->setText(GbkToQt(loadedSettings_.*b.value));
    // What the boxes show now is what a save compares with: a box that reads the same text
    // after a round trip through the widget is unchanged.
    loadedSettings_ = ShownSettings();
    // The notes are refreshed on every load, including the reload after a save.
    ShowPairNotes();
}

GeneralSettings BasicSettingsPage::ShownSettings() const {
    GeneralSettings shown;
    // Only the twelve table fields are filled; the other fields keep their defaults on both sides
    // of the comparison, because loadedSettings_ also comes from here.
    for (const BasicBox& b : kBasicBoxes) shown.*b.value = QtToGbk((this->*b.box)->text());
    return shown;
}

void BasicSettingsPage::ShowPairNotes() {
    for (const PairNote& n : kPairNotes) {
        QLabel* note = this->*n.note;
        const PairedKeys pair = rules_.LoadPairedKeys(n.value);
        // A null firstKey means the document has no key pair for the field, and the note is
        // hidden. For example, UnitCount=10 with MaxUnitCount=20 shows "10 / 20".
        const bool differ = pair.firstKey && pair.first != pair.second;
        note->setVisible(differ);
        if (!differ) {
            note->clear();
            note->setToolTip({});
            continue;
        }
        note->setText(tr("文件中两值不同：%1 / %2")
                          .arg(ShownValue(pair.first), ShownValue(pair.second)));
        // The tooltip names both keys with their stored values and says that a save writes the
        // box's value to both.
        note->setToolTip(tr("%1=%2，%3=%4\n保存时两项都写为框中的值。")
                             .arg(QString::fromLatin1(pair.firstKey), GbkToQt(pair.first),
                                  QString::fromLatin1(pair.secondKey), GbkToQt(pair.second)));
    }
}

void BasicSettingsPage::GreyYurisRevengeBoxes(bool yurisRevenge) {
    // Only enabled state and colour change: the greyed boxes are still read by ShownSettings, so
    // they take part in the comparison.
    for (QLineEdit* box : {基本_基因突变, 基本_心灵控制}) {
        box->setEnabled(yurisRevenge);
        SetEditBackground(box, yurisRevenge ? kEnabledBoxWhite : kDisabledBoxGrey);
    }
    for (QLabel* label : {标签12, 标签13})
        SetTextColour(label, yurisRevenge ? QColor(Qt::black) : kDisabledBoxGrey, true);
}

void BasicSettingsPage::SaveBasic() {
    Prompts& prompts = *services_.prompts;
    const GeneralSettings settings = ShownSettings();
    // When nothing differs, the file is left untouched.
    if (settings == loadedSettings_) {
        prompts.Message(tr("没有修改，文件未改动。"), PromptIcon::Information);
        按钮_基本取消->setText(CloseCaption());
        return;
    }
    // Only a money box the user changed is checked: a mod's own values beyond the range are
    // not written by this save and need no question.
    auto changedOutOfRange = [&](Text GeneralSettings::*money) {
        // For example, a mod's stored minimum of "-5" that the user did not touch passes silently,
        // but typing "0" raises the question.
        return settings.*money != loadedSettings_.*money && MoneyOutOfRange(settings.*money);
    };
    const bool outOfRange =
        changedOutOfRange(&GeneralSettings::minMoney) || changedOutOfRange(&GeneralSettings::maxMoney);
    if (outOfRange &&
        !prompts.Question(tr("金钱数不能低于‘1’，也最好不要超过‘50000’\r\n\r\n"
                              "否则数据有可能溢出。\r\n\r\n是否确定修改？"),
                          PromptIcon::Warning)) {
        // Declining stops the save and leaves the boxes as the user typed them.
        prompts.Message(tr("修改中止！\r\n\r\n请修改错误内容！"), PromptIcon::Information);
        return;
    }

    // Passing the loaded copy as well lets the document write only the keys whose values differ.
    if (!rules_.SaveGeneralSettings(loadedSettings_, settings)) {
        // The boxes keep the user's texts, so the save can be tried again.
        ReportFailedSave(services_);
        return;
    }
    ReportSaved(services_);
    // Reloading sets loadedSettings_ to what the file now holds, so a second save without edits
    // reports that nothing changed.
    LoadBasicBoxes();
    按钮_基本取消->setText(CloseCaption());
}

}  // namespace qm
