/*
 * Builds the tray panel's cards, header, footer and app mark from values handed in at
 * construction. Each card is a MenuBarSection filled once in its constructor and is never updated
 * afterwards. A change is shown by building a new card. User actions leave only through signals: a
 * row click or context-menu choice emits an open or copy request carrying the session id, command
 * id or command text captured when the row was made. The MenuBarTexts helpers produce every text
 * whose wording depends on the data, so the cards and other callers phrase cost, subtitles and
 * status alike.
 */
#include "MenuBarCards.h"

#include "Core/Formatters.h"
#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"
#include "UI/RefreshStatus.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Labels::clickThrough;
using Labels::plain;
using Labels::secondary;

// Escapes the text and wraps it in a paragraph that keeps its spaces and line breaks. A tooltip
// then shows markup-like text, such as "<$0.01" or a shell command, literally as rich text.
QString escaped(const QString &text)
{
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

namespace MenuBarTexts {

QString cost(double usd)
{
    // Only positive amounts below a cent get the marker: 0.004 gives "<$0.01", while 0 gives
    // "$0.00" and 0.015 gives "$0.02" after rounding.
    if (usd > 0 && usd < 0.01)
        return QStringLiteral("<$0.01");
    return QString::asprintf("$%.2f", usd);
}

QString sessionSubtitle(const RecentSessionSummary &session, const QDateTime &now)
{
    QStringList parts;
    if (session.projectName)
        parts.append(*session.projectName);
    // Clamping to now makes a start time later than now (clock skew) read as "now" rather than as
    // a future time.
    if (session.startTime)
        parts.append(abbreviatedRelativeTime(std::min(*session.startTime, now), now));
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString commandStatus(const RecentCommandSummary &command)
{
    // Result 0 counts as success. Any other value, including a negative one, is shown as the exit
    // status number.
    if (command.result == 0)
        return QCoreApplication::translate("MenuBar", "Succeeded");
    return QCoreApplication::translate("MenuBar", "Exited with status %1").arg(command.result);
}

QString lastUpdatedLine(const std::optional<QDateTime> &lastUpdated, bool isRefreshing)
{
    // Only the idle, never-updated case has its own text. Refreshing or having a time is delegated
    // to RefreshStatus with no error.
    if (!isRefreshing && !lastUpdated)
        return QCoreApplication::translate("MenuBar", "Not updated yet");
    return RefreshStatus::subtitle(std::nullopt, lastUpdated, isRefreshing);
}

} // namespace MenuBarTexts

// The empty card gets roomy text margins. A card with rows gets thin ones, because each row button
// carries its own padding.
MenuBarSessionsCard::MenuBarSessionsCard(const std::vector<RecentSessionSummary> &sessions, const QDateTime &now,
                                         QWidget *parent)
    : MenuBarSection(tr("Recent Sessions"), sessions.empty() ? QMargins(12, 10, 12, 10) : QMargins(4, 4, 4, 4),
                     makeMenuBarShowAllButton(), parent)
{
    setObjectName(QStringLiteral("menuBarSessionsCard"));
    // The accessory is the "Show All" button made just above. Its click goes straight out as
    // showAllRequested.
    connect(qobject_cast<QAbstractButton *>(accessory()), &QAbstractButton::clicked, this,
            &MenuBarSessionsCard::showAllRequested);
    // No sessions: a single placeholder row, no row buttons, and rows() stays empty.
    if (sessions.empty()) {
        contentLayout()->addWidget(makeMenuBarEmptyRow(tr("No coding agent sessions yet"), card()));
        return;
    }
    for (const RecentSessionSummary &session : sessions) {
        auto *row = new MenuBarRowButton(8, 8, 8, card());
        // The session id in the object name lets each row be found individually, for example
        // "menuBarSession_abc".
        row->setObjectName(QStringLiteral("menuBarSession_") + session.sessionId);
        row->setToolTip(escaped(tr("Open in Orvella (Alt-click opens a new window)")));
        auto *line = Layouts::row(row, 10, row->padding());
        // A session with a known agent shows that agent's brand mark. Otherwise it shows a generic
        // terminal glyph.
        QWidget *icon = session.agent ? static_cast<QWidget *>(new AgentBrandMark(*session.agent, 14, row))
                                      : plain(SymbolIcon::glyph(QStringLiteral("terminal")), row);
        icon->setFixedWidth(16);
        // The icon and the labels let mouse events pass, so a click anywhere on the row reaches
        // the row button.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        // One line each, cut where it does not fit.
        QLabel *title = clickThrough(Labels::clamped(session.displayTitle(), 1, row, QStringLiteral("sessionTitle")));
        QLabel *subtitle = secondary(
            clickThrough(Labels::clamped(MenuBarTexts::sessionSubtitle(session, now), 1, row, QStringLiteral("sessionSubtitle"))));
        for (QLabel *text : {title, subtitle}) {
            // An ignored horizontal size policy lets the labels shrink below their text width. A
            // long title is then clamped instead of widening the panel.
            text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            texts->addWidget(text);
        }
        line->addLayout(texts, 1);
        line->addSpacing(4);
        auto *figures = new QVBoxLayout;
        figures->setSpacing(1);
        // Cost above compact token count, both right-aligned, as a column beside the title texts.
        auto *cost = clickThrough(plain(MenuBarTexts::cost(session.costUsd), row, QStringLiteral("sessionCost")));
        cost->setAlignment(Qt::AlignRight);
        figures->addWidget(cost);
        auto *tokens = secondary(clickThrough(plain(formatLocalizedCompactInt(session.tokens), row, QStringLiteral("sessionTokens"))));
        tokens->setAlignment(Qt::AlignRight);
        figures->addWidget(tokens);
        line->addLayout(figures);
        row->setAccessibleName(session.displayTitle());

        // The id is copied so the lambdas do not depend on the `sessions` vector outliving the
        // card.
        const QString id = session.sessionId;
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            // Alt stands for the Option key: a new window of the session's own.
            Q_EMIT openRequested(id, QApplication::keyboardModifiers().testFlag(Qt::AltModifier));
        });
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        // Right-click builds a fresh menu each time, parented to the row.
        connect(row, &QWidget::customContextMenuRequested, this, [this, row, id](const QPoint &pos) {
            auto *menu = new QMenu(row);
            // Delete-on-close frees the menu once it is dismissed, so repeated right-clicks do not
            // pile up menus under the row.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            connect(menu->addAction(SharedVocabulary::openInNewWindow()), &QAction::triggered, this,
                    [this, id] { Q_EMIT openRequested(id, true); });
            // The copy action's context is the row, so the connection goes away with the row.
            connect(menu->addAction(tr("Copy Session ID")), &QAction::triggered, row, [id] { copyStringToPasteboard(id); });
            menu->popup(row->mapToGlobal(pos));
        });
        // rows() exposes these buttons in display order. Only real session rows are listed, never
        // the empty placeholder.
        m_rows.append(row);
        contentLayout()->addWidget(row);
    }
}

MenuBarTodayCard::MenuBarTodayCard(const std::optional<TodaySpendCalculator::Spend> &spend, QWidget *parent)
    : MenuBarSection(tr("Today"), QMargins(), nullptr, parent)
{
    setObjectName(QStringLiteral("menuBarTodayCard"));
    const QString dash = QStringLiteral("—");
    // Without a spend value both cells show a dash instead of zeros. The unknown state then does
    // not look like a day with no use.
    const QList<std::pair<QString, QString>> cells{
        {spend ? formatLocalizedCompactInt(spend->tokens) : dash, SharedVocabulary::tokens()},
        {spend ? MenuBarTexts::cost(spend->costUsd) : dash, SharedVocabulary::cost()}};
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // A vertical hairline goes before every cell after the first, so two cells get exactly one
    // divider.
    for (qsizetype index = 0; index < cells.size(); ++index) {
        if (index > 0) {
            auto *line = new MenuBarHairline(Qt::Vertical, card());
            row->addWidget(line);
        }
        auto *cell = new QWidget(card());
        auto *column = Layouts::column(cell, 1, QMargins(12, 10, 12, 10));
        // Cell 0 is tokens and cell 1 is cost, matching the order of `cells` above.
        const QString name = index == 0 ? QStringLiteral("todayTokens") : QStringLiteral("todayCost");
        // Only the figure is enlarged (20, with the flag set). The caption beneath stays
        // secondary.
        column->addWidget(Labels::sized(clickThrough(plain(cells[index].first, cell, name)), 20, true));
        column->addWidget(secondary(clickThrough(plain(cells[index].second, cell))));
        // The whole cell is announced as one phrase, caption first, for example "Cost, $1.25".
        cell->setAccessibleName(cells[index].second + QStringLiteral(", ") + cells[index].first);
        row->addWidget(cell, 1);
    }
    contentLayout()->addLayout(row);
}

MenuBarCommandsCard::MenuBarCommandsCard(const QList<RecentCommandSummary> &commands, QWidget *parent)
    : MenuBarSection(tr("Recent Commands"), commands.isEmpty() ? QMargins(12, 10, 12, 10) : QMargins(6, 6, 6, 6),
                     makeMenuBarShowAllButton(), parent)
{
    setObjectName(QStringLiteral("menuBarCommandsCard"));
    connect(qobject_cast<QAbstractButton *>(accessory()), &QAbstractButton::clicked, this,
            &MenuBarCommandsCard::showAllRequested);
    if (commands.isEmpty()) {
        contentLayout()->addWidget(makeMenuBarEmptyRow(tr("No commands yet"), card()));
        return;
    }
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(11);
    // Only the first five commands get rows. A shorter list shows all of them, and the "Show All"
    // accessory reaches the rest.
    for (const RecentCommandSummary &command : commands.mid(0, 5)) {
        auto *row = new MenuBarRowButton(6, 0, 7, card());
        // Command ids are numbers, so a row is named like "menuBarCommand_42".
        row->setObjectName(QStringLiteral("menuBarCommand_%1").arg(command.id));
        // A fixed 26-pixel height keeps every command row the same height regardless of font
        // metrics.
        row->setFixedHeight(26);
        auto *line = Layouts::row(row, 9, row->padding());
        // The dot is green for result 0 and red for any other result, mirroring commandStatus.
        auto *dot = new MenuBarStatusDot(command.result == 0 ? Palette::success : Palette::danger, 6, row);
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(dot);
        // Eliding in the middle keeps both the program at the start and the last arguments at the
        // end of a long command visible.
        auto *text = new ClampedLabel(command.command, Qt::ElideMiddle, row);
        // An ignored width policy lets the command shrink and elide instead of stretching the
        // fixed-width panel.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        text->setFont(mono);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text, 1);
        const QString status = MenuBarTexts::commandStatus(command);
        // The outcome is shown only on hover and to assistive technology; the dot carries it
        // visually.
        row->setToolTip(escaped(status));
        row->setAccessibleDescription(status);
        const qint64 id = command.id;
        connect(row, &QAbstractButton::clicked, this, [this, id] { Q_EMIT openRequested(id); });
        // The text is copied so the context menu's copy action still has it after the summary list
        // is gone.
        const QString commandText = command.command;
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(row, &QWidget::customContextMenuRequested, this, [row, commandText](const QPoint &pos) {
            auto *menu = new QMenu(row);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            connect(menu->addAction(SharedVocabulary::copyCommand()), &QAction::triggered, row,
                    [commandText] { copyStringToPasteboard(commandText); });
            menu->popup(row->mapToGlobal(pos));
        });
        m_rows.append(row);
        contentLayout()->addWidget(row);
    }
}

// Builds one row from the status kind: a coloured dot, a text and, for a stopped daemon, a "Fix…"
// button.
MenuBarDaemonCard::MenuBarDaemonCard(const MenuBarDaemonStatus &status, QWidget *parent)
    : MenuBarSection(tr("This Computer"), QMargins(12, 10, 12, 10), nullptr, parent)
{
    setObjectName(QStringLiteral("menuBarDaemonCard"));
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    switch (status.kind) {
    case MenuBarDaemonStatus::Kind::running: {
        row->addWidget(new MenuBarStatusDot(Palette::success, 7, card()));
        // Empty detail text falls back to the bare label with its trailing space trimmed, "Running
        // ·". With "3 ms" the text reads "Running · 3 ms".
        const QString text = status.text.isEmpty() ? tr("Running · ").trimmed() : tr("Running · %1").arg(status.text);
        row->addWidget(clickThrough(plain(text, card(), QStringLiteral("daemonText"))), 1);
        break;
    }
    case MenuBarDaemonStatus::Kind::stopped: {
        row->addWidget(new MenuBarStatusDot(Palette::danger, 7, card()));
        // Not passed through: it shows the failure as its tooltip.
        auto *text = plain(tr("Not responding"), card(), QStringLiteral("daemonText"));
        // The escaped reason keeps its own line breaks in the tooltip, and any angle brackets in
        // it stay literal.
        text->setToolTip(escaped(status.text));
        row->addWidget(text, 1);
        row->addSpacing(4);
        auto *fix = new QPushButton(tr("Fix…"), card());
        fix->setObjectName(QStringLiteral("daemonFix"));
        // "Fix…" only emits fixRequested; what fixing does is up to whoever listens.
        connect(fix, &QPushButton::clicked, this, &MenuBarDaemonCard::fixRequested);
        row->addWidget(fix);
        break;
    }
    case MenuBarDaemonStatus::Kind::unknown:
        // Unknown, the default kind, shows a muted dot and a checking message with no action.
        row->addWidget(new MenuBarStatusDot(Palette::mutedText, 7, card()));
        row->addWidget(secondary(clickThrough(plain(tr("Checking the daemon…"), card(), QStringLiteral("daemonText")))), 1);
        break;
    }
    contentLayout()->addLayout(row);
}

MenuBarHeader::MenuBarHeader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuBarHeader"));
    // A deeper top margin (16) than bottom (4) sets the header apart from the cards that follow.
    auto *row = Layouts::row(this, 10, QMargins(16, 16, 16, 4));
    row->addWidget(new MenuBarAppIcon(26, this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    auto *title = Labels::weighted(clickThrough(plain(tr("Orvella"), this)), QFont::DemiBold);
    titles->addWidget(title);
    // The status label starts empty and is filled by setStatus at the end of the constructor.
    m_status = secondary(clickThrough(plain(QString(), this, QStringLiteral("menuBarStatus"))));
    titles->addWidget(m_status);
    row->addLayout(titles, 1);
    m_refresh = new MenuBarIconButton(tr("Refresh"), QStringLiteral("arrow.clockwise"), this);
    m_refresh->setObjectName(QStringLiteral("menuBarRefresh"));
    // Ctrl+R refreshes from anywhere in the panel while the button is enabled.
    m_refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_refresh, &QAbstractButton::clicked, this, &MenuBarHeader::refreshRequested);
    row->addWidget(m_refresh);
    auto *open = new MenuBarIconButton(tr("Open Orvella"), QStringLiteral("macwindow"), this);
    open->setObjectName(QStringLiteral("menuBarOpenApp"));
    connect(open, &QAbstractButton::clicked, this, &MenuBarHeader::openAppRequested);
    row->addWidget(open);
    // The initial state is neither updated nor refreshing, which reads "Not updated yet".
    setStatus(std::nullopt, false);
}

void MenuBarHeader::setStatus(const std::optional<QDateTime> &lastUpdated, bool isRefreshing)
{
    m_status->setText(MenuBarTexts::lastUpdatedLine(lastUpdated, isRefreshing));
    // A disabled button ignores its shortcut too.
    m_refresh->setEnabled(!isRefreshing);
}

MenuBarFooter::MenuBarFooter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuBarFooter"));
    auto *column = Layouts::column(this, 0, QMargins(12, 6, 12, 10));
    // Each action row is paired with the signal its click emits. The loop below then wires and
    // lays out all three the same way, in this order.
    const std::pair<QAbstractButton *, void (MenuBarFooter::*)()> rows[] = {
        {makeMenuBarActionRow(tr("Open Orvella"), QLatin1Char('o'), this), &MenuBarFooter::openAppRequested},
        {makeMenuBarActionRow(tr("Settings…"), QLatin1Char(','), this), &MenuBarFooter::openSettingsRequested},
        {makeMenuBarActionRow(tr("Quit Orvella"), QLatin1Char('q'), this), &MenuBarFooter::quitRequested},
    };
    for (const auto &[row, request] : rows) {
        connect(row, &QAbstractButton::clicked, this, request);
        column->addWidget(row);
    }
}

MenuBarAppIcon::MenuBarAppIcon(int size, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuBarAppIcon"));
    // The icon is square at the requested size. The paint code scales every measure from its
    // width.
    setFixedSize(size, size);
}

void MenuBarAppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by a quarter pixel keeps the 0.5-pixel border stroke entirely inside the widget
    // instead of clipped at its edges.
    const QRectF square = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    // The corner radius scales with size: a 26-pixel icon gets about 5.8 pixels, a 56-pixel one
    // about 12.5.
    const double radius = width() * 0.2237;
    painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 0.5));
    painter.setBrush(VisualColors::accent().resolved(palette()));
    painter.drawRoundedRect(square, radius, radius);
    // The ring's stroke is a tenth of the width but never under 1.5 pixels: 26 px gives 2.6, and
    // 12 px would give 1.5.
    painter.setPen(QPen(Qt::white, std::max(1.5, width() / 10.0)));
    painter.setBrush(Qt::NoBrush);
    // The ring's radius is 24% of the width, about 6.2 pixels on a 26-pixel icon, centred in the
    // square.
    painter.drawEllipse(square.center(), width() * 0.24, width() * 0.24);
}

#include "moc_MenuBarCards.cpp"
