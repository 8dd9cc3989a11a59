// The editor's unit list: one column of display items ("ID-名称"). Typing finds the unit whose
// ID is exactly what was typed before any longer ID that begins with it, and hovering an item
// the column cuts shows its whole text. A filter shows only the rows that hold a text.
#pragma once

#include <QElapsedTimer>
#include <QTreeWidget>

namespace qm {

class UnitListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit UnitListView(QWidget* parent = nullptr);

    // Keys typed within the application's keyboard input interval add up to one text. The row
    // whose ID equals it (ASCII letters in any case) becomes current; failing that, the first
    // row whose text begins with it; one letter typed again goes on to the next such row.
    void keyboardSearch(const QString& search) override;

    // The row whose item ID equals id regardless of ASCII letter case, or nullptr; hidden rows
    // count.
    QTreeWidgetItem* RowOfId(const QString& id) const;

    // Shows only the rows whose text (ID and name) holds the text, in any letter case, blanks
    // around it ignored; an empty text shows every row. Rows added later are filtered as they
    // come. Hiding rows never changes the current row, so no unit is left or loaded; the current
    // row is scrolled to when it shows.
    void SetFilter(const QString& text);

    // True when the column is too narrow for the row's whole text.
    bool TextCut(QTreeWidgetItem* row) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    QTreeWidgetItem* FirstRowStartingWith(const QString& upperText, int from) const;
    void FilterRows(int first, int last);

    QString filter_;
    QString typed_;
    QElapsedTimer lastKey_;
};

}  // namespace qm
