#pragma once

#include "Stores/MacStoreRegistry.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

// Shows a screen or pane for the store under a key of a registry: the store is looked up (or
// made) when the host is built and again after every reset of the registry, and the content is
// rebuilt for the new store, so no view state of a dropped store survives. Every screen and
// Settings pane that shows a registry store is built inside one.
class StoreHostBase : public QWidget
{
    Q_OBJECT

public:
    QWidget *content() const { return m_content; }

protected:
    StoreHostBase(MacStoreRegistry &registry, QWidget *parent);
    // Looks the store up and builds its content, keeping the store alive while it is shown.
    virtual QWidget *build(std::shared_ptr<void> &keepAlive) = 0;
    void rebuild();

private:
    MacStoreRegistry &m_registry;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
    std::shared_ptr<void> m_store;
};

template<typename S>
class StoreHost : public StoreHostBase
{
public:
    using Make = std::function<S *()>;
    using Content = std::function<QWidget *(S &store)>;

    StoreHost(MacStoreRegistry &registry, QString key, Make make, Content content, QWidget *parent = nullptr)
        : StoreHostBase(registry, parent), m_registry(registry), m_key(std::move(key)), m_make(std::move(make)),
          m_contentFactory(std::move(content))
    {
        rebuild();
    }

protected:
    QWidget *build(std::shared_ptr<void> &keepAlive) override
    {
        std::shared_ptr<S> store = m_registry.template store<S>(m_key, m_make);
        keepAlive = store;
        return m_contentFactory(*store);
    }

private:
    MacStoreRegistry &m_registry;
    QString m_key;
    Make m_make;
    Content m_contentFactory;
};
