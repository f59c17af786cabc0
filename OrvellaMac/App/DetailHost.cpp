/*
 * Shows the detail column's Back button, title and a label naming the current screen, refreshed
 * from the router whenever its selection or paths change. Back removes one route from the shown
 * item's path and writes the shorter path through the router, whose signal then triggers a
 * rebuild. The background colour tracks whether the surrounding palette is dark.
 */
#include "DetailHost.h"

#include "MacRouter.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DetailHost::DetailHost(MacRouter &router, QWidget *parent)
    : QWidget(parent)
    , m_router(router)
    , m_back(new QPushButton(tr("Back"), this))
    , m_title(new QLabel(this))
    , m_screen(new QLabel(this))
{
    setObjectName(QStringLiteral("detailHost"));
    setAutoFillBackground(true);
    m_back->setObjectName(QStringLiteral("detailBack"));
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    // The title is 1.6 times the default size, e.g. 13 pt becomes 20.8 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_screen->setObjectName(QStringLiteral("detailScreen"));
    m_screen->setTextFormat(Qt::PlainText);
    m_screen->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addWidget(m_title);
    layout->addWidget(m_screen, 1);

    connect(m_back, &QPushButton::clicked, this, &DetailHost::goBack);
    connect(&m_router, &MacRouter::selectionChanged, this, &DetailHost::rebuild);
    connect(&m_router, &MacRouter::pathsChanged, this, &DetailHost::rebuild);
    applyBackground();
    // Built once at construction, so the labels are filled before any router signal arrives.
    rebuild();
}

QColor DetailHost::appBackground(bool dark)
{
    return dark ? QColor(0x0B, 0x0E, 0x14) : QColor(0xEE, 0xF0, 0xF4);
}

void DetailHost::rebuild()
{
    // Only the selected item's stack is shown; the others keep just their stored paths.
    m_item = m_router.selection();
    // An item with no stored path gets an empty path, which means its root screen is shown and
    // Back is hidden.
    const MacRoutePath path = m_router.paths().value(m_item);
    m_back->setVisible(!path.isEmpty());
    if (path.isEmpty()) {
        m_title->setText(MacSidebarItems::title(m_item));
        m_screen->setText(MacSidebarItems::title(m_item));
    } else {
        m_title->setText(MacSidebarItems::title(m_item));
        m_screen->setText(path.last().caseName());
    }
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
    // Reapplies on palette changes. setPalette raises a PaletteChange of its own, and the equality
    // check in applyBackground ends that second pass without another setPalette.
    if (event->type() == QEvent::PaletteChange)
        applyBackground();
}

void DetailHost::applyBackground()
{
    // The appearance comes from the surrounding palette, not from the colour set here.
    const QPalette outer = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    // The palette counts as dark when its text is lighter than its window, e.g. white text on a
    // near-black window.
    const bool dark = outer.color(QPalette::WindowText).lightness() > outer.color(QPalette::Window).lightness();
    QPalette pal = palette();
    const QColor background = appBackground(dark);
    if (pal.color(QPalette::Window) == background)
        return;
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}
