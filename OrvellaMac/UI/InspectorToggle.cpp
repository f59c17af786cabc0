/*
 * A checkable action that shows or hides a screen's inspector and offers itself to the View menu
 * through the screen's FocusedValues. Changes to its checked state or visibility, and the watched
 * screen's show and hide events, all lead to republish. Republish withdraws the offer while the
 * screen is hidden or the action invisible, and otherwise publishes the checked state with a
 * callback that flips the action. The tooltip follows both the checked state and whether the
 * column fits beside the content.
 */
#include "InspectorToggle.h"

#include "FocusedValues.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QWidget>

InspectorToggle::InspectorToggle(QObject *parent)
    : QAction(parent)
{
    setObjectName(QStringLiteral("inspectorToggle"));
    setIcon(SymbolIcon::icon(QStringLiteral("sidebar.trailing")));
    setCheckable(true);
    setPriority(QAction::HighPriority);
    // Every change of checked state or visibility refreshes the tooltip and the menu's offer, so
    // callers only set state.
    connect(this, &QAction::toggled, this, &InspectorToggle::updateToolTip);
    connect(this, &QAction::toggled, this, &InspectorToggle::republish);
    connect(this, &QAction::visibleChanged, this, &InspectorToggle::republish);
    // Sets the first text and tooltip; event() repeats this on each language change.
    retranslateUi();
}

bool InspectorToggle::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    return QAction::event(event);
}

void InspectorToggle::retranslateUi()
{
    setText(tr("Inspector"));
    updateToolTip();
}

void InspectorToggle::publishTo(QWidget *screen)
{
    // Only one screen is watched: the previous screen's filter is removed before the new one is
    // installed.
    if (m_screen)
        m_screen->removeEventFilter(this);
    m_screen = screen;
    screen->installEventFilter(this);
    // Publishes at once instead of waiting for the screen's next show or hide.
    republish();
}

bool InspectorToggle::eventFilter(QObject *watched, QEvent *event)
{
    // A screen that is not shown (another sidebar item's, kept in the stack) offers nothing:
    // the menu acts on the screen in front.
    if (watched == m_screen && (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        && !event->spontaneous())
        republish();
    // The event is never consumed, so the screen still handles it.
    return QAction::eventFilter(watched, event);
}

void InspectorToggle::republish()
{
    // m_screen is a QPointer, so a deleted screen reads as null and there is no FocusedValues to
    // withdraw from.
    if (!m_screen || !m_screen->isVisible()) {
        if (m_screen)
            FocusedValues::of(m_screen)->withdrawInspectorAction(this);
        return;
    }
    FocusedValues *values = FocusedValues::of(m_screen);
    if (!isVisible()) {
        values->withdrawInspectorAction(this);
        return;
    }
    // The callback holds a QPointer, so a menu command run after the toggle is gone does nothing;
    // toggle() emits toggled, which the split view turns into a column request.
    values->publishInspectorAction(this, InspectorCommandAction{isChecked(), [toggle = QPointer(this)] {
                                       if (toggle)
                                           toggle->toggle();
                                   }});
}

void InspectorToggle::setPresented(bool presented)
{
    // setChecked emits toggled only on a real change, which also republishes; the split view
    // ignores that emission while it syncs.
    setChecked(presented);
}

void InspectorToggle::setAvailable(bool available)
{
    setVisible(available);
}

void InspectorToggle::setFitsBesideContent(bool fits)
{
    // An unchanged fit returns early, so each resize does not reset the tooltip.
    if (m_fitsBesideContent == fits)
        return;
    m_fitsBesideContent = fits;
    updateToolTip();
}

void InspectorToggle::updateToolTip()
{
    // While checked the tooltip says "Hide Inspector" whatever the room; while unchecked it tells
    // whether the column opens beside or over the content.
    if (isChecked())
        setToolTip(tr("Hide Inspector"));
    else
        setToolTip(m_fitsBesideContent ? tr("Show Inspector") : tr("Show Inspector over the Content"));
}

#include "moc_InspectorToggle.cpp"
