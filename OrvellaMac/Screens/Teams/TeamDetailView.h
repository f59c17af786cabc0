#pragma once

#include "App/Model/SceneStorage.h"
#include "Stores/Teams/TeamModels.h"

#include <QWidget>

#include <optional>

class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QStackedWidget;
class SegmentedPicker;

// One team's detail: header, invitation banner, the 30-day totals and a switch between the
// members and the shared devices. TeamView makes it for a loaded detail and rebuilds it for a
// new one; it loads nothing and changes nothing but the stored pane.
class TeamDetailView : public QWidget
{
    Q_OBJECT

public:
    enum class TablePane { members, devices };
    static constexpr auto paneKey = "team.tablePane";

    struct Context
    {
        QNetworkAccessManager *images = nullptr;
        std::optional<SceneStorage> scene; // the window's "team.tablePane" (none: not kept)
        QString siteHost;                // the web site that shares devices
    };

    TeamDetailView(const TeamDetail &team, std::optional<qint64> currentUserId, qint64 invitationCount,
                   Context context, QWidget *parent = nullptr);

    TablePane pane() const { return m_pane; }
    void setPane(TablePane pane);
    QWidget *paneContent() const;

    static QString costText(double usd);
    static QString bannerText(qint64 invitationCount);

Q_SIGNALS:
    // The invitations banner's button: the invitations sheet.
    void showInvitationsRequested();

private:
    QWidget *buildHeader(const TeamDetail &team, std::optional<qint64> currentUserId);
    QWidget *buildBanner(qint64 invitationCount);
    QWidget *buildPaneBar(qsizetype members, qsizetype devices);
    QWidget *buildNoDevices() const;

    Context m_context;
    TablePane m_pane = TablePane::members;
    SegmentedPicker *m_segments = nullptr;
    QLabel *m_rankNote = nullptr;
    QStackedWidget *m_panes = nullptr;
};
