/*
 * Builds the key/value grid that describes where a session ran, adding one row per field in a
 * fixed order: client, models, machine, host alias, terminal, OS, repository, directory,
 * entrypoint, then the session id. Optional fields become rows only when the summary text helpers
 * report a value. The session id row is added unconditionally and last. Every row goes through
 * add, which records the label before passing the label, value widget and copy text to the base
 * grid, so rowLabels lists the rows in the same order they appear.
 */
#include "SessionInfoGrid.h"

#include "SessionSummaryContext.h"
#include "SessionSummaryText.h"

#include "UI/Labels.h"
#include "UI/PlainToolTip.h"
#include "Stores/Timeline/TimelineText.h"
#include "UI/Badges.h"
#include "UI/ClampedLabel.h"

#include "Core/Formatters.h"

#include <QLabel>

using SessionSummaryText::isPresent;

SessionInfoGrid::SessionInfoGrid(const SessionDetailData &session, const SessionSummaryContext &context,
                                 QWidget *parent)
    : KeyValueGrid(parent)
{
    setObjectName(QStringLiteral("sessionInfoGrid"));
    setFont(SummaryFonts::callout(font()));
    // Makes a word-wrapped plain label parented to the grid. With monospaced set, it uses a
    // size-12 monospaced font derived from the grid's own font.
    const auto text = [this](const QString &value, bool monospaced = false) {
        QLabel *label = Labels::plain(value, this);
        label->setWordWrap(true);
        if (monospaced)
            label->setFont(SummaryFonts::monospaced(font(), 12));
        return label;
    };

    // clientValue yields an optional value. The label shows that string and Copy copies the same
    // string.
    if (const auto client = SessionSummaryText::clientValue(session))
        add(tr("Client"), text(*client), *client);
    // Each model id is mapped to its display name and the names are joined with ", ", so two
    // models read "A, B". Both the shown text and the copied text are the display names, not the
    // raw ids.
    if (!session.modelsUsed.isEmpty()) {
        QStringList names;
        for (const QString &model : session.modelsUsed)
            names << modelDisplayName(model);
        const QString joined = names.join(QStringLiteral(", "));
        add(tr("Models"), text(joined, true), joined);
    }
    if (isPresent(session.machineName))
        add(tr("Machine"), text(*session.machineName), *session.machineName);
    if (isPresent(session.hostAlias))
        add(tr("Host Alias"), text(*session.hostAlias), *session.hostAlias);
    if (isPresent(session.terminalType)) {
        // As with models, both the shown text and the copied text are the display name rather than
        // the stored terminal type.
        const QString terminal = terminalDisplayName(session.terminalType);
        add(tr("Terminal"), text(terminal), terminal);
    }
    if (const auto os = SessionSummaryText::osValue(session))
        add(tr("OS"), text(*os), *os);
    if (isPresent(session.repository)) {
        const QString repository = *session.repository;
        QLabel *value = nullptr;
        // The repository becomes a link only when repositoryURL parses it. The label still shows
        // the raw repository text, elided in the middle, and the tooltip shows the parsed URL. The
        // lambda holds its own copies of the context and the URL, so it does not depend on locals
        // that go out of scope.
        if (const auto url = SessionSummaryText::repositoryURL(repository)) {
            auto *link = new ClampedLabel(repository, Qt::ElideMiddle, this);
            link->setLink(SummaryLinks::color());
            link->setToolTip(plainToolTip(url->toString()));
            const QUrl target = *url;
            connect(link, &ClampedLabel::activated, this, [context, target] { context.openWebLink(target); });
            value = link;
        } else {
            value = text(repository);
        }
        // Both branches set the same object name, so lookups find the value whether or not it is a
        // link.
        value->setObjectName(QStringLiteral("repositoryValue"));
        add(tr("Repository"), value, repository);
    }
    if (isPresent(session.projectPath)) {
        // ElideLeft keeps the end of the path visible when space is short. The label shows the
        // home-abbreviated path, while the tooltip and Copy keep the full path.
        QLabel *directory = new ClampedLabel(abbreviateHomePath(*session.projectPath), Qt::ElideLeft, this);
        directory->setFont(SummaryFonts::monospaced(font(), 12));
        directory->setToolTip(plainToolTip(*session.projectPath));
        add(tr("Directory"), directory, *session.projectPath);
    }
    if (isPresent(session.entrypoint))
        add(tr("Entrypoint"), text(*session.entrypoint, true), *session.entrypoint);
    // Added whatever the session holds. The placeholder text role mutes the id.
    QLabel *identifier = new ClampedLabel(session.sessionId, Qt::ElideMiddle, this);
    identifier->setFont(SummaryFonts::monospaced(font(), 12));
    identifier->setForegroundRole(QPalette::PlaceholderText);
    add(tr("Session ID"), identifier, session.sessionId);
}

void SessionInfoGrid::add(const QString &label, QWidget *value, const QString &copyText)
{
    // Recorded before addRow, so m_labels stays parallel to the grid's rows.
    m_labels << label;
    addRow(label, value, copyText);
}

#include "moc_SessionInfoGrid.cpp"
