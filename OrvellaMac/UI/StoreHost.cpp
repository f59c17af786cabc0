#include "StoreHost.h"

#include <QVBoxLayout>

StoreHostBase::StoreHostBase(MacStoreRegistry &registry, Build build, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_build(std::move(build)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_registry, &MacStoreRegistry::generationChanged, this, &StoreHostBase::rebuild);
    rebuild();
}

void StoreHostBase::rebuild()
{
    const bool replacing = m_content;
    if (m_content) {
        // The old content refers to its stores until it is gone.
        connect(m_content, &QObject::destroyed, this, [old = m_stores] { Q_UNUSED(old) });
        m_content->hide();
        m_content->deleteLater();
    }
    std::shared_ptr<void> stores;
    QWidget *content = m_build(stores);
    m_stores = std::move(stores);
    m_content = content;
    m_layout->addWidget(content);
    if (replacing)
        Q_EMIT contentReplaced();
}

#include "moc_StoreHost.cpp"
