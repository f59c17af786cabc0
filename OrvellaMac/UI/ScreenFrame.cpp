/*
 * Assembles a screen's shared frame. The constructor names the screen and creates its header. bind
 * wires the refresh command, the activation refresh, the subtitle and the initial load to a
 * ScreenSource. place lays out the body, with or without an inspector, below the header. Calls run
 * in order: bind once, place once, then addFilterRow and addFooter, which rely on the layout that
 * place made. When the source's watch reports a new resource, the same follow step re-runs, so
 * refresh and subtitle track it.
 */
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

#include "Stores/LoadableResourceBase.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ScreenFrame::ScreenFrame(QWidget *screen, const ListScreenContext &context, const QString &name,
                         const QString &title, const QString &screenName)
    : m_screen(screen)
    , m_name(name)
    , m_defaults(context.storage)
    , m_resourceUsage(context.resourceUsage)
    , m_scene(context.scene)
    , m_header(new ScreenHeader(title, screen))
{
    // With no screenName given, the object name is derived from name, for example "Teams" gives
    // "TeamsScreen".
    screen->setObjectName(screenName.isEmpty() ? name + QStringLiteral("Screen") : screenName);
    screen->setWindowTitle(title);
    m_header->subtitleLabel()->setObjectName(name + QStringLiteral("Subtitle"));
}

QLabel *ScreenFrame::subtitleLabel() const
{
    return m_header->subtitleLabel();
}

namespace {

// The current resource's loadIfNeeded(), nothing while there is none.
std::function<QCoro::Task<>()> loadCurrentIfNeeded(ScreenSource::Current current)
{
    return [current = std::move(current)]() -> QCoro::Task<> {
        // The resource is looked up on each run, so the load reaches whichever resource is current
        // at that time.
        QPointer<LoadableResourceBase> resource = current();
        if (resource)
            co_await resource->loadIfNeeded();
    };
}

FirstShowLoad::Shows showsFor(ScreenFrame::Options::Load load)
{
    // FirstShow maps to loading on the first show only; any other value that reaches here maps to
    // every show.
    return load == ScreenFrame::Options::Load::FirstShow ? FirstShowLoad::Shows::First : FirstShowLoad::Shows::Every;
}

} // namespace

void ScreenFrame::bind(ScreenSource source, Options options)
{
    // m_refresh is set further down, so a second bind trips this assertion.
    Q_ASSERT_X(!m_refresh, "ScreenFrame::bind", "a screen binds its frame once");
    Q_ASSERT_X(source.hasResource() || options.refresh, "ScreenFrame::bind",
               "a source without a resource needs the screen's refresh");
    Q_ASSERT_X(source.hasResource() || options.subtitle == Options::Subtitle::Screen, "ScreenFrame::bind",
               "only a resource has a refresh status");
    Q_ASSERT_X(source.hasResource() || options.load == Options::Load::None || options.loadAction,
               "ScreenFrame::bind", "a source without a resource needs the screen's load");
    // Without a resource, current always returns null, and the refresh helpers see no resource.
    const ScreenSource::Current current =
        source.hasResource() ? source.currentFunction() : [] { return static_cast<LoadableResourceBase *>(nullptr); };
    // The storage is handed on only when the options ask for activation refresh, and null is
    // passed otherwise.
    UserDefaults *defaults = options.refreshesOnActivation ? m_defaults : nullptr;
    m_current = new CurrentResourceRefresh(m_screen, current, std::move(options.refresh), defaults, m_resourceUsage);
    m_refresh = m_current->command();
    m_activation = m_current->activation();
    m_header->setRefresh(m_refresh);

    // What follows the resource lives in the screen's children, not in this frame, which the
    // screen destroys before its children.
    const bool followsStatus = options.subtitle == Options::Subtitle::RefreshStatus;
    // Rebinds the refresh to the current resource and, for a RefreshStatus subtitle, points the
    // header at that resource's status.
    auto follow = [refresh = m_current, header = m_header, current, followsStatus,
                   leading = std::move(options.leading)] {
        refresh->rebind();
        if (!followsStatus)
            return;
        if (LoadableResourceBase *resource = current())
            header->followRefreshStatus(resource, leading);
    };
    follow();
    // The watch is optional; when the source has one, it is given follow to call each time the
    // current resource changes.
    if (source.watch())
        source.watch()(m_current, std::move(follow));

    if (options.load == Options::Load::None)
        return;
    // The screen's own load action is preferred; otherwise the current resource's loadIfNeeded is
    // used.
    Action load = options.loadAction ? std::move(options.loadAction) : loadCurrentIfNeeded(current);
    new FirstShowLoad(m_screen, std::move(load), showsFor(options.load));
}

void ScreenFrame::place(QWidget *body, LoadStateView *loadState, Inspector inspector)
{
    Q_ASSERT_X(!m_screen->layout(), "ScreenFrame::place", "a screen places its body once");
    m_loadState = loadState;
    // Without an inspector, the body goes directly below the header.
    if (inspector == Inspector::None) {
        placeBelowHeader(body);
        return;
    }
    m_split = new InspectorSplitView(body, m_name + QStringLiteral(".inspector"), m_scene);
    m_split->column()->setObjectName(m_name + QStringLiteral("InspectorColumn"));
    // The header shows the split view's toggle for the inspector column.
    m_header->setInspectorToggle(m_split->toggle());
    placeBelowHeader(m_split);
}

void ScreenFrame::addFilterRow(QWidget *filters)
{
    Q_ASSERT_X(m_screen->layout(), "ScreenFrame::addFilterRow", "the filters go below a placed header");
    // The static_cast relies on place having given the screen a QVBoxLayout with the header at
    // index 0, so index 1 puts the filters right below it.
    static_cast<QVBoxLayout *>(m_screen->layout())->insertWidget(1, filters);
}

void ScreenFrame::addFooter(QWidget *footer)
{
    Q_ASSERT_X(m_screen->layout(), "ScreenFrame::addFooter", "the footer goes below a placed body");
    // Appended last, so the footer ends up after the body.
    static_cast<QVBoxLayout *>(m_screen->layout())->addWidget(footer);
}

void ScreenFrame::hideTitle()
{
    m_header->titleLabel()->hide();
}

void ScreenFrame::setPrincipal(QWidget *control)
{
    m_header->setPrincipal(control);
}

void ScreenFrame::placeBelowHeader(QWidget *body)
{
    Layouts::headerOver(m_screen, m_header, body);
}
