#pragma once

#include "Stores/ShellAliases/ShellAliasListItem.h"

#include <QWidget>

class CopyButton;
class QPushButton;

// The inspector column of one alias: what it expands to, its description, where and when it
// was reported, "Copy Definition" and, for an active alias, "Disable Alias…" (which asks the
// screen; the screen confirms). Made by the aliases screen for the single selected alias.
class ShellAliasInspector : public QWidget
{
    Q_OBJECT

public:
    ShellAliasInspector(const ShellAliasListItem &row, bool isDisabling, QWidget *parent = nullptr);

    const ShellAliasListItem &row() const { return m_row; }
    CopyButton *copyDefinitionButton() const { return m_copyDefinition; }
    // Null for an inactive alias.
    QPushButton *disableButton() const { return m_disable; }

Q_SIGNALS:
    // "Disable Alias…": the screen confirms, then disables this row's alias.
    void disableRequested();

private:
    QWidget *buildHeader();
    QWidget *buildDetails();

    ShellAliasListItem m_row;
    CopyButton *m_copyDefinition;
    QPushButton *m_disable = nullptr;
};
