/*
 * Builds one tab per offered Settings pane and keeps the current tab and the router's pane in
 * step: a router change selects a tab, and a tab change sets the router. Tab texts are filled in
 * by retranslateUi on construction and on every language change. sizeHint reports only the current
 * pane plus the tab bar. updateGeometry follows every tab switch and retranslation, so the window
 * resizes to the selected pane.
 */
#include "SettingsRoot.h"

#include "AccountPane.h"
#include "GeneralPane.h"
#include "IntegrationsPane.h"
#include "NotificationsPane.h"
#include "PreferencesPane.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SignedInSettingsPane.h"
#include "ThisMacPane.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

SettingsRoot::SettingsRoot(SettingsContext &context, QWidget *parent)
    : QTabWidget(parent), m_context(context), m_router(context.environment.model().settingsRouter())
{
    setObjectName(QStringLiteral("settingsTabs"));
    setDocumentMode(true);
    // Tab i stands for offeredPanes().at(i) here, in makePane and in the currentChanged handler.
    // These index lookups rely on that list staying the same for the widget's life.
    const QList<SettingsPane> panes = SettingsPanes::offeredPanes();
    for (int i = 0; i < panes.size(); ++i) {
        QWidget *pane = makePane(i);
        // Tabs start with empty text. retranslateUi fills them in right after the loop.
        addTab(pane, SymbolIcon::icon(SettingsPanes::symbol(panes.at(i))), QString());
    }
    retranslateUi();
    // The router's pane is selected before currentChanged is connected. Neither this initial
    // selection nor the first addTab writes back to the router.
    showRouterPane();
    connect(&m_router, &SettingsRouter::paneChanged, this, &SettingsRoot::showRouterPane);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // An index of -1, which means no current tab, is not passed to at().
        if (index >= 0)
            m_router.setPane(SettingsPanes::offeredPanes().at(index));
        // The window fits the newly selected pane.
        updateGeometry();
    });
}

void SettingsRoot::retranslateUi()
{
    const QList<SettingsPane> panes = SettingsPanes::offeredPanes();
    for (int i = 0; i < panes.size(); ++i)
        setTabText(i, SettingsPanes::title(panes.at(i)));
    // Retitled tabs change the tab bar's width, which sizeHint includes.
    updateGeometry();
}

void SettingsRoot::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QWidget *SettingsRoot::makePane(int index)
{
    const SettingsPane pane = SettingsPanes::offeredPanes().at(index);
    // The pane's raw value becomes the widget's object name.
    const QString name = SettingsPanes::rawValue(pane);
    QWidget *widget = nullptr;
    switch (pane) {
    case SettingsPane::general:
        widget = new GeneralPane(m_context.environment, m_context.loginItems, this);
        break;
    case SettingsPane::account:
        widget = new AccountPane(m_context, this);
        break;
    case SettingsPane::preferences:
        widget = new PreferencesPane(m_context, this);
        break;
    case SettingsPane::notifications:
        widget = new NotificationsPane(m_context, {}, this);
        break;
    case SettingsPane::integrations:
        widget = new IntegrationsPane(m_context, {}, this);
        break;
    case SettingsPane::thisMac: {
        AppServices &services = m_context.environment.model().services();
        BrowserOpener &browser = services.browser();
        auto *pane = new ThisMacPane(m_context.environment.model().localSetup(), services.auth(), services.network(), this);
        // browser is captured by reference, so the services object must outlive this root for link
        // requests to be answered.
        connect(pane, &ThisMacPane::openLinkRequested, this, [&browser](const QUrl &url) { browser.open(url); });
        widget = pane;
        break;
    }
    case SettingsPane::advanced:
        // The advanced pane is an empty widget given the This Mac pane's fixed frame.
        widget = new QWidget(this);
        SettingsPaneSize::apply(widget, SettingsPaneSize::thisMacHeight);
        break;
    }
    widget->setObjectName(name);
    return widget;
}

QSize SettingsRoot::sizeHint() const
{
    const QWidget *pane = currentWidget();
    // Height is the pane's maximum height, which is its fixed height once apply has run. It is
    // bounded at 10000, so a pane without a fixed height never reports QWIDGETSIZE_MAX.
    const QSize paneSize = pane ? QSize(SettingsPaneSize::widthFor(pane), pane->maximumHeight()).boundedTo(QSize(10000, 10000)) : QSize();
    // Document mode draws no frame. Otherwise one default frame width is added on each side.
    const int frame = documentMode() ? 0 : 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QSize bar = tabBar()->sizeHint();
    // The bar sits above the pane, so the heights add and the width is the wider of the two. For
    // example, a 680 by 600 pane under a 500 by 30 bar gives 680 by 630.
    return {qMax(paneSize.width(), bar.width()) + frame, paneSize.height() + bar.height() + frame};
}

QSize SettingsRoot::minimumSizeHint() const
{
    // Returns the same size as sizeHint, so a layout cannot squeeze the window below the selected
    // pane.
    return sizeHint();
}

bool SettingsRoot::hasHeightForWidth() const
{
    // The tab widget would answer the tallest pane's height for any width; every pane has a
    // fixed size, so the selected one's size is all there is to ask.
    return false;
}

void SettingsRoot::showRouterPane()
{
    // A router pane that is not offered here gives -1 and leaves the current tab as it is.
    const int index = int(SettingsPanes::offeredPanes().indexOf(m_router.pane()));
    if (index >= 0)
        setCurrentIndex(index);
}

#include "moc_SettingsRoot.cpp"
