#include "ScreenHeader.h"

#include "FocusChain.h"
#include "FocusedValues.h"
#include "InspectorToggle.h"
#include "Layouts.h"
#include "RefreshCommandModifier.h"
#include "RefreshStatus.h"
#include "ShareMenu.h"
#include "ToolbarOverflow.h"
#include "Stores/LoadableResourceBase.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

ScreenHeader::ScreenHeader(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this))
    , m_subtitle(new QLabel(this))
    , m_toolbar(new QToolBar(this))
{
    setObjectName(QStringLiteral("screenHeader"));
    m_title->setObjectName(QStringLiteral("screenTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_subtitle->setObjectName(QStringLiteral("screenSubtitle"));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setForegroundRole(QPalette::PlaceholderText);
    m_subtitle->hide();
    m_toolbar->setObjectName(QStringLiteral("screenToolbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    new ToolbarOverflow(m_toolbar);
    // Invisible places that keep the standard items in their order whenever they are set.
    m_ownItemsEnd = m_toolbar->addSeparator();
    m_ownItemsEnd->setVisible(false);
    m_shareSlot = m_toolbar->addSeparator();
    m_shareSlot->setVisible(false);
    m_refreshSlot = m_toolbar->addSeparator();
    m_refreshSlot->setVisible(false);

    m_titles = new QVBoxLayout;
    m_titles->setSpacing(0);
    m_titles->addWidget(m_title);
    m_titles->addWidget(m_subtitle);
    m_row = Layouts::row(this, -1, QMargins(20, 12, 20, 4));
    m_row->addLayout(m_titles, 1);
    m_row->addWidget(m_toolbar, 0, Qt::AlignRight | Qt::AlignVCenter);
}

QString ScreenHeader::title() const
{
    return m_title->text();
}

void ScreenHeader::setTitle(const QString &title)
{
    if (m_title->text() == title)
        return;
    m_title->setText(title);
    if (isVisible())
        publishTitle();
}

void ScreenHeader::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void ScreenHeader::followRefreshStatus(LoadableResourceBase *resource, LeadingText leading)
{
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = resource;
    m_leading = std::move(leading);
    connect(resource, &LoadableResourceBase::isRefreshingChanged, this, &ScreenHeader::syncRefreshStatus);
    connect(resource, &LoadableResourceBase::lastUpdatedChanged, this, &ScreenHeader::syncRefreshStatus);
    connect(resource, &LoadableResourceBase::stateChanged, this, &ScreenHeader::syncRefreshStatus);
    syncRefreshStatus();
}

void ScreenHeader::syncRefreshStatus()
{
    if (!m_followed)
        return;
    const std::optional<QString> leading = m_leading ? m_leading() : std::nullopt;
    setSubtitle(RefreshStatus::subtitle(leading, m_followed->lastUpdated(), m_followed->isRefreshing()));
}

void ScreenHeader::addToolWidget(QWidget *widget)
{
    // Squeezed below its width an item would cut its label, and the bar would show a "››" with
    // nothing in it: an item that does not grow leaves the bar whole instead.
    QSizePolicy policy = widget->sizePolicy();
    if (!(policy.horizontalPolicy() & QSizePolicy::ExpandFlag)) {
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
        widget->setSizePolicy(policy);
    }
    m_toolbar->insertWidget(m_ownItemsEnd, widget);
}

void ScreenHeader::addToolAction(QAction *action)
{
    m_toolbar->insertAction(m_ownItemsEnd, action);
}

void ScreenHeader::setShareMenu(ShareMenu *menu)
{
    m_toolbar->insertWidget(m_shareSlot, menu);
}

void ScreenHeader::setRefresh(RefreshCommandModifier *refresh)
{
    m_toolbar->insertAction(m_refreshSlot, refresh->action());
}

void ScreenHeader::setInspectorToggle(InspectorToggle *toggle)
{
    m_toolbar->addAction(toggle);
}

void ScreenHeader::setPrincipal(QWidget *control)
{
    Q_ASSERT_X(!m_principal, "ScreenHeader::setPrincipal", "a header has one principal control");
    m_principal = control;
    // The control takes the middle of what the titles leave, with an equal stretch on either
    // side: the titles give up their stretch to them.
    m_row->setStretchFactor(m_titles, 0);
    const int afterTitles = m_row->indexOf(m_titles) + 1;
    m_row->insertStretch(afterTitles, 1);
    m_row->insertWidget(afterTitles + 1, control, 0, Qt::AlignVCenter);
    m_row->insertStretch(afterTitles + 2, 1);
}

void ScreenHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The title is the screen's to set again; the refresh status line is worded here.
    if (event->type() == QEvent::LanguageChange)
        syncRefreshStatus();
}

void ScreenHeader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    publishTitle();
    // Tab goes through the header before the screen below it: a screen adds its toolbar's items
    // and its principal control once its content exists, which puts them after it in the chain.
    if (QWidget *screen = parentWidget())
        FocusChain::placeBefore(this, nullptr, screen);
}

void ScreenHeader::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window keeps its title.
    if (event->spontaneous())
        return;
    FocusedValues::of(this)->withdrawScreenTitle(this);
}

void ScreenHeader::publishTitle()
{
    FocusedValues::of(this)->publishScreenTitle(this, m_title->text());
}

#include "moc_ScreenHeader.cpp"
