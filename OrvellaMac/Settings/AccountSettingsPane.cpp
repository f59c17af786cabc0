/*
 * Fills an account Settings pane with one gate widget built from the app's auth and keychain
 * services, the pane height and the content builder. The gate's request for the main window goes
 * to the Settings navigator, and the pane's width then follows its content.
 */
#include "AccountSettingsPane.h"

#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SignedInSettingsPane.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"

#include "UI/Layouts.h"

#include <QVBoxLayout>

AccountSettingsPane::AccountSettingsPane(SettingsContext &context, int height, Content content, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = Layouts::column(this);
    AppServices &services = context.environment.model().services();
    m_gate = new SignedInSettingsPane(services.auth(), services.keychain(), height, std::move(content), this);
    connect(m_gate, &SignedInSettingsPane::showMainWindowRequested, this,
            [&context] { context.navigator().showMainWindow(); });
    layout->addWidget(m_gate);
    // As wide as the signed-in content asks: a pane of tables grows with them.
    SettingsPaneSize::applyGrowing(this, height);
}

#include "moc_AccountSettingsPane.cpp"
