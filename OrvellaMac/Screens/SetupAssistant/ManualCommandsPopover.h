#pragma once

#include <QFrame>
#include <QUrl>

// The manual set-up commands in a popup: each with a "Copy Command" button, and "Open Terminal".
// Runs nothing itself; the main window checks again when the application becomes active.
class ManualCommandsPopover : public QFrame
{
    Q_OBJECT

public:
    explicit ManualCommandsPopover(const QUrl &webBase, QWidget *parent = nullptr);
};
