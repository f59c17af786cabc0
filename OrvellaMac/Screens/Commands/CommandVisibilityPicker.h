#pragma once

#include "Stores/Commands/CommandDetail.h"

#include <QPointer>
#include <QWidget>

#include <array>

class CommandDetailStore;
class QButtonGroup;
class QMenu;
class QToolButton;
class StoreErrorAlert;

// How the command history names and explains the three share levels.
namespace ShareLevelText {
// The levels in the order every control lists them: private, protected, public.
const std::array<ShareLevel, 3> &orderedLevels();
QString menuTitle(ShareLevel level);    // "Private", "Signed-In Users", "Public"
QString segmentTitle(ShareLevel level); // "Private", "Signed-In", "Public"
QString symbol(ShareLevel level);       // "lock", "person.2", "globe"
QString explanation(ShareLevel level);
} // namespace ShareLevelText

// The control that shows and changes who may see one command: a pop-up menu (inline or in a
// toolbar) or a segmented control over the command's detail store. It shows the store's level,
// is usable only while the detail is loaded and no change runs, and shows a failed change in an
// alert ("Couldn't Change Visibility") that clears the store's error when dismissed. Keeps no
// state of its own; the store lives in the registry.
class CommandVisibilityPicker : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Inline, Toolbar, Segmented };

    CommandVisibilityPicker(CommandDetailStore &store, Style style, QWidget *parent = nullptr);

    // Shows and changes the level of another command.
    void setStore(CommandDetailStore &store);
    Style style() const { return m_style; }
    // The menu of the inline and toolbar styles; null for the segmented one.
    QMenu *levelMenu() const { return m_menu; }
    // The segment of a level in the segmented style; null otherwise.
    QToolButton *segment(ShareLevel level) const;
    StoreErrorAlert *errorAlert() const { return m_alert; }

    // What choosing a level does: starts the store's change.
    void choose(ShareLevel level);

private:
    void sync();

    QPointer<CommandDetailStore> m_store;
    Style m_style;
    QToolButton *m_menuButton = nullptr;
    QMenu *m_menu = nullptr;
    QButtonGroup *m_segments = nullptr;
    StoreErrorAlert *m_alert;
};
