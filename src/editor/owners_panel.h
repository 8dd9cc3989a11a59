// The owners of the unit in the form: the group box "拥有国家" with the ten country boxes, the
// list of countries without a name of ours that opens over the form, and the owner text they
// stand for.
#pragma once

#include <array>

#include <QCoreApplication>

#include "ini/gbk_text.h"

class QCheckBox;
class QEvent;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;

namespace qm {

class OwnersPanel {
    // tr(): its texts are looked up under the class name.
    Q_DECLARE_TR_FUNCTIONS(OwnersPanel)

public:
    // window: the editor window, whose event filter passes events to OtherCountriesEvent.
    explicit OwnersPanel(QWidget* window) : window_(window) {}

    // The group box with the country boxes, on the editor page.
    void BuildOwners(QWidget* page);
    // The other-countries list; built after the rest of the form, which it lies over when shown.
    void BuildOtherCountriesList(QWidget* page);

    // Checks the boxes and list rows the owner text names; pieces that name neither are kept
    // and saved back after them.
    void ShowOwners(const Text& owner);
    Text OwnerText() const;
    // Unchecks every owner and forgets the kept pieces; 选择_尤里 is enabled only when the
    // game has Yuri's country.
    void ClearOwners(bool yuriCountry);
    // Puts the catalogues' countries without a name of ours into the list, unchecked except
    // those checked before (a checked country no longer listed stays in the owner text); the
    // list's box and button are enabled when there are any.
    void FillOtherCountries(const TextList& countries);

    void HideOtherCountries();
    // The window's event filter hands its events here: the list's own, and while the list is
    // open every event of the program. Escape, the list losing focus and a click elsewhere in
    // the window close the list. True when the event is used up.
    bool OtherCountriesEvent(QObject* watched, QEvent* event);

    // The check box of each entry of kCountryTable, in the same order.
    std::array<QCheckBox*, 10> CountryBoxes() const;

    QGroupBox* 分组框;
    QCheckBox* 选择_美国;
    QCheckBox* 选择_法国;
    QCheckBox* 选择_英国;
    QCheckBox* 选择_德国;
    QCheckBox* 选择_韩国;
    QCheckBox* 选择_苏联;
    QCheckBox* 选择_古巴;
    QCheckBox* 选择_伊拉克;
    QCheckBox* 选择_利比亚;
    QCheckBox* 选择_尤里;
    QLineEdit* 其他国家_编辑框;
    QToolButton* 其他国家_按钮;
    QPushButton* 按钮_反选国家;
    QListWidget* 其他国家列表;

private:
    void InvertCountriesClicked();
    void OtherCountriesClicked();

    QWidget* window_;
    // Pieces of the loaded owner text that name none of the ten countries and no item of
    // 其他国家列表; saved back after them.
    TextList otherOwnerPieces_;
};

}  // namespace qm
