#include "DetailHost.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/MacRouter.h"

#include "UI/Layouts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

DetailHost::DetailHost(MacEnvironment &environment, std::function<MacNavigator()> navigator, SceneStorage storage,
                       QWidget *parent)
    : QWidget(parent)
    , m_router(environment.model().router())
    , m_context{environment, std::move(navigator), std::move(storage)}
    , m_back(new QPushButton(this))
    , m_title(new QLabel(this))
    , m_stack(new QStackedWidget(this))
    , m_screen(new QLabel(m_stack))
{
    setObjectName(QStringLiteral("detailHost"));
    setAutoFillBackground(true);
    m_back->setObjectName(QStringLiteral("detailBack"));
    retranslateUi();
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_stack->setObjectName(QStringLiteral("detailStack"));
    m_screen->setObjectName(QStringLiteral("detailScreen"));
    m_screen->setTextFormat(Qt::PlainText);
    m_screen->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_screen);

    auto *layout = Layouts::column(this, 0);
    auto *header = Layouts::column(nullptr, -1, QMargins(24, 16, 24, 0));
    header->addWidget(m_back, 0, Qt::AlignLeft);
    header->addWidget(m_title);
    layout->addLayout(header);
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

namespace {

// What a route's placeholder is called until its screen exists.
QString routeTitle(const MacRoute &route)
{
    static const QHash<QString, const char *> titles{
        {QStringLiteral("session"), QT_TRANSLATE_NOOP("DetailHost", "Session")},
        {QStringLiteral("project"), QT_TRANSLATE_NOOP("DetailHost", "Project")},
        {QStringLiteral("command"), QT_TRANSLATE_NOOP("DetailHost", "Command")},
        {QStringLiteral("aiQueryDetail"), QT_TRANSLATE_NOOP("DetailHost", "AI Query")},
        {QStringLiteral("virtualInvoice"), QT_TRANSLATE_NOOP("DetailHost", "Virtual Invoice")},
        {QStringLiteral("allTeams"), QT_TRANSLATE_NOOP("DetailHost", "All Teams")},
        {QStringLiteral("billing"), QT_TRANSLATE_NOOP("DetailHost", "Plan & Billing")},
        {QStringLiteral("plans"), QT_TRANSLATE_NOOP("DetailHost", "Plans")},
        {QStringLiteral("auditLog"), QT_TRANSLATE_NOOP("DetailHost", "Security Log")},
    };
    const char *title = titles.value(route.caseName());
    return title ? QCoreApplication::translate("DetailHost", title) : route.caseName();
}

} // namespace

QWidget *DetailHost::rootScreen(MacSidebarItem item)
{
    if (QWidget *screen = m_roots.value(item))
        return screen;
    QWidget *screen = DetailScreens::createRootScreen(item, m_context);
    if (screen) {
        m_stack->addWidget(screen);
        m_roots.insert(item, screen);
    }
    return screen;
}

void DetailHost::showPlaceholder(const QString &text)
{
    m_title->setText(MacSidebarItems::title(m_item));
    m_title->show();
    m_screen->setText(text);
    m_stack->setCurrentWidget(m_screen);
}

void DetailHost::rebuild()
{
    // Only the selected item's stack is shown; the others keep just their stored paths.
    m_item = m_router.selection();
    const MacRoutePath path = m_router.paths().value(m_item);
    m_back->setVisible(!path.isEmpty());

    const std::optional<MacRoute> top = path.isEmpty() ? std::nullopt : std::optional(path.last());
    if (top != m_shownRoute) {
        // The screen of a route that left the top is dropped; its state lives in its store.
        if (m_routeScreen)
            m_routeScreen->deleteLater();
        m_routeScreen = top ? DetailScreens::createRouteScreen(*top, m_item, m_context) : nullptr;
        if (m_routeScreen)
            m_stack->addWidget(m_routeScreen);
        m_shownRoute = top;
    }

    if (top) {
        if (!m_routeScreen)
            return showPlaceholder(routeTitle(*top));
        m_title->hide();
        m_stack->setCurrentWidget(m_routeScreen);
        return;
    }
    QWidget *root = rootScreen(m_item);
    if (!root)
        return showPlaceholder(MacSidebarItems::title(m_item));
    m_title->hide();
    m_stack->setCurrentWidget(root);
}

void DetailHost::goBack()
{
    // Tied to the item whose stack is shown, not to whatever is selected when the click lands.
    MacRoutePath path = m_router.paths().value(m_item);
    if (path.isEmpty())
        return;
    path.removeLast();
    m_router.setPath(path, m_item);
}

void DetailHost::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyBackground();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Sets the placeholder's title and text again; the screens shown stay as they are.
        rebuild();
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
    const bool dark = outer.color(QPalette::WindowText).lightness() > outer.color(QPalette::Window).lightness();
    QPalette pal = palette();
    const QColor background = appBackground(dark);
    if (pal.color(QPalette::Window) == background)
        return;
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

#include "moc_DetailHost.cpp"
