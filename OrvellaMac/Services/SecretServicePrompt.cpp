#include "SecretServicePrompt.h"

#include <QDBusServiceWatcher>

namespace {

constexpr char kPromptSignalInterface[] = "org.freedesktop.Secret.Prompt";
constexpr char kCompletedSignal[] = "Completed";

} // namespace

SecretServicePrompt::SecretServicePrompt(const QDBusConnection &bus, const QString &owner, const QString &path)
    : m_bus(bus)
    , m_owner(owner)
    , m_path(path)
{
    // A unique name is never taken again: once it is gone, so is the prompt.
    auto *ownerWatcher = new QDBusServiceWatcher(owner, bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(ownerWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { Q_EMIT completed(true, QDBusVariant()); });
    // A unique name needs no owner look-up, which would be a blocking call.
    m_listening = m_bus.connect(m_owner, m_path, QLatin1String(kPromptSignalInterface), QLatin1String(kCompletedSignal),
                                QStringLiteral("bv"), this, SLOT(receive(bool, QDBusVariant)));
}

SecretServicePrompt::~SecretServicePrompt()
{
    if (m_listening)
        m_bus.disconnect(m_owner, m_path, QLatin1String(kPromptSignalInterface), QLatin1String(kCompletedSignal),
                         QStringLiteral("bv"), this, SLOT(receive(bool, QDBusVariant)));
}

void SecretServicePrompt::receive(bool dismissed, const QDBusVariant &result)
{
    Q_EMIT completed(dismissed, result);
}
