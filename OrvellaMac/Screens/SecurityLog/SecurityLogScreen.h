#pragma once

#include <QWidget>

#include <memory>

class MacEnvironment;
class SecurityLogContent;
class SecurityLogStore;

// The main window's security log (the account's route "auditLog"): the screen over the store
// that the registry keeps under "securityLog", made with the registry's account. A new store
// (another account, a cleared cache) gets a new screen.
class SecurityLogScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SecurityLogScreen(MacEnvironment &environment, QString windowIdentifier = QStringLiteral("main"),
                               QWidget *parent = nullptr);
    ~SecurityLogScreen() override;

    SecurityLogContent *content() const { return m_content; }

private:
    void rebuild();

    MacEnvironment &m_environment;
    QString m_windowIdentifier;
    std::shared_ptr<SecurityLogStore> m_store;
    SecurityLogContent *m_content = nullptr;
};
