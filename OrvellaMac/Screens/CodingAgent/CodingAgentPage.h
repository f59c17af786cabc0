#pragma once

#include "CodingAgentEnvironment.h"

#include "Stores/CodingAgent/CodingAgentStore.h"
#include "UI/ScreenFrame.h"
#include "UI/ScopedConnections.h"

#include <QPointer>
#include <QWidget>

class ActivationRefreshModifier;
#include "CodingAgentContent.h"
class InsightsRangePicker;
class LoadStateView;
class QLabel;
class QVBoxLayout;
class ScreenHeader;

// The coding-agent dashboard over its store: the kit's header with the title, the range picker
// (which writes the store's range) and Refresh, and the subtitle with the range and the refresh
// status; the range's load state and, once loaded, the dashboard. Refresh and the refresh on activation reload the range and the recent sessions;
// each showing loads the range and the sessions when they are not loaded yet.
class CodingAgentPage : public QWidget
{
    Q_OBJECT

public:
    CodingAgentPage(CodingAgentStore &store, CodingAgentEnvironment environment, QWidget *parent = nullptr);

    CodingAgentStore &store() const { return m_store; }
    ScreenHeader *header() const { return m_frame.header(); }
    QLabel *subtitleLabel() const;
    InsightsRangePicker *rangePicker() const { return m_range; }
    LoadStateView *loadStateView() const { return m_loadState; }
    RefreshCommandModifier *refreshCommand() const { return m_frame.refresh(); }
    ActivationRefreshModifier *activationRefresh() const { return m_frame.activation(); }
    // None until the range is loaded.
    CodingAgentContent *content() const { return m_content; }

Q_SIGNALS:
    // The empty state's "Set Up This Computer…".
    void setUpThisMacRequested();
    // The empty state's "Open Docs".
    void openDocsRequested();

private:
    void bindResource();
    void syncContent();
    void loadCurrentRange();
    QDateTime now() const;

    CodingAgentStore &m_store;
    CodingAgentEnvironment m_environment;
    ScreenFrame m_frame;
    InsightsRangePicker *m_range;
    LoadStateView *m_loadState;
    QVBoxLayout *m_contentLayout;
    QPointer<CodingAgentContent> m_content;
    ScopedConnections m_resourceConnections;
};
