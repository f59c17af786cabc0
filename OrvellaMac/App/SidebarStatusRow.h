#pragma once

#include "MacNavigator.h"

#include "Services/LocalSetupService.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A one-line notice in the sidebar when the local set-up needs attention (set-up skipped, the
// daemon stopped); a click opens Settings › This Mac. Shows nothing while nothing is wrong.
// Owned by the sidebar.
class SidebarStatusRow : public QWidget
{
    Q_OBJECT

public:
    struct Presentation
    {
        QColor lightDot;
        QColor darkDot;
        QString title;
        QString actionText;
    };
    static Presentation presentation(LocalSetupService::Problem problem);

    SidebarStatusRow(LocalSetupService &localSetup, std::function<MacNavigator()> navigator, QWidget *parent = nullptr);

private:
    void refresh();

    LocalSetupService &m_localSetup;
    std::function<MacNavigator()> m_navigator;
    QPushButton *m_row;
    QLabel *m_dot;
    QLabel *m_title;
    QLabel *m_action;
};
