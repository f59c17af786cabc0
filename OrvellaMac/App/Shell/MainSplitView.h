#pragma once

#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacSheet.h"
#include "App/Model/SceneStorage.h"
#include "UI/SidebarControl.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DetailHost;
class MacEnvironment;

class QSplitter;
class SidebarView;

// The ready main window: the sidebar column beside the detail column, and the one place that
// presents the router's sheet. A new split view always starts with both columns shown; the
// router outlives it, so a sheet asked for earlier appears as soon as it is built.
class MainSplitView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int sidebarMinimumWidth = 200;
    static constexpr int sidebarIdealWidth = 224;
    static constexpr int sidebarMaximumWidth = 280;

    MainSplitView(MacEnvironment &environment, SceneStorage storage, std::function<MacNavigator()> navigator,
                  QWidget *parent = nullptr);
    ~MainSplitView() override;

    QDialog *presentedSheet() const { return m_sheetDialog; }
    bool isSidebarShown() const;
    void setSidebarShown(bool shown);
    // The View menu's hold on the sidebar of `window`'s split view, which exists only while the
    // window is ready.
    static SidebarControl sidebarControlOf(QWidget *window);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncSheet();
    int sidebarFittingWidth() const;
    void fitSidebar();

    MacEnvironment &m_environment;
    std::function<MacNavigator()> m_navigator;
    QSplitter *m_splitter;
    SidebarView *m_sidebar;
    DetailHost *m_detail;
    QPointer<QDialog> m_sheetDialog;
    std::optional<MacSheet> m_shownSheet;
    // The sidebar's width when it was last open, which showing it again restores.
    int m_sidebarWidth = sidebarIdealWidth;
};
