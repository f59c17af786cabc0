/*
 * Keeps the detail column in step with the router. Each selection or path change runs rebuild,
 * which shows one of two screens in a single stacked widget: the selected item's cached root
 * screen, or a freshly built screen for the route on top of that item's path. Back only trims the
 * path through the router and never touches the stack directly.
 */
#include "DetailHost.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"

#include "UI/Layouts.h"
#include "UI/ShownPageStack.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Connections are made before the first rebuild. That rebuild runs last, so the stack is already
// in the layout when its first screen is added.
DetailHost::DetailHost(MacEnvironment &environment, std::function<MacNavigator()> navigator, SceneStorage storage,
                       QWidget *parent)
    : QWidget(parent)
    , m_router(environment.model().router())
    , m_context{environment, std::move(navigator), std::move(storage)}
    , m_back(new QPushButton(this))
    , m_stack(new ShownPageStack(this))
{
    setObjectName(QStringLiteral("detailHost"));
    setAutoFillBackground(true);
    m_back->setObjectName(QStringLiteral("detailBack"));
    retranslateUi();
    m_stack->setObjectName(QStringLiteral("detailStack"));

    auto *layout = Layouts::column(this, 0);
    auto *header = Layouts::column(nullptr, -1, QMargins(24, 16, 24, 0));
    header->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addLayout(header);
    // Stretch 1 gives the stack all the height left under the header.
    layout->addWidget(m_stack, 1);

    connect(m_back, &QPushButton::clicked, this, &DetailHost::goBack);
    connect(&m_router, &MacRouter::selectionChanged, this, &DetailHost::rebuild);
    connect(&m_router, &MacRouter::pathsChanged, this, &DetailHost::rebuild);
    applyBackground();
    rebuild();
}

QColor DetailHost::appBackground(bool dark)
{
    return dark ? QColor(0x0B, 0x0E, 0x14) : QColor(0xEE, 0xF0, 0xF4);
}

QWidget *DetailHost::rootScreen(MacSidebarItem item)
{
    // The cache holds QPointers, which turn null if a screen is destroyed, so that item's screen
    // is built again here.
    if (QWidget *screen = m_roots.value(item))
        return screen;
    QWidget *screen = DetailScreens::createRootScreen(m_screens, item, m_context);
    // A null result is not cached, so the next call for the item asks the factory again.
    if (screen) {
        m_stack->addWidget(screen);
        m_roots.insert(item, screen);
    }
    return screen;
}

void DetailHost::rebuild()
{
    // Only the selected item's stack is shown; the others keep just their stored paths.
    m_item = m_router.selection();
    const MacRoutePath path = m_router.paths().value(m_item);
    m_back->setVisible(!path.isEmpty());

    const std::optional<MacRoute> top = path.isEmpty() ? std::nullopt : std::optional(path.last());
    // Only the top route is compared, so a change below an unchanged top keeps the current route
    // screen. Going from [Plans, Billing] to [Plans] drops the Billing screen and builds a new
    // Plans screen.
    if (top != m_shownRoute) {
        // The screen of a route that left the top is dropped; its state lives in its store.
        if (m_routeScreen)
            m_routeScreen->deleteLater();
        m_routeScreen = top ? DetailScreens::createRouteScreen(m_screens, *top, m_context) : nullptr;
        if (m_routeScreen)
            m_stack->addWidget(m_routeScreen);
        m_shownRoute = top;
    }

    // Every item and route has a feature's screen (tst_DetailScreens).
    QWidget *shown = top ? m_routeScreen.data() : rootScreen(m_item);
    if (shown)
        m_stack->setCurrentWidget(shown);
}

void DetailHost::goBack()
{
    // Tied to the item whose stack is shown, not to whatever is selected when the click lands.
    MacRoutePath path = m_router.paths().value(m_item);
    if (path.isEmpty())
        return;
    path.removeLast();
    // The shortened path goes back through the router; the stack changes only when the router's
    // signals run rebuild.
    m_router.setPath(path, m_item);
}

void DetailHost::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // applyBackground's own setPalette raises another PaletteChange, and its early return on an
    // unchanged colour ends that loop.
    if (event->type() == QEvent::PaletteChange) {
        applyBackground();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
}

void DetailHost::retranslateUi()
{
    m_back->setText(tr("Back"));
}

void DetailHost::applyBackground()
{
    // The appearance comes from the surrounding palette, not from the colour set here.
    const QPalette outer = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    // Text lighter than the window means a dark appearance. White text (lightness 255) on a window
    // of lightness 30 picks the dark colour.
    const bool dark = outer.color(QPalette::WindowText).lightness() > outer.color(QPalette::Window).lightness();
    QPalette pal = palette();
    const QColor background = appBackground(dark);
    if (pal.color(QPalette::Window) == background)
        return;
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

#include "moc_DetailHost.cpp"
