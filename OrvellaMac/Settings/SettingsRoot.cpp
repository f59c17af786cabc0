#include "SettingsRoot.h"

#include "App/Navigation/SettingsRouter.h"

SettingsRoot::SettingsRoot(SettingsRouter &router, QWidget *parent) : QTabWidget(parent), m_router(router)
{
    setObjectName(QStringLiteral("settingsTabs"));
    for (SettingsPane pane : SettingsPanes::offeredPanes()) {
        auto *page = new QWidget(this);
        page->setObjectName(SettingsPanes::rawValue(pane));
        addTab(page, SettingsPanes::title(pane));
    }
    showRouterPane();
    connect(&m_router, &SettingsRouter::paneChanged, this, &SettingsRoot::showRouterPane);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            m_router.setPane(SettingsPanes::offeredPanes().at(index));
    });
}

void SettingsRoot::showRouterPane()
{
    const int index = int(SettingsPanes::offeredPanes().indexOf(m_router.pane()));
    if (index >= 0)
        setCurrentIndex(index);
}
