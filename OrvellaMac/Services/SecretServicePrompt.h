#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// Listens to one Secret Service prompt's Completed signal while it lives, so that its answer
// can be awaited. Made by the Secret Service client before it asks the prompt to show. A
// service that leaves the bus before it answers (it crashed or was stopped) completes the
// prompt as dismissed: nothing would ever answer it.
class SecretServicePrompt : public QObject
{
    Q_OBJECT

public:
    // `owner` is the unique bus name that answered for the Secret Service: only its signal counts.
    SecretServicePrompt(const QDBusConnection &bus, const QString &owner, const QString &path);
    ~SecretServicePrompt() override;

    bool isListening() const { return m_listening; }
    const QString &path() const { return m_path; }
    // Completes the prompt as dismissed without its service's answer: nobody waits for it now.
    void abandon() { Q_EMIT completed(true, QDBusVariant()); }

Q_SIGNALS:
    void completed(bool dismissed, const QDBusVariant &result);

private Q_SLOTS:
    void receive(bool dismissed, const QDBusVariant &result);

private:
    QDBusConnection m_bus;
    QString m_owner;
    QString m_path;
    bool m_listening = false;
};
