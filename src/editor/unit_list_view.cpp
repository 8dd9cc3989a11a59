#include "editor/unit_list_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "editor/page_controls.h"

namespace qm {

namespace {

QString UpperId(const QString& itemText) {
    const qsizetype dash = itemText.indexOf(QLatin1Char('-'));
    return AsciiUpper(dash < 0 ? itemText : itemText.left(dash));
}

bool OneLetterRepeated(const QString& text) {
    return text.size() > 1 && text.count(text[0]) == text.size();
}

}  // namespace

UnitListView::UnitListView(QWidget* parent) : QTreeWidget(parent) {}

QTreeWidgetItem* UnitListView::RowOfId(const QString& id) const {
    const QString wanted = AsciiUpper(id);
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (UpperId(topLevelItem(i)->text(0)) == wanted) return topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* UnitListView::FirstRowStartingWith(const QString& upperText, int from) const {
    const int count = topLevelItemCount();
    for (int n = 0; n < count; ++n) {
        QTreeWidgetItem* row = topLevelItem((from + n) % count);
        if (!row->isHidden() && AsciiUpper(row->text(0)).startsWith(upperText)) return row;
    }
    return nullptr;
}

void UnitListView::keyboardSearch(const QString& search) {
    if (search.isEmpty() || !lastKey_.isValid() ||
        lastKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    lastKey_.start();
    typed_ += search;
    if (typed_.isEmpty() || topLevelItemCount() == 0) return;

    const QString upper = AsciiUpper(typed_);
    QTreeWidgetItem* row = RowOfId(typed_);
    if (row && row->isHidden()) row = nullptr;  // type-ahead picks among the rows shown
    if (!row) row = FirstRowStartingWith(upper, 0);
    if (!row && OneLetterRepeated(upper)) {
        // "EE" goes on from the current row to the next one that begins with "E".
        const int current = currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
        row = FirstRowStartingWith(upper.left(1), current + 1);
    }
    if (!row || row == currentItem()) return;
    setCurrentItem(row);
    scrollToItem(row);
}

void UnitListView::SetFilter(const QString& text) {
    const QString wanted = text.trimmed();
    if (wanted == filter_) return;
    filter_ = wanted;
    FilterRows(0, topLevelItemCount() - 1);
    QTreeWidgetItem* current = currentItem();
    if (current && !current->isHidden()) scrollToItem(current);
}

void UnitListView::FilterRows(int first, int last) {
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        row->setHidden(!filter_.isEmpty() && !row->text(0).contains(filter_, Qt::CaseInsensitive));
    }
}

void UnitListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QTreeWidget::rowsInserted(parent, start, end);
    if (!parent.isValid() && !filter_.isEmpty()) FilterRows(start, end);
}

bool UnitListView::TextCut(QTreeWidgetItem* row) const {
    if (!row) return false;
    const QModelIndex index = indexFromItem(row, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return needed > columnWidth(0) || needed > viewport()->width() - option.rect.left();
}

bool UnitListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QTreeWidgetItem* row = itemAt(help->pos());
    if (TextCut(row)) {
        QToolTip::showText(help->globalPos(), row->text(0), viewport(), visualItemRect(row));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

}  // namespace qm
