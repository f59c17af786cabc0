/*
 * Binds the registry to an account, drops its cache on reset, and hashes store keys by name and
 * class.
 */
#include "MacStoreRegistry.h"

#include "Core/PropertyChange.h"

#include <QHashFunctions>

MacStoreRegistry::MacStoreRegistry(std::optional<qint64> accountId, QObject *parent)
    : QObject(parent), m_accountId(accountId)
{
}

void MacStoreRegistry::setAccountId(std::optional<qint64> accountId)
{
    assignProperty(this, m_accountId, accountId, &MacStoreRegistry::accountIdChanged);
}

void MacStoreRegistry::reset(std::optional<qint64> accountId)
{
    m_stores.clear();
    setAccountId(accountId);
    // The cache is empty before the generation grows, so a listener of generationChanged never
    // sees stores of the old account.
    ++m_generation;
    Q_EMIT generationChanged();
}

// Uses both fields compared by operator==, so one name can hold one store per class.
size_t qHash(const MacStoreRegistry::Key &key, size_t seed)
{
    return qHashMulti(seed, key.name, key.type.hash_code());
}

#include "moc_MacStoreRegistry.cpp"
