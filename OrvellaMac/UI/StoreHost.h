#pragma once

#include "Stores/MacStoreRegistry.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

// Shows a screen or pane for stores of a registry: the stores are looked up (or made) when the
// host is built and again after every reset of the registry, and the content is rebuilt for the
// new stores, so no view state of a dropped store survives. Every screen and Settings pane that
// shows registry stores is built inside one; StoreHost<S> is the common case of one store.
// When the interface language changes the content is built again for the same stores, with
// what the user had selected, scrolled, typed and chosen carried over, so every text the content
// translates while it is built follows the language (a hidden host does so when it next shows).
class StoreHostBase : public QWidget
{
    Q_OBJECT

public:
    // Looks the stores up, hands them to `keepAlive` (they live while the content shows them)
    // and builds the content.
    using Build = std::function<QWidget *(std::shared_ptr<void> &keepAlive)>;

    StoreHostBase(MacStoreRegistry &registry, Build build, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

Q_SIGNALS:
    // A new content was built for new stores or a new language (not for the first one, made
    // while constructing).
    void contentReplaced();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void retranslate();
    void retranslateAfterSheet();

    MacStoreRegistry &m_registry;
    Build m_build;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
    std::shared_ptr<void> m_stores;
    bool m_languageStale = false;
};

template<typename S>
class StoreHost : public StoreHostBase
{
public:
    using Make = std::function<S *()>;
    using Content = std::function<QWidget *(S &store)>;
    // For a content that shares the store, so that work it started may outlive it.
    using SharedContent = std::function<QWidget *(std::shared_ptr<S> store)>;

    StoreHost(MacStoreRegistry &registry, QString key, Make make, Content content, QWidget *parent = nullptr)
        : StoreHost(registry, std::move(key), std::move(make), shared(std::move(content)), parent)
    {
    }

    StoreHost(MacStoreRegistry &registry, QString key, Make make, SharedContent content, QWidget *parent = nullptr)
        : StoreHostBase(registry, builder(registry, std::move(key), std::move(make), std::move(content)), parent)
    {
    }

    // The store under its own registry key.
    StoreHost(MacStoreRegistry &registry, Make make, Content content, QWidget *parent = nullptr)
        : StoreHost(registry, QString::fromLatin1(S::registryKey), std::move(make), std::move(content), parent)
    {
    }

    StoreHost(MacStoreRegistry &registry, Make make, SharedContent content, QWidget *parent = nullptr)
        : StoreHost(registry, QString::fromLatin1(S::registryKey), std::move(make), std::move(content), parent)
    {
    }

private:
    static SharedContent shared(Content content)
    {
        return [content = std::move(content)](std::shared_ptr<S> store) { return content(*store); };
    }

    static Build builder(MacStoreRegistry &registry, QString key, Make make, SharedContent content)
    {
        return [&registry, key = std::move(key), make = std::move(make),
                content = std::move(content)](std::shared_ptr<void> &keepAlive) {
            std::shared_ptr<S> store = registry.template store<S>(key, make);
            keepAlive = store;
            return content(std::move(store));
        };
    }
};
