/*
 * Builds the dotfiles outline's rows and the helpers the outline view applies to them. appRow
 * turns one app record into an app row with one child row per file, summing the files' latest
 * sizes into the app's size; appSymbol and agentBrand pick an icon name or agent brand from the
 * app name, ignoring case. The DotfilesOutlineView functions work on built rows: picking selected
 * ones by id, listing their file paths, choosing the menu items those allow, and forming the push
 * command and summary texts.
 */
#include "DotfileOutlineRow.h"

#include "Core/Narrowing.h"

#include <QCoreApplication>

DotfileOutlineRow DotfileOutlineRow::appRow(const AppRecord &record)
{
    const QString app = record.app();
    DotfileOutlineRow row;
    // The kind prefix keeps an app row and a file row with the same name from sharing an id in
    // selection sets.
    row.id = QStringLiteral("app:") + app;
    row.kind = Kind::app;
    row.name = app;
    row.app = app;
    // The count is the record's own, not the number of entries listed, while the size below sums
    // only the listed entries.
    row.fileCount = record.filesCount();
    std::vector<DotfileOutlineRow> files;
    const auto entries = record.files();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto &entry = entries.at(i);
        DotfileOutlineRow file;
        // The position keeps two entries of one path apart.
        file.id = QStringLiteral("file:%1/%2/%3").arg(app).arg(i).arg(entry.path());
        file.kind = Kind::file;
        file.name = entry.path();
        file.app = app;
        file.fileCount = 1;
        // A file's size is that of its latest record.
        file.size = entry.latestRecord().size();
        row.size += file.size;
        files.push_back(std::move(file));
    }
    row.children = std::move(files);
    return row;
}

QString DotfileOutlineRow::appSymbol() const
{
    // Lower-casing first lets "Zsh" and "ZSH" take the same branch; any app not named here gets
    // "doc.text".
    const QString lower = app.toLower();
    if (lower == QLatin1String("zsh") || lower == QLatin1String("bash") || lower == QLatin1String("fish"))
        return QStringLiteral("terminal");
    if (lower == QLatin1String("git"))
        return QStringLiteral("arrow.triangle.branch");
    if (lower == QLatin1String("nvim") || lower == QLatin1String("vim") || lower == QLatin1String("neovim"))
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    if (lower == QLatin1String("ghostty") || lower == QLatin1String("kitty") || lower == QLatin1String("alacritty")
        || lower == QLatin1String("wezterm"))
        return QStringLiteral("macwindow");
    if (lower == QLatin1String("tmux"))
        return QStringLiteral("rectangle.split.3x1");
    if (lower == QLatin1String("ssh"))
        return QStringLiteral("key");
    return QStringLiteral("doc.text");
}

std::optional<AgentBrand> DotfileOutlineRow::agentBrand() const
{
    const QString lower = app.toLower();
    // Both names give the same brand; every other app has none.
    if (lower == QLatin1String("claude") || lower == QLatin1String("claude-code"))
        return AgentBrand::claude;
    if (lower == QLatin1String("codex"))
        return AgentBrand::codex;
    return std::nullopt;
}

namespace DotfilesOutlineView {

std::vector<DotfileOutlineRow> selectedRows(const QSet<QString> &ids, const std::vector<DotfileOutlineRow> &apps)
{
    std::vector<DotfileOutlineRow> rows;
    // Rows come out in outline order, each app before its files, not in the set's order; ids not
    // in the outline are ignored.
    for (const DotfileOutlineRow &app : apps) {
        if (ids.contains(app.id))
            rows.push_back(app);
        // An app without a children list contributes at most itself.
        if (!app.children)
            continue;
        for (const DotfileOutlineRow &file : *app.children) {
            if (ids.contains(file.id))
                rows.push_back(file);
        }
    }
    return rows;
}

QStringList filePaths(const std::vector<DotfileOutlineRow> &rows)
{
    QStringList paths;
    for (const DotfileOutlineRow &row : rows) {
        // Only file rows give paths, so a selected app adds none even if its files are selected
        // too.
        if (row.kind == DotfileOutlineRow::Kind::file)
            paths.append(row.name);
    }
    return paths;
}

std::vector<MenuItem> selectionMenu(const std::vector<DotfileOutlineRow> &rows)
{
    std::vector<MenuItem> items;
    const qsizetype paths = filePaths(rows).size();
    // Copy path for exactly one file, copy paths for more, neither when no file is selected.
    if (paths == 1)
        items.push_back(MenuItem::copyPath);
    else if (paths > 1)
        items.push_back(MenuItem::copyPaths);
    // The push command is offered only when the selection is a single app row.
    if (rows.size() == 1 && rows.front().kind == DotfileOutlineRow::Kind::app)
        items.push_back(MenuItem::copyPushCommand);
    return items;
}

QString pushCommand(const DotfileOutlineRow &appRow)
{
    // The app name is appended as it stands, without quoting.
    return QStringLiteral("orvella dotfiles push --apps ") + appRow.app;
}

QString countsText(const DotfilesOutline &outline)
{
    qint64 files = 0;
    // Totals each app's fileCount, so the figure follows the service's counts rather than the
    // listed rows.
    for (const DotfileOutlineRow &app : outline.apps)
        files += app.fileCount;
    const qsizetype apps = qsizetype(outline.apps.size());
    // English ships no catalogue, so each singular is a text of its own.
    const QString appText = apps == 1 ? QCoreApplication::translate("Dotfiles", "1 app")
                                      : QCoreApplication::translate("Dotfiles", "%n apps", nullptr, countShown(apps));
    const QString fileText = files == 1 ? QCoreApplication::translate("Dotfiles", "1 file")
                                        : QCoreApplication::translate("Dotfiles", "%n files", nullptr, countShown(files));
    return QStringLiteral("%1 · %2").arg(appText, fileText);
}

qint64 totalSize(const DotfilesOutline &outline)
{
    qint64 size = 0;
    // Each app's size is already the sum of its files' latest sizes.
    for (const DotfileOutlineRow &app : outline.apps)
        size += app.size;
    return size;
}

} // namespace DotfilesOutlineView
