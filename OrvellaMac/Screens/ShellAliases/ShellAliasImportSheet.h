#pragma once

#include "UI/SheetDialog.h"

class QPushButton;

// The sheet that tells the user which command-line tool commands import their aliases, each
// with a copy button, and offers the Settings window's This Computer pane, which it asks for
// through its signal. It runs nothing and checks nothing. Presented window-modal by the aliases screen, which owns it.
class ShellAliasImportSheet : public SheetDialog
{
    Q_OBJECT

public:
    explicit ShellAliasImportSheet(QWidget *parent = nullptr);

    QPushButton *setUpButton() const { return m_setUp; }
    QPushButton *doneButton() const { return m_done; }

Q_SIGNALS:
    // The Settings window on This Computer; the sheet stays open.
    void setUpThisMacRequested();

private:
    QPushButton *m_setUp;
    QPushButton *m_done;
};
