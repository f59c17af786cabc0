#pragma once

#include "CommandsEnvironment.h"

#include "Stores/Commands/CommandDetail.h"
#include "UI/ScreenFrame.h"

#include <QWidget>

#include <memory>

class CommandDetailStore;
class CommandVisibilityPicker;
class LoadStateView;
class QAction;
class QLabel;
class QVBoxLayout;
class RefreshCommandModifier;
class ScreenHeader;
class ShareMenu;
class StoreHostBase;

// The cards of one loaded command: its header, then Execution and Machine, then Location (with
// its map when the place has a coordinate) and Metadata where the command has them.
class CommandDetailContent : public QWidget
{
    Q_OBJECT

public:
    explicit CommandDetailContent(const CommandDetail &command, QWidget *parent = nullptr);
};

// The detail page of one command, shown for its pushed route: the command's store (the
// registry's "command.<id>", shared with the inspector and the list), its states, and the kit's
// header with the title, the subtitle and a toolbar with the visibility picker, the share menu
// and Refresh. Its store host (host()) makes it anew for another account or language.
class CommandDetailScreen : public QWidget
{
    Q_OBJECT

public:
    CommandDetailScreen(CommandsEnvironment environment, std::shared_ptr<CommandDetailStore> store,
                        QWidget *parent = nullptr);
    ~CommandDetailScreen() override;

    // The page in its store host, over the command's store of the registry's account.
    static StoreHostBase *host(CommandsEnvironment environment, qint64 commandId, QWidget *parent = nullptr);

    CommandDetailStore &store() const { return *m_store; }
    ScreenHeader *header() const { return m_frame.header(); }
    QLabel *titleLabel() const;
    QLabel *subtitleLabel() const;
    ShareMenu *shareMenu() const { return m_share; }
    LoadStateView *loadStateView() const { return m_loadState; }
    CommandVisibilityPicker *visibilityPicker() const { return m_picker; }
    RefreshCommandModifier *refresh() const { return m_frame.refresh(); }
    std::optional<QUrl> webURL() const;
    // Puts the loaded command's line on the clipboard.
    void copyCommand();

private:
    void sync();
    void rebuildContent();

    CommandsEnvironment m_environment;
    std::shared_ptr<CommandDetailStore> m_store;
    ScreenFrame m_frame;
    QPointer<QWidget> m_page;
    CommandVisibilityPicker *m_picker;
    ShareMenu *m_share;
    QAction *m_copyCommand;
    LoadStateView *m_loadState;
    QVBoxLayout *m_content;
};
