#pragma once

#include <QTableView>
#include <QVariant>

#include <functional>

class QMenu;
class UserDefaults;

// A role function of a table's column or row that answers `role` only, with `value` of the item.
template<typename Item, typename Value>
std::function<QVariant(const Item &, int)> roleOnly(int role, Value value)
{
    return [role, value](const Item &item, int asked) { return asked == role ? QVariant(value(item)) : QVariant(); };
}

// The tables of the Settings panes: rows in the store's order, one selected row, no sorting, a
// height of 24 points a row for one to five rows plus 32 (more rows scroll; and the scroll bar
// while columns that keep their width are scrolled to sideways), and a row menu and
// the Delete key that each table states for a row's id. It owns its model, which answers
// IdRole with each row's id; the selection is kept by id across reloads of the model.
class SettingsTableView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int IdRole = Qt::UserRole + 1;

    static int heightForRows(int rows);

    explicit SettingsTableView(QAbstractItemModel *model, QWidget *parent = nullptr);

    // Keeps the columns' visibility, order and widths in the Settings window's storage under
    // `key`; `hiddenByDefault` start hidden in a fresh window, `alwaysShown` cannot be hidden.
    void bindColumns(UserDefaults &defaults, const QString &key, const QStringList &columnIds,
                     const QStringList &alwaysShown, const QStringList &hiddenByDefault = {});

    QVariant selectedId() const { return m_selectedId; }
    void setSelectedId(const QVariant &id);
    // The id of the row at a point of the viewport; invalid below the last row.
    QVariant idAt(const QPoint &position) const;
    int rowOfId(const QVariant &id) const;

    // Whether the table grows past the height of its rows into the room its pane leaves (the
    // rows' height stays its least); off by default.
    void setFillsHeight(bool fills);

    // The width at which every shown column holds its title and its widest row whole.
    int wholeWidth() const;

    // The storage key of the Settings window's tables.
    static QString windowKey(const QString &key);

Q_SIGNALS:
    void selectedIdChanged();
    void rowActivated(const QVariant &id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The menu of the row with `id`, shown where the user asked for it; none by default and for
    // an id that names no row.
    virtual QMenu *rowMenu(const QVariant &id);
    // The Delete key on the selected row with `id`; nothing by default.
    virtual void deleteRow(const QVariant &id);

private:
    void fitToRows();
    void syncSelectionFromView();
    void syncSelectionToView();

    QVariant m_selectedId;
    bool m_syncing = false;
    bool m_fillsHeight = false;
};
