#pragma once

#include <QString>

#include <optional>

// Where saved export archives go. The application asks the desktop for the user's Downloads
// folder; tests give a temporary folder. Owned by the downloads store.
class DownloadsFolder
{
public:
    virtual ~DownloadsFolder() = default;
    // The folder's absolute path; none when the desktop names none.
    virtual std::optional<QString> path() const = 0;
};

// The user's Downloads folder as QStandardPaths names it, else the Documents folder.
class StandardDownloadsFolder : public DownloadsFolder
{
public:
    std::optional<QString> path() const override;
};

// One given folder.
class FixedDownloadsFolder : public DownloadsFolder
{
public:
    explicit FixedDownloadsFolder(QString path) : m_path(std::move(path)) {}
    std::optional<QString> path() const override { return m_path; }

private:
    QString m_path;
};
