/*
 * Provides the words, symbols and explanations of the three share levels, and the widget that
 * shows and changes one command's level through a CommandDetailStore. The widget builds either a
 * row of exclusive segments or a pop-up menu of checkable actions, and tags each control with the
 * integer of its level. A click calls choose, which starts the store's change in a detached task.
 * sync then reads the store's level and loading state back onto the controls. setStore moves every
 * connection to a new store, and an error alert reads and clears the store's mutation error
 * through a weak pointer.
 */
#include "CommandVisibilityPicker.h"

#include "Stores/Commands/CommandDetailStore.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorAlert.h"
#include "UI/SegmentButton.h"
#include "UI/SymbolIcon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace ShareLevelText {

// Built once on first call and returned by reference, so every control lists the levels in this
// same order.
const std::array<ShareLevel, 3> &orderedLevels()
{
    static const std::array<ShareLevel, 3> levels{ShareLevel::private_, ShareLevel::protected_, ShareLevel::public_};
    return levels;
}

QString menuTitle(ShareLevel level)
{
    switch (level) {
    case ShareLevel::private_: return CommandVisibilityPicker::tr("Private");
    case ShareLevel::protected_: return CommandVisibilityPicker::tr("Signed-In Users");
    case ShareLevel::public_: return CommandVisibilityPicker::tr("Public");
    }
    // Reached only for a value outside the three cases, which gets an empty title.
    return {};
}

QString segmentTitle(ShareLevel level)
{
    // Only the protected level gets a shorter segment title; the other two reuse their menu
    // titles.
    return level == ShareLevel::protected_ ? CommandVisibilityPicker::tr("Signed-In") : menuTitle(level);
}

QString symbol(ShareLevel level)
{
    switch (level) {
    case ShareLevel::private_: return QStringLiteral("lock");
    case ShareLevel::protected_: return QStringLiteral("person.2");
    case ShareLevel::public_: return QStringLiteral("globe");
    }
    return {};
}

QString explanation(ShareLevel level)
{
    switch (level) {
    case ShareLevel::private_: return CommandVisibilityPicker::tr("Only you can see this command.");
    case ShareLevel::protected_: return CommandVisibilityPicker::tr("Anyone signed in to Orvella can see this command.");
    case ShareLevel::public_: return CommandVisibilityPicker::tr("Anyone with the link can see this command.");
    }
    return {};
}

} // namespace ShareLevelText

CommandVisibilityPicker::CommandVisibilityPicker(CommandDetailStore &store, Style style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setObjectName(QStringLiteral("commandVisibilityPicker"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (style == Style::Segmented) {
        m_segments = new QButtonGroup(this);
        m_segments->setExclusive(true);
        for (ShareLevel level : ShareLevelText::orderedLevels()) {
            auto *segment = new SegmentButton(ShareLevelText::segmentTitle(level), this);
            // The group id is the level's integer, which is how sync and segment() find the button
            // again.
            m_segments->addButton(segment, int(level));
            layout->addWidget(segment);
            connect(segment, &QToolButton::clicked, this, [this, level] { choose(level); });
        }
    } else {
        m_menuButton = new QToolButton(this);
        m_menuButton->setObjectName(QStringLiteral("visibilityMenuButton"));
        m_menuButton->setText(tr("Visibility"));
        m_menuButton->setPopupMode(QToolButton::InstantPopup);
        // The toolbar style shows only an icon, and sync sets that icon to the current level's
        // symbol.
        m_menuButton->setToolButtonStyle(style == Style::Toolbar ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        m_menu = new QMenu(m_menuButton);
        for (ShareLevel level : ShareLevelText::orderedLevels()) {
            QAction *action = m_menu->addAction(SymbolIcon::icon(ShareLevelText::symbol(level)),
                                                ShareLevelText::menuTitle(level));
            action->setCheckable(true);
            // sync compares this data with the store's level to check exactly one action.
            action->setData(int(level));
            connect(action, &QAction::triggered, this, [this, level] { choose(level); });
        }
        m_menuButton->setMenu(m_menu);
        layout->addWidget(m_menuButton);
    }

    // The alert's callbacks go through a weak pointer, so they do nothing once the picker is gone
    // or has no store.
    QPointer<CommandVisibilityPicker> self(this);
    m_alert = new StoreErrorAlert(
        this, tr("Couldn't Change Visibility"),
        [self] { return self && self->m_store ? self->m_store->mutationError() : std::nullopt; },
        [self] {
            if (self && self->m_store)
                self->m_store->setMutationError(std::nullopt);
        });
    setStore(store);
}

void CommandVisibilityPicker::setStore(CommandDetailStore &store)
{
    // Handing over the same store again keeps its connections as they are and does not sync again.
    if (m_store == &store)
        return;
    if (m_store) {
        // Drops every connection from the old store to the picker, the alert and the old resource,
        // so stale signals no longer drive these controls.
        disconnect(m_store, nullptr, this, nullptr);
        disconnect(m_store, nullptr, m_alert, nullptr);
        disconnect(&m_store->resource(), nullptr, this, nullptr);
    }
    m_store = &store;
    // Queued: the list's own run takes an error it caused before any picker shows it.
    connect(&store, &CommandDetailStore::mutationErrorChanged, m_alert, &StoreErrorAlert::sync, Qt::QueuedConnection);
    connect(&store, &CommandDetailStore::shareLevelChanged, this, &CommandVisibilityPicker::sync);
    connect(&store, &CommandDetailStore::isUpdatingVisibilityChanged, this, &CommandVisibilityPicker::sync);
    connect(&store.resource(), &LoadableResourceBase::stateChanged, this, &CommandVisibilityPicker::sync);
    sync();
    // An error the store already holds is shown through the same queued call its change signal
    // would make.
    if (store.mutationError())
        QMetaObject::invokeMethod(m_alert, &StoreErrorAlert::sync, Qt::QueuedConnection);
}

QToolButton *CommandVisibilityPicker::segment(ShareLevel level) const
{
    return m_segments ? qobject_cast<QToolButton *>(m_segments->button(int(level))) : nullptr;
}

void CommandVisibilityPicker::choose(ShareLevel level)
{
    // The task keeps only a weak reference, so a store destroyed before the task runs is skipped.
    QPointer<CommandDetailStore> store = m_store;
    startDetached([store, level]() -> QCoro::Task<> {
        if (store)
            co_await store->setVisibility(level);
    });
    // Syncs at once so the controls match whatever the store reports once the change has started.
    sync();
}

void CommandVisibilityPicker::sync()
{
    if (!m_store)
        return;
    const ShareLevel level = m_store->shareLevel();
    // Usable only while the detail has a loaded value and no visibility change is running.
    setEnabled(m_store->resource().state().hasValue() && !m_store->isUpdatingVisibility());
    // The inline style carries no tooltip.
    if (m_style != Style::Inline)
        setToolTip(ShareLevelText::explanation(level));
    if (m_segments) {
        if (QAbstractButton *button = m_segments->button(int(level)))
            button->setChecked(true);
    }
    if (m_menu) {
        for (QAction *action : m_menu->actions())
            action->setChecked(action->data().toInt() == int(level));
        if (m_style == Style::Toolbar)
            m_menuButton->setIcon(SymbolIcon::icon(ShareLevelText::symbol(level)));
    }
}

#include "moc_CommandVisibilityPicker.cpp"
