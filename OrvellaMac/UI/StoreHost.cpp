#include "StoreHost.h"

#include <QVBoxLayout>

StoreHostBase::StoreHostBase(MacStoreRegistry &registry, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_registry, &MacStoreRegistry::generationChanged, this, &StoreHostBase::rebuild);
}

void StoreHostBase::rebuild()
{
    if (m_content)
        m_content->deleteLater();
    std::shared_ptr<void> store;
    QWidget *content = build(store);
    m_store = std::move(store);
    m_content = content;
    m_layout->addWidget(content);
}

#include "moc_StoreHost.cpp"
