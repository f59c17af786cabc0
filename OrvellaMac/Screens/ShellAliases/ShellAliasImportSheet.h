#pragma once

#include "UI/SheetDialog.h"

#include <functional>

class QPushButton;

// The sheet that tells the user which command-line tool commands import their aliases, each
// with a copy button, and offers the Settings window's This Computer pane. It runs nothing and
// checks nothing. Presented window-modal by the aliases screen, which owns it.
class ShellAliasImportSheet : public SheetDialog
{
    Q_OBJECT

public:
    // `setUpThisMac` opens the Settings window on This Computer; the sheet stays open.
    explicit ShellAliasImportSheet(std::function<void()> setUpThisMac, QWidget *parent = nullptr);

    QPushButton *setUpButton() const { return m_setUp; }
    QPushButton *doneButton() const { return m_done; }

private:
    QPushButton *m_setUp;
    QPushButton *m_done;
};
