#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus and an unlocked gnome-keyring of the benchmark's own, holding the service
// double's demo session as the application stores it, so that a launch against the double starts
// signed in. Both end with this object.
class PrivateKeyring
{
public:
    PrivateKeyring() = default;
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring &) = delete;
    PrivateKeyring &operator=(const PrivateKeyring &) = delete;

    // The bus address, or empty (see problem()).
    QString start();
    QString problem() const { return m_problem; }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_problem;
};
