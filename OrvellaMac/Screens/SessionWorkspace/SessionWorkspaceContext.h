#pragma once

#include "App/Model/SceneStorage.h"

#include <QCoroTask>
#include <QLocale>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class GraphQLClient;
class QWidget;
class ResourceUsagePreference;
class SessionWorkspaceContent;
class UserDefaults;
struct SessionDetailData;

// The pieces of the workspace that other screens draw: the header strip, the Summary tab's
// page, the summary inspector's info grid and the sharing actions. Each one left empty is
// replaced by a plain stand-in (sharing: no share menu, no image commands).
struct SessionWorkspaceParts
{
    std::function<QWidget *(const SessionDetailData &session)> headerStrip;
    // `showInTimeline` is empty for an archived session.
    std::function<QWidget *(const SessionDetailData &session, std::function<void(const QString &promptId)> showInTimeline)>
        summary;
    // Shows a new value of the session on a page that `summary` made, in place, so the page keeps
    // its scroll position across a Refresh. Empty: the page is made anew.
    std::function<void(QWidget &page, const SessionDetailData &session)> updateSummary;
    std::function<QWidget *(const SessionDetailData &session)> infoGrid;
    // The toolbar's share menu for this workspace; it follows the workspace's detail itself.
    std::function<QWidget *(SessionWorkspaceContent &workspace)> shareMenu;
    // "Share Image…" and "Save Image…" (File › Export…) for the loaded session.
    std::function<void(SessionWorkspaceContent &workspace)> shareImage;
    std::function<void(SessionWorkspaceContent &workspace)> saveImage;
};

// What a session workspace needs of the window around it.
struct SessionWorkspaceContext
{
    GraphQLClient *client = nullptr;
    // The user id stored in the keychain, read when a store is made.
    std::function<std::optional<qint64>()> storedUserId;
    // The signed-in user's login, empty when there is none.
    std::function<QString()> login;
    UserDefaults *defaults = nullptr;
    // The storage of the window that shows the workspace, where the timeline keeps its columns;
    // none: they are not kept.
    std::optional<SceneStorage> scene;
    ResourceUsagePreference *resourceUsage = nullptr;
    QLocale locale;
    bool isSessionWindow = false;
    // The timeline's pause before it scrolls to a focused prompt; tests inject their own.
    std::function<QCoro::Task<>(std::chrono::milliseconds)> pause;
    SessionWorkspaceParts parts;
};
