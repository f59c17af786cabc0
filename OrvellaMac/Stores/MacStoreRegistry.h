#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <typeindex>

// The per-account cache of feature stores: one store per key name and store class, kept until
// the account changes (or the cache is cleared), so that switching screens never reloads data
// that is already there. The application model owns the main windows' registry; each session
// window owns one of its own.
class MacStoreRegistry : public QObject
{
    Q_OBJECT

public:
    struct Key
    {
        QString name;
        std::type_index type;
        bool operator==(const Key &) const = default;
    };

    explicit MacStoreRegistry(std::optional<qint64> accountId = std::nullopt, QObject *parent = nullptr);

    std::optional<qint64> accountId() const { return m_accountId; }
    void setAccountId(std::optional<qint64> accountId);
    qint64 generation() const { return m_generation; }
    qsizetype storeCount() const { return m_stores.size(); }

    // The cached store of class S under `name`, or a new one from `make`, which runs only
    // then. Callers keep the returned pointer while they show the store.
    template<typename S, typename Make>
        requires std::convertible_to<std::invoke_result_t<Make>, S *>
    std::shared_ptr<S> store(const QString &name, Make &&make)
    {
        const Key key{name, std::type_index(typeid(S))};
        if (const auto it = m_stores.constFind(key); it != m_stores.constEnd())
            return std::static_pointer_cast<S>(*it);
        std::shared_ptr<S> created = owning(static_cast<S *>(make()));
        m_stores.insert(key, created);
        return created;
    }

    // Drops every store and moves to the account; a new generation begins.
    void reset(std::optional<qint64> accountId);

Q_SIGNALS:
    void accountIdChanged();
    void generationChanged();

private:
    template<typename S>
    static std::shared_ptr<S> owning(S *store)
    {
        if constexpr (std::derived_from<S, QObject>) {
            // A store may be dropped from inside one of its own signals.
            // shared_ptr hands its deleter the pointer it was given, null included.
            return std::shared_ptr<S>(store, [](S *s) {
                if (s)
                    s->deleteLater();
            });
        } else {
            return std::shared_ptr<S>(store);
        }
    }

    std::optional<qint64> m_accountId;
    qint64 m_generation = 0;
    QHash<Key, std::shared_ptr<void>> m_stores;
};

size_t qHash(const MacStoreRegistry::Key &key, size_t seed = 0);
