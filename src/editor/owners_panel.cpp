/*
 * Builds and runs the owners part of the unit form: ten fixed country check boxes and a pop-up
 * list of further countries, and converts between them and the comma-separated owner text.
 * ShowOwners checks a box or list row for each piece of owner text. Pieces it cannot place go to
 * otherOwnerPieces_, which OwnerText appends after the checked ids, so unknown owners survive a
 * round trip. While the list is open, the window's event filter is installed on the whole
 * application. OtherCountriesEvent then closes the list on Escape, on focus loss or on a click
 * elsewhere in the window.
 */
#include "editor/owners_panel.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "editor/form_texts.h"
#include "ui/controls.h"
#include "ui/qt_text.h"

namespace qm {

void OwnersPanel::BuildOwners(QWidget* page) {
    分组框 = MakeControl<QGroupBox>(page, "分组框", 152, 4, 618, 51);
    分组框->setTitle(tr("拥有国家"));
    // The group box stays hidden here; it is shown elsewhere.
    分组框->hide();
    auto country = [&](const char* name, const QString& caption, int x, int w) {
        return MakeControl<QCheckBox>(分组框, name, caption, x, 24, w, 16);
    };
    选择_美国 = country("选择_美国", tr("美国"), 7, 48);
    选择_法国 = country("选择_法国", tr("法国"), 55, 48);
    选择_英国 = country("选择_英国", tr("英国"), 103, 48);
    选择_德国 = country("选择_德国", tr("德国"), 151, 48);
    选择_韩国 = country("选择_韩国", tr("韩国"), 199, 48);
    选择_苏联 = country("选择_苏联", tr("苏联"), 247, 48);
    选择_古巴 = country("选择_古巴", tr("古巴"), 295, 48);
    选择_伊拉克 = country("选择_伊拉克", tr("伊拉克"), 343, 56);
    选择_利比亚 = country("选择_利比亚", tr("利比亚"), 398, 56);
    选择_尤里 = country("选择_尤里", tr("尤里"), 460, 48);
    其他国家_编辑框 = MakeControl<QLineEdit>(分组框, "其他国家_编辑框", 514, 22, 100, 19);
    // The box is only a caption. It and the button stay disabled until FillOtherCountries receives
    // a non-empty list.
    其他国家_编辑框->setReadOnly(true);
    其他国家_编辑框->setText(tr("其他国家信息..."));
    // The button covers the box's right end; a slightly smaller font keeps the whole text
    // visible left of it.
    QFont small = 其他国家_编辑框->font();
    small.setPixelSize(10);
    其他国家_编辑框->setFont(small);
    其他国家_编辑框->setEnabled(false);
    SetEditBackground(其他国家_编辑框, kDisabledBoxGrey);
    其他国家_按钮 = MakeControl<QToolButton>(分组框, "其他国家_按钮", 591, 23, 22, 17);
    其他国家_按钮->setArrowType(Qt::DownArrow);
    // Taking no focus, a click on it while the list is open does not first close the list.
    其他国家_按钮->setFocusPolicy(Qt::NoFocus);
    其他国家_按钮->setEnabled(false);
    按钮_反选国家 = MakeControl<QPushButton>(分组框, "按钮_反选国家", tr("反选"), 558, 0, 56, 19);

    QObject::connect(按钮_反选国家, &QPushButton::clicked, page, [this] { InvertCountriesClicked(); });
    QObject::connect(其他国家_按钮, &QToolButton::clicked, page, [this] { OtherCountriesClicked(); });
}

void OwnersPanel::BuildOtherCountriesList(QWidget* page) {
    // Countries without a name of ours; shown over the form by 其他国家_按钮.
    其他国家列表 = MakeControl<QListWidget>(page, "其他国家列表", 639, 44, 127, 83);
    // FillOtherCountries clears the list, so this row lasts only until the first fill.
    其他国家列表->addItem(tr("China-中国"));
    其他国家列表->hide();
    // Lets the list's FocusOut and Escape events reach OtherCountriesEvent through the window's
    // filter.
    其他国家列表->installEventFilter(window_);
}

// Index i must match kCountryTable[i]. ShowOwners and OwnerText both rely on that, so reordering
// one side alone swaps countries.
std::array<QCheckBox*, 10> OwnersPanel::CountryBoxes() const {
    // The order of kCountryTable.
    return {选择_利比亚, 选择_古巴, 选择_伊拉克, 选择_韩国, 选择_尤里,
            选择_英国,   选择_德国, 选择_法国,   选择_美国, 选择_苏联};
}

void OwnersPanel::ShowOwners(const Text& owner) {
    const std::array<QCheckBox*, 10> boxes = CountryBoxes();
    // Only checks and never unchecks, so ClearOwners must run first to drop the previous unit's
    // owners. A piece is matched against the table ids, then against the list rows by ItemId;
    // otherwise it is kept.
    for (const Text& piece : ListPieces(owner)) {
        bool named = false;
        for (size_t i = 0; i < kCountryTable.size() && !named; ++i) {
            if (EqualsNoCase(piece, kCountryTable[i].id)) {
                boxes[i]->setChecked(true);
                named = true;
            }
        }
        for (int i = 0; i < 其他国家列表->count() && !named; ++i) {
            QListWidgetItem* row = 其他国家列表->item(i);
            if (EqualsNoCase(ItemId(QtToGbk(row->text())), piece)) {
                row->setCheckState(Qt::Checked);
                named = true;
            }
        }
        if (!named) otherOwnerPieces_.push_back(piece);
    }
}

// The order is table order, then list order, then kept pieces. For example, boxes 0 and 2 checked
// plus a kept piece X give "id0,id2,X".
Text OwnersPanel::OwnerText() const {
    TextList ids;
    const std::array<QCheckBox*, 10> boxes = CountryBoxes();
    for (size_t i = 0; i < kCountryTable.size(); ++i)
        if (boxes[i]->isChecked()) ids.push_back(kCountryTable[i].id);
    for (int i = 0; i < 其他国家列表->count(); ++i) {
        const QListWidgetItem* row = 其他国家列表->item(i);
        if (row->checkState() == Qt::Checked) ids.push_back(ItemId(QtToGbk(row->text())));
    }
    ids.insert(ids.end(), otherOwnerPieces_.begin(), otherOwnerPieces_.end());
    return JoinText(ids, ",");
}

void OwnersPanel::ClearOwners(bool yuriCountry) {
    for (QCheckBox* box : CountryBoxes()) box->setChecked(false);
    // The owners the form shows beyond the ten boxes are part of the unit's content too.
    for (int i = 0; i < 其他国家列表->count(); ++i) 其他国家列表->item(i)->setCheckState(Qt::Unchecked);
    otherOwnerPieces_.clear();
    // The Yuri box is disabled when the game lacks Yuri's country, and InvertCountriesClicked then
    // leaves it alone.
    选择_尤里->setEnabled(yuriCountry);
}

void OwnersPanel::FillOtherCountries(const TextList& countries) {
    // A refill while a unit is shown keeps its owners.
    TextList checked;
    for (int i = 0; i < 其他国家列表->count(); ++i)
        if (其他国家列表->item(i)->checkState() == Qt::Checked)
            checked.push_back(ItemId(QtToGbk(其他国家列表->item(i)->text())));
    其他国家列表->clear();
    for (const Text& country : countries) {
        auto* row = new QListWidgetItem(GbkToQt(country), 其他国家列表);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Matched by ItemId. Each match is erased, so an id checked once re-checks only one new
        // row.
        const auto was = std::find(checked.begin(), checked.end(), ItemId(country));
        row->setCheckState(was != checked.end() ? Qt::Checked : Qt::Unchecked);
        if (was != checked.end()) checked.erase(was);
    }
    // Checked ids missing from the new list go to the front of the kept pieces, so they stay in
    // the owner text.
    otherOwnerPieces_.insert(otherOwnerPieces_.begin(), checked.begin(), checked.end());
    // An empty list leaves the button and box as they were; nothing here disables them again.
    if (!countries.empty()) {
        其他国家_按钮->setEnabled(true);
        其他国家_编辑框->setEnabled(true);
        SetEditBackground(其他国家_编辑框, kEnabledBoxWhite);
    }
}

void OwnersPanel::InvertCountriesClicked() {
    // Flips every enabled box; disabled boxes keep their state.
    for (QCheckBox* box : {选择_尤里, 选择_韩国, 选择_苏联, 选择_古巴, 选择_德国, 选择_英国,
                           选择_法国, 选择_美国, 选择_利比亚, 选择_伊拉克})
        if (box->isEnabled()) box->setChecked(!box->isChecked());
}

void OwnersPanel::OtherCountriesClicked() {
    // The button toggles the list.
    if (其他国家列表->isVisible()) {
        HideOtherCountries();
        return;
    }
    其他国家列表->show();
    其他国家列表->raise();
    其他国家列表->setFocus(Qt::OtherFocusReason);
    // Watches clicks elsewhere in the window while the list is open.
    qApp->installEventFilter(window_);
}

void OwnersPanel::HideOtherCountries() {
    // The guard means the filter is removed only while the list is open.
    if (!其他国家列表->isVisible()) return;
    其他国家列表->hide();
    qApp->removeEventFilter(window_);
}

bool OwnersPanel::OtherCountriesEvent(QObject* watched, QEvent* event) {
    if (watched == 其他国家列表) {
        // Losing focus closes the list but lets the event go on.
        if (event->type() == QEvent::FocusOut) HideOtherCountries();
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            HideOtherCountries();
            // Escape is used up, so it does not reach the window.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && 其他国家列表->isVisible()) {
        // A click anywhere else in the window closes the list; the button toggles it itself.
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only clicks inside this window close the list. Clicks on the button, which toggles the
        // list itself, and clicks on the list's own children do not.
        if (widget && widget->window() == window_ && widget != 其他国家_按钮 &&
            !其他国家列表->isAncestorOf(widget))
            HideOtherCountries();
    }
    return false;
}

}  // namespace qm
