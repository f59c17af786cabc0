/*
 * Wraps one QSettings store with typed readers and change-aware writers. Each reader falls back to
 * the caller's default when the key is absent or its value cannot be read as the wanted type.
 * setValue compares against what is already stored, so writing an equal value emits no
 * valueChanged. remove emits valueChanged only when the key existed. Listeners therefore see
 * valueChanged only for a real change.
 */
#include "UserDefaults.h"

#include <QSettings>

namespace {

// Decides whether writing `value` would leave the key as it is, so setValue can skip both the
// write and the signal.
bool sameValue(const QVariant &stored, const QVariant &value)
{
    if (!stored.isValid() || !value.isValid())
        return stored.isValid() == value.isValid();
    if (stored.metaType() == value.metaType())
        return stored == value;
    // INI files give back text; compare in the new value's type.
    QVariant converted = stored;
    // For example, an INI file that stored 5 gives back the text "5", which converts to the int 5
    // and matches. Text that fails to convert counts as a change.
    return converted.convert(value.metaType()) && converted == value;
}

} // namespace

UserDefaults::UserDefaults(QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(QStringLiteral("Orvella"), QStringLiteral("Orvella")))
{
}

UserDefaults::UserDefaults(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

bool UserDefaults::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant UserDefaults::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool UserDefaults::boolValue(const QString &key, bool defaultValue) const
{
    const QVariant stored = m_settings->value(key);
    if (!stored.isValid())
        return defaultValue;
    // Text, as an INI file gives back: only exactly "true" or "false" count. Anything else, such
    // as "yes" or "1", gives the default.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
        return defaultValue;
    }
    return stored.canConvert<bool>() ? stored.toBool() : defaultValue;
}

QString UserDefaults::stringValue(const QString &key, const QString &defaultValue) const
{
    const QVariant stored = m_settings->value(key);
    return stored.isValid() ? stored.toString() : defaultValue;
}

qint64 UserDefaults::integerValue(const QString &key, qint64 defaultValue) const
{
    bool ok = false;
    // A missing key gives an invalid variant, so the conversion fails and the default is returned,
    // as it is for any non-numeric text.
    const qint64 stored = m_settings->value(key).toLongLong(&ok);
    return ok ? stored : defaultValue;
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    if (m_settings->contains(key) && sameValue(m_settings->value(key), value))
        return;
    m_settings->setValue(key, value);
    Q_EMIT valueChanged(key);
}

void UserDefaults::remove(const QString &key)
{
    // Removing an absent key changes nothing, so it emits nothing.
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    Q_EMIT valueChanged(key);
}

#include "moc_UserDefaults.cpp"
