#pragma once

#include "App/Navigation/MacNavigator.h"

#include "Stores/LocalSetup/LocalSetupService.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A notice in the sidebar when the local set-up needs attention (set-up skipped, the
// daemon stopped); a click opens Settings › This Computer. Shows nothing while nothing is wrong, but
// stays in place: whenever its window becomes active it asks for a fresh daemon status once the
// last one is `pingInterval` seconds old. Owned by the sidebar.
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

    SidebarStatusRow(LocalSetupService &localSetup, std::function<MacNavigator()> navigator,
                     double pingInterval = 60, QWidget *parent = nullptr);

    bool isShowingProblem() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void refreshColors();
    void elideTitle();
    // Puts the action beside the title where both fit on one line, else under the title.
    void fitTexts();
    void placeAction(bool underTitle);
    void refreshDaemonStatus();

    LocalSetupService &m_localSetup;
    std::function<MacNavigator()> m_navigator;
    double m_pingInterval;
    QPushButton *m_row;
    QLabel *m_dot;
    QLabel *m_title;
    QLabel *m_action;
    QString m_fullTitle;
    QVBoxLayout *m_layout;
    QGridLayout *m_body;
    bool m_actionUnderTitle = false;
};
