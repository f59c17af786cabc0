#include "StoreHost.h"

#include "LanguageFollower.h"
#include "ViewStateTransplant.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

StoreHostBase::StoreHostBase(MacStoreRegistry &registry, Build build, QWidget *parent)
    : QWidget(parent), m_registry(registry), m_build(std::move(build)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_registry, &MacStoreRegistry::generationChanged, this, &StoreHostBase::rebuild);
    // The change may come from a control of this very content, still in its handler.
    new LanguageFollower(this, [this] {
        if (isVisible())
            retranslate();
        else
            m_languageStale = true;
    });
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

void StoreHostBase::showEvent(QShowEvent *event)
{
    if (m_languageStale)
        retranslate();
    QWidget::showEvent(event);
}

void StoreHostBase::retranslateAfterSheet()
{
    // After the sheet's own handlers, which may still use the content.
    QMetaObject::invokeMethod(this, [this] {
        if (m_languageStale && isVisible())
            retranslate();
    }, Qt::QueuedConnection);
}

void StoreHostBase::retranslate()
{
    // A sheet of the content stays open, in the new language, and the content beneath it is
    // built again once the sheet has closed.
    const QList<QDialog *> dialogs = m_content ? m_content->findChildren<QDialog *>() : QList<QDialog *>();
    for (QDialog *dialog : dialogs) {
        if (!dialog->isVisible())
            continue;
        m_languageStale = true;
        connect(dialog, &QDialog::finished, this, &StoreHostBase::retranslateAfterSheet, Qt::UniqueConnection);
        return;
    }
    m_languageStale = false;
    const ViewStateTransplant state = ViewStateTransplant::capture(m_content);
    rebuild();
    state.applyTo(m_content);
}

#include "moc_StoreHost.cpp"
