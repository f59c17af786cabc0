#pragma once

#include <QSet>
#include <QStringList>
#include "MenuToolButton.h"

class QMenu;

// A multi-select option menu: one toggle per option and, while anything is selected, "Clear".
// Its button reads "<title> (<count>)" with a tinted icon while options are selected.
class FilterMenu : public MenuToolButton
{
    Q_OBJECT

public:
    // `options` are the values, `labels` what is shown for each (same order).
    FilterMenu(const QString &title, const QString &systemImage, QStringList options, QStringList labels,
               QWidget *parent = nullptr);

    QSet<QString> selection() const { return m_selection; }
    void setSelection(const QSet<QString> &selection);
    QMenu *optionsMenu() const { return m_menu; }
    // The menu's items are built each time it opens (an item never rebuilds the menu it is in).
    void rebuildMenu();

Q_SIGNALS:
    void selectionChanged(const QSet<QString> &selection);

private:
    void updateButton();

    QString m_title;
    QString m_systemImage;
    QStringList m_options;
    QStringList m_labels;
    QSet<QString> m_selection;
    QMenu *m_menu;
};

// A day-range menu: "Last N Days" (or "Last Year" for 365) with a checkmark on the bound count.
class RangePicker : public MenuToolButton
{
    Q_OBJECT

public:
    RangePicker(QList<int> options, int days, QWidget *parent = nullptr);

    static QString title(int days);
    int days() const { return m_days; }
    void setDays(int days);
    QMenu *rangeMenu() const { return m_menu; }
    void rebuildMenu();

Q_SIGNALS:
    void daysChanged(int days);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QList<int> m_options;
    int m_days;
    QMenu *m_menu;
};
