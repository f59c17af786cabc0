#include "ScreenFrame.h"

#include "ActivationRefreshModifier.h"
#include "CurrentResourceRefresh.h"
#include "FirstShowLoad.h"
#include "InspectorSplitView.h"
#include "Layouts.h"
#include "ListScreenContext.h"
#include "LoadStateView.h"
#include "RefreshCommandModifier.h"
#include "ScreenHeader.h"

#include <QLabel>
#include <QVBoxLayout>

ScreenFrame::ScreenFrame(QWidget *screen, const QString &name, const QString &title,
                                 const QString &screenName)
    : m_screen(screen), m_name(name), m_header(new ScreenHeader(title, screen))
{
    screen->setObjectName(screenName.isEmpty() ? name + QStringLiteral("Screen") : screenName);
    screen->setWindowTitle(title);
    m_header->subtitleLabel()->setObjectName(name + QStringLiteral("Subtitle"));
}

QLabel *ScreenFrame::subtitleLabel() const
{
    return m_header->subtitleLabel();
}

void ScreenFrame::bind(LoadableResourceBase *resource, const ListScreenContext &context, LeadingText leading)
{
    bindPage(resource, context);
    m_header->followRefreshStatus(resource, std::move(leading));
}

void ScreenFrame::bindPage(LoadableResourceBase *resource, const ListScreenContext &context)
{
    m_refresh = RefreshCommandModifier::attach(m_screen, resource);
    m_header->setRefresh(m_refresh);
    if (context.storage)
        m_activation = ActivationRefreshModifier::attach(m_screen, resource, *context.storage, context.resourceUsage);
    new FirstShowLoad(m_screen, resource);
}

void ScreenFrame::bindRefresh(Action refresh, const ListScreenContext &context)
{
    m_refresh = new RefreshCommandModifier(m_screen, refresh);
    m_header->setRefresh(m_refresh);
    if (context.storage)
        m_activation = new ActivationRefreshModifier(m_screen, *context.storage, context.resourceUsage, refresh);
}

void ScreenFrame::bindCurrent(Current current, const ListScreenContext &context, LeadingText leading,
                                  Action refresh)
{
    m_leading = std::move(leading);
    m_followsStatus = true;
    bindCurrentResource(std::move(current), context, std::move(refresh));
}

void ScreenFrame::bindCommand(Current current, const ListScreenContext &context, Action refresh)
{
    bindCurrentResource(std::move(current), context, std::move(refresh));
}

void ScreenFrame::bindCurrentResource(Current current, const ListScreenContext &context, Action refresh)
{
    m_currentResource = std::move(current);
    m_current = new CurrentResourceRefresh(m_screen, m_currentResource, std::move(refresh), context.storage,
                                           context.resourceUsage);
    m_refresh = m_current->command();
    m_activation = m_current->activation();
    m_header->setRefresh(m_refresh);
    rebind();
}

void ScreenFrame::rebind()
{
    m_current->rebind();
    if (!m_followsStatus)
        return;
    if (LoadableResourceBase *resource = m_currentResource())
        m_header->followRefreshStatus(resource, m_leading);
}

void ScreenFrame::loadOnShow(Action load)
{
    new FirstShowLoad(m_screen, std::move(load), FirstShowLoad::Shows::Every);
}

void ScreenFrame::loadOnFirstShow(Action load)
{
    new FirstShowLoad(m_screen, std::move(load));
}

void ScreenFrame::place(LoadStateView *loadState)
{
    m_loadState = loadState;
    placeBelowHeader(loadState);
}

void ScreenFrame::placeWithInspector(LoadStateView *loadState, std::optional<SceneStorage> scene)
{
    placeWithInspector(loadState, loadState, std::move(scene));
}

void ScreenFrame::placeWithInspector(QWidget *content, LoadStateView *loadState, std::optional<SceneStorage> scene,
                                         QWidget *filters)
{
    m_loadState = loadState;
    m_split = new InspectorSplitView(content, m_name + QStringLiteral(".inspector"), std::move(scene));
    m_split->column()->setObjectName(m_name + QStringLiteral("InspectorColumn"));
    m_header->setInspectorToggle(m_split->toggle());
    if (!filters) {
        placeBelowHeader(m_split);
        return;
    }
    QVBoxLayout *layout = Layouts::column(m_screen, 0);
    layout->addWidget(m_header);
    layout->addWidget(filters);
    layout->addWidget(m_split, 1);
}

void ScreenFrame::placePage(QWidget *body, LoadStateView *loadState)
{
    m_loadState = loadState;
    placeBelowHeader(body);
}

void ScreenFrame::addFooter(QWidget *footer)
{
    static_cast<QVBoxLayout *>(m_screen->layout())->addWidget(footer);
}

void ScreenFrame::hideTitle()
{
    m_header->titleLabel()->hide();
}

void ScreenFrame::setPrincipal(QWidget *control)
{
    // The header's row holds its titles, then its toolbar: the control takes the middle of what
    // the titles leave, with an equal stretch on either side.
    auto *row = static_cast<QBoxLayout *>(m_header->layout());
    row->setStretch(0, 0);
    row->insertStretch(1, 1);
    row->insertWidget(2, control, 0, Qt::AlignVCenter);
    row->insertStretch(3, 1);
}

void ScreenFrame::placeBelowHeader(QWidget *body)
{
    Layouts::headerOver(m_screen, m_header, body);
}
