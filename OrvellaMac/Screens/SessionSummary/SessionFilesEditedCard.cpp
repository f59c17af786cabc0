/*
 * Shows one row per visible edited path inside m_rows, and rebuilds all rows whenever setShowsAll
 * changes the state. The expand button exists only when there are more paths than
 * SessionSummaryText::collapsedFileCount, and its text follows the state. Each row has an elided
 * path, a copy button and a Copy Path context action. A reveal button and action are added only
 * when fileURL yields a URL, which needs the session to have run on this machine. The session and
 * context are copied into members, so rows rebuilt later still have them.
 */
#include "SessionFilesEditedCard.h"

#include "SessionSummaryText.h"

#include "UI/ClampedLabel.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/Badges.h"
#include "UI/CopyButton.h"
#include "UI/PageSwap.h"
#include "UI/SymbolIcon.h"

#include "Core/Formatters.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// This delegates so the content widget exists before the DashboardCard base is built around it,
// and can then be filled in the private constructor's body.
SessionFilesEditedCard::SessionFilesEditedCard(const SessionDetailData &session, const SessionSummaryContext &context,
                                               QWidget *parent)
    : SessionFilesEditedCard(session, context, new QWidget, parent)
{
}

SessionFilesEditedCard::SessionFilesEditedCard(const SessionDetailData &session, const SessionSummaryContext &context,
                                               QWidget *content, QWidget *parent)
    : DashboardCard(Header{tr("Files Edited"), qint64(session.filesEdited.size()), std::nullopt}, content, true, parent)
    , m_session(session)
    , m_context(context)
    , m_isOnThisMachine(SessionSummaryText::isOnThisMachine(session, context.thisMachineNames()))
{
    setObjectName(QStringLiteral("filesEditedCard"));
    auto *column = Layouts::column(content, 6);
    m_rows = new QWidget(content);
    m_rowsLayout = Layouts::column(m_rows, 6);
    column->addWidget(m_rows);
    // m_expand stays null when the list fits collapsed; rebuildRows checks for that before setting
    // its text.
    if (session.filesEdited.size() > SessionSummaryText::collapsedFileCount) {
        m_expand = new QPushButton(content);
        m_expand->setObjectName(QStringLiteral("expandFilesButton"));
        m_expand->setFlat(true);
        SummaryLinks::styleAsLink(m_expand);
        m_expand->setFont(SummaryFonts::subheadline(font()));
        connect(m_expand, &QPushButton::clicked, this, [this] { setShowsAll(!m_showsAll); });
        column->addWidget(m_expand, 0, Qt::AlignLeft);
    }
    column->addStretch(1);
    rebuildRows();
}

void SessionFilesEditedCard::setShowsAll(bool showsAll)
{
    m_showsAll = showsAll;
    rebuildRows();
}

std::optional<QUrl> SessionFilesEditedCard::fileURL(const QString &path) const
{
    if (!m_isOnThisMachine)
        return std::nullopt;
    return LocalProjectPaths::existingFileURL(path, m_session.projectPath);
}

void SessionFilesEditedCard::rebuildRows()
{
    // Rows are rebuilt from scratch on each toggle; the old ones are cleared through
    // PageSwap::clearLater before the new set is added.
    PageSwap::clearLater(m_rowsLayout);
    for (const QString &path : SessionSummaryText::visibleFiles(m_session.filesEdited, m_showsAll))
        m_rowsLayout->addWidget(fileRow(path));
    if (m_expand) {
        // For example, 8 paths with a collapsed count of 5 give "+3 more" while collapsed, and
        // "Show less" once expanded.
        const qsizetype more = m_session.filesEdited.size() - SessionSummaryText::collapsedFileCount;
        m_expand->setText(m_showsAll ? tr("Show less") : tr("+%1 more").arg(more));
    }
}

QWidget *SessionFilesEditedCard::fileRow(const QString &path)
{
    auto *row = new QWidget(m_rows);
    row->setObjectName(QStringLiteral("fileRow"));
    auto *layout = Layouts::row(row, 8);
    // Left elision keeps the file name at the end visible; the tooltip carries the full path
    // without home abbreviation.
    QLabel *text = new ClampedLabel(abbreviateHomePath(path), Qt::ElideLeft, row);
    text->setObjectName(QStringLiteral("filePath"));
    text->setFont(SummaryFonts::monospaced(font(), 11));
    text->setForegroundRole(QPalette::PlaceholderText);
    text->setToolTip(plainToolTip(path));
    Labels::selectable(text);
    layout->addWidget(text, 1);

    // The right-click menu lists the row's actions in the order they are added: Copy Path, then
    // the reveal action when there is one.
    row->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copyAction = new QAction(tr("Copy Path"), row);
    connect(copyAction, &QAction::triggered, row, [path] { copyStringToPasteboard(path); });
    row->addAction(copyAction);

    if (const auto url = fileURL(path)) {
        const QString title = FileManagerReveal::actionTitle();
        auto *reveal = new QToolButton(row);
        reveal->setObjectName(QStringLiteral("revealButton"));
        reveal->setAutoRaise(true);
        reveal->setIcon(SymbolIcon::icon(QStringLiteral("folder")));
        reveal->setToolTip(title);
        reveal->setAccessibleName(title);
        // The URL and the reveal function are copied out, so the lambdas never touch the card.
        // Connecting with the row as context ties each connection to the row's lifetime.
        const QUrl target = *url;
        const auto revealFile = m_context.reveal;
        connect(reveal, &QToolButton::clicked, row, [revealFile, target] { revealFile(target); });
        layout->addWidget(reveal);
        auto *revealAction = new QAction(title, row);
        connect(revealAction, &QAction::triggered, row, [revealFile, target] { revealFile(target); });
        row->addAction(revealAction);
    }
    // The copy button is added in every row, after the optional reveal button.
    auto *copy = new CopyButton(tr("Copy Path"), [path] { copyStringToPasteboard(path); }, row);
    copy->setObjectName(QStringLiteral("copyPathButton"));
    copy->setToolButtonStyle(Qt::ToolButtonIconOnly);
    copy->setAutoRaise(true);
    layout->addWidget(copy);
    return row;
}

#include "moc_SessionFilesEditedCard.cpp"
