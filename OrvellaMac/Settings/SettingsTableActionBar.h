#pragma once

#include <QWidget>

class QToolButton;

// The plus and minus buttons under a table of a settings form, with room for a trailing
// control. The form connects addRequested and removeRequested; the minus button is enabled
// only while the form says something can be removed.
class SettingsTableActionBar : public QWidget
{
    Q_OBJECT

public:
    SettingsTableActionBar(const QString &addTitle, const QString &removeTitle, QWidget *trailing = nullptr,
                           QWidget *parent = nullptr);

    void setCanRemove(bool canRemove);
    QToolButton *addButton() const { return m_add; }
    QToolButton *removeButton() const { return m_remove; }

Q_SIGNALS:
    void addRequested();
    void removeRequested();

private:
    QToolButton *m_add;
    QToolButton *m_remove;
};
