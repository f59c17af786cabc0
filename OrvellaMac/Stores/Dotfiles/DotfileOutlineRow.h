#pragma once

#include "API/Operations/FetchUserDotfiles.h"
#include "Stores/AgentBrand.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One row of the dotfiles outline: an app with its synced files below it, or one file. A
// plain value; its id is the outline's row identity.
struct DotfileOutlineRow
{
    using AppRecord = OrvellaAPI::FetchUserDotfilesQuery::Data::FetchUser::Dotfiles::AppsLatest;

    enum class Kind { app, file };

    QString id;         // "app:<app>" or "file:<app>/<position>/<path>"
    Kind kind = Kind::app;
    QString name;       // the app's name, or the file's path as sent
    QString app;        // the app whose record lists the row
    qint64 fileCount = 0; // the service's count for an app; 1 for a file
    qint64 size = 0;    // bytes; an app's is the sum of its files'
    std::optional<std::vector<DotfileOutlineRow>> children; // an app's files (never none for an app)

    // The app row of one record, with a file row for each of its files in answer order.
    static DotfileOutlineRow appRow(const AppRecord &record);
    // The symbol shown for the row's app ("terminal" for zsh, "doc.text" for any unknown app).
    QString appSymbol() const;
    // The coding agent an app is named after ("claude", "claude-code", "codex"), if any.
    std::optional<AgentBrand> agentBrand() const;

    friend bool operator==(const DotfileOutlineRow &, const DotfileOutlineRow &) = default;
};

// Every app row of the answer, in the service's order.
struct DotfilesOutline
{
    std::vector<DotfileOutlineRow> apps;

    friend bool operator==(const DotfilesOutline &, const DotfilesOutline &) = default;
};

// What the dotfiles screen makes of the outline, kept free of widgets.
namespace DotfilesOutlineView {

// Each app row followed by its files, keeping the rows whose id is in `ids`: outline order,
// whatever the order of the selection.
std::vector<DotfileOutlineRow> selectedRows(const QSet<QString> &ids, const std::vector<DotfileOutlineRow> &apps);

// The context menu of a set of rows.
enum class MenuItem { copyPath, copyPaths, copyPushCommand };
std::vector<MenuItem> selectionMenu(const std::vector<DotfileOutlineRow> &rows);
// The file paths among the rows, in their order.
QStringList filePaths(const std::vector<DotfileOutlineRow> &rows);
// "orvella dotfiles push --apps <app>", the app's name as sent.
QString pushCommand(const DotfileOutlineRow &appRow);
// "3 apps · 12 files": the app rows, and the service's file counts summed.
QString countsText(const DotfilesOutline &outline);
// The sizes of the app rows summed.
qint64 totalSize(const DotfilesOutline &outline);

} // namespace DotfilesOutlineView
