#pragma once

#include <QString>

#include <optional>

// The count badge on the application's launcher icon. The desktop implementation speaks the
// launcher-entry D-Bus signal; tests record the counts.
class DockBadge
{
public:
    virtual ~DockBadge() = default;
    // The count to show, or none to remove the badge.
    virtual void setCount(std::optional<qint64> count) = 0;
};

// Sends com.canonical.Unity.LauncherEntry.Update for the application's desktop entry; a dock
// that does not listen ignores it, and without a session bus nothing is sent.
class LauncherEntryDockBadge : public DockBadge
{
public:
    explicit LauncherEntryDockBadge(QString desktopEntry = QStringLiteral("dev.orvella.desktop.desktop"));
    void setCount(std::optional<qint64> count) override;

private:
    QString m_appUri;
    bool m_hasSent = false;
};
