/*
 * Builds the shared list-screen frame onto an existing screen widget. The constructor names the
 * screen and makes its header. bind wires Refresh, the activation refresh and the first load to a
 * resource. place or placeWithInspector lays the header over the body. Each placing call installs
 * a new layout on the screen, and a widget takes a layout only once.
 */
#include "ListScreenFrame.h"

#include "ActivationRefreshModifier.h"
#include "FirstShowLoad.h"
#include "InspectorSplitView.h"
#include "Layouts.h"
#include "ListScreenContext.h"
#include "LoadStateView.h"
#include "RefreshCommandModifier.h"
#include "ScreenHeader.h"

#include <QLabel>
#include <QVBoxLayout>

ListScreenFrame::ListScreenFrame(QWidget *screen, const QString &name, const QString &title)
    : m_screen(screen), m_name(name), m_header(new ScreenHeader(title, screen))
{
    screen->setObjectName(name + QStringLiteral("Screen"));
    screen->setWindowTitle(title);
    m_header->subtitleLabel()->setObjectName(name + QStringLiteral("Subtitle"));
}

QLabel *ListScreenFrame::subtitleLabel() const
{
    return m_header->subtitleLabel();
}

void ListScreenFrame::bind(LoadableResourceBase *resource, const ListScreenContext &context, LeadingText leading)
{
    m_header->setRefresh(RefreshCommandModifier::attach(m_screen, resource));
    m_header->followRefreshStatus(resource, std::move(leading));
    // Without defaults in the context there is no activation refresh; Refresh and the first load
    // are still attached.
    if (context.storage)
        ActivationRefreshModifier::attach(m_screen, resource, *context.storage, context.resourceUsage);
    new FirstShowLoad(m_screen, resource);
}

void ListScreenFrame::place(LoadStateView *loadState)
{
    m_loadState = loadState;
    placeBelowHeader(loadState);
}

void ListScreenFrame::placeWithInspector(LoadStateView *loadState, std::optional<SceneStorage> scene)
{
    m_loadState = loadState;
    // The key is "<name>.inspector", so each screen keeps its split state apart in the window's
    // scene.
    m_split = new InspectorSplitView(loadState, m_name + QStringLiteral(".inspector"), std::move(scene));
    m_split->column()->setObjectName(m_name + QStringLiteral("InspectorColumn"));
    m_header->setInspectorToggle(m_split->toggle());
    placeBelowHeader(m_split);
}

void ListScreenFrame::placeBelowHeader(QWidget *body)
{
    Layouts::headerOver(m_screen, m_header, body);
}
