#include "SetupAssistantView.h"

#include "ManualCommandsPopover.h"

#include "Services/AuthService.h"
#include "Stores/LocalSetup/LocalSetupService.h"
#include "Stores/LocalSetup/SetupPresentation.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

using SetupPresentation::RailItem;

QLabel *plainLabel(const QString &text, QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

AdaptiveColor tintOf(SetupPresentation::NoticeTint tint)
{
    switch (tint) {
    case SetupPresentation::NoticeTint::failure:
        return Palette::danger;
    case SetupPresentation::NoticeTint::warning:
        return Palette::warning;
    case SetupPresentation::NoticeTint::accent:
        break;
    }
    return Palette::accentBlue;
}

// The glyph of a rail row: a symbol on a circle in the status colour.
std::pair<QString, AdaptiveColor> glyphOf(RailItem::Status status)
{
    switch (status) {
    case RailItem::Status::pending:
        return {QStringLiteral("○"), Palette::controlBorder};
    case RailItem::Status::running:
        return {QStringLiteral("◉"), Palette::accentBlue};
    case RailItem::Status::done:
        return {QStringLiteral("✓"), Palette::success};
    case RailItem::Status::skipped:
        return {QStringLiteral("–"), Palette::mutedText};
    case RailItem::Status::attention:
        return {QStringLiteral("!"), Palette::warning};
    case RailItem::Status::failed:
        return {QStringLiteral("✕"), Palette::danger};
    }
    return {};
}

QString statusName(RailItem::Status status)
{
    static const char *names[] = {"pending", "running", "done", "skipped", "attention", "failed"};
    return QLatin1String(names[int(status)]);
}

} // namespace

SetupAssistantView::SetupAssistantView(LocalSetupService &setup, AuthService &auth, GraphQLClient &network,
                                       OpenLink openLink, QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_auth(auth)
    , m_network(network)
    , m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("setupAssistant"));
    setWindowTitle(tr("Set Up This Mac"));
    setAutoFillBackground(true);
    setFixedWidth(820);
    setMinimumHeight(440);
    setMaximumHeight(560);
    resize(820, 560);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildSidebar());
    layout->addWidget(buildMain(), 1);

    connect(&m_setup, &LocalSetupService::changed, this, &SetupAssistantView::refresh);
    connect(&m_auth, &AuthService::isAuthenticatedChanged, this, &SetupAssistantView::refresh);
    auto *refreshShortcut = new QShortcut(QKeySequence::Refresh, this);
    connect(refreshShortcut, &QShortcut::activated, this, [this] {
        if (!m_setup.isChecking() && !m_setup.isBusy())
            detachWithAlert(m_setup.check(), this);
    });
    refresh();
}

QWidget *SetupAssistantView::buildSidebar()
{
    auto *sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("setupSidebar"));
    sidebar->setFixedWidth(240);
    sidebar->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(18, 24, 18, 24);
    layout->setSpacing(6);
    auto *heading = plainLabel(tr("Set Up This Mac"), sidebar, "setupSidebarTitle");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    m_rail = new QVBoxLayout;
    m_rail->setSpacing(4);
    layout->addLayout(m_rail);
    layout->addStretch();
    layout->addWidget(plainLabel(tr("No administrator password needed"), sidebar, "setupAdminNote"));
    return sidebar;
}

QWidget *SetupAssistantView::buildMain()
{
    auto *main = new QWidget(this);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header, notices and log scroll; the action bar and footer stay in place.
    auto *scroll = new QScrollArea(main);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(32, 32, 32, 18);
    layout->setSpacing(18);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    main = content;

    m_hero = plainLabel(QString(), main, "setupHeroBadge");
    m_hero->setFixedSize(72, 72);
    m_hero->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_hero);
    m_title = plainLabel(QString(), main, "setupTitle");
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(20);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    m_subtitle = plainLabel(QString(), main, "setupSubtitle");
    layout->addWidget(m_subtitle);

    m_notice = new QWidget(main);
    m_notice->setObjectName(QStringLiteral("setupStatusNotice"));
    auto *noticeLayout = new QHBoxLayout(m_notice);
    noticeLayout->setContentsMargins(14, 12, 14, 12);
    m_noticeIcon = plainLabel(QString(), m_notice, "setupNoticeIcon");
    m_noticeIcon->setWordWrap(false);
    auto *noticeText = new QVBoxLayout;
    m_noticeTitle = plainLabel(QString(), m_notice, "setupNoticeTitle");
    m_noticeDetail = plainLabel(QString(), m_notice, "setupNoticeDetail");
    m_noticeDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noticeText->addWidget(m_noticeTitle);
    noticeText->addWidget(m_noticeDetail);
    noticeLayout->addWidget(m_noticeIcon);
    noticeLayout->addLayout(noticeText, 1);
    m_notice->setAutoFillBackground(true);
    layout->addWidget(m_notice);

    m_browserNotice = new QWidget(main);
    m_browserNotice->setObjectName(QStringLiteral("setupBrowserNotice"));
    m_browserNotice->setAutoFillBackground(true);
    auto *browserLayout = new QHBoxLayout(m_browserNotice);
    browserLayout->setContentsMargins(14, 12, 14, 12);
    auto *browserText = new QVBoxLayout;
    browserText->addWidget(plainLabel(tr("Finish connecting in your browser"), m_browserNotice, "setupBrowserTitle"));
    m_browserText = plainLabel(QString(), m_browserNotice, "setupBrowserDetail");
    browserText->addWidget(m_browserText);
    browserLayout->addLayout(browserText, 1);
    auto *openPage = new QPushButton(tr("Open Page"), m_browserNotice);
    openPage->setObjectName(QStringLiteral("setupOpenPage"));
    connect(openPage, &QPushButton::clicked, this, [this] {
        if (const auto &url = m_setup.handshakeURL(); url && m_openLink)
            m_openLink(*url);
    });
    browserLayout->addWidget(openPage);
    layout->addWidget(m_browserNotice);

    m_logSection = new QWidget(main);
    auto *logLayout = new QVBoxLayout(m_logSection);
    logLayout->setContentsMargins(0, 0, 0, 0);
    auto *logHeader = new QHBoxLayout;
    m_disclosure = new QPushButton(m_logSection);
    m_disclosure->setObjectName(QStringLiteral("setupDetailsToggle"));
    m_disclosure->setFlat(true);
    connect(m_disclosure, &QPushButton::clicked, this, [this] { setShowsLog(!m_showsLog); });
    logHeader->addWidget(m_disclosure);
    logHeader->addStretch();
    auto *copyLog = new CopyButton(tr("Copy Log"), [this] { QApplication::clipboard()->setText(logText()); }, m_logSection);
    copyLog->setObjectName(QStringLiteral("setupCopyLog"));
    m_copyLog = copyLog;
    logHeader->addWidget(copyLog);
    logLayout->addLayout(logHeader);
    m_console = new QTextEdit(m_logSection);
    m_console->setObjectName(QStringLiteral("setupLogConsole"));
    m_console->setReadOnly(true);
    m_console->setAcceptRichText(false);
    m_console->setFixedHeight(150);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9);
    m_console->setFont(mono);
    logLayout->addWidget(m_console);
    layout->addWidget(m_logSection);
    layout->addStretch();
    main = scroll->parentWidget();
    auto *bars = new QVBoxLayout;
    bars->setContentsMargins(32, 0, 32, 18);
    column->addLayout(bars);

    auto *actions = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), main);
    m_cancel->setObjectName(QStringLiteral("setupCancel"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_setup.cancelInstall(); });
    m_checkAgain = new QPushButton(main);
    m_checkAgain->setObjectName(QStringLiteral("setupCheckAgain"));
    m_checkAgain->setToolTip(tr("Check Again (%1)").arg(QKeySequence(QKeySequence::Refresh).toString(QKeySequence::NativeText).toHtmlEscaped()));
    connect(m_checkAgain, &QPushButton::clicked, this, [this] { detachWithAlert(m_setup.check(), this); });
    m_primary = new QPushButton(main);
    m_primary->setObjectName(QStringLiteral("setupPrimary"));
    m_primary->setDefault(true);
    connect(m_primary, &QPushButton::clicked, this,
            [this] { m_setup.startSetup(m_network, m_auth.isAuthenticated()); });
    actions->addWidget(m_cancel);
    actions->addWidget(m_checkAgain);
    actions->addStretch();
    actions->addWidget(m_primary);
    bars->addLayout(actions);

    auto *footer = new QHBoxLayout;
    m_useTerminal = new QPushButton(tr("Use Terminal Instead"), main);
    m_useTerminal->setObjectName(QStringLiteral("setupUseTerminal"));
    m_useTerminal->setFlat(true);
    connect(m_useTerminal, &QPushButton::clicked, this, &SetupAssistantView::showManualCommands);
    m_skip = new QPushButton(tr("Skip for Now"), main);
    m_skip->setObjectName(QStringLiteral("setupSkip"));
    m_skip->setFlat(true);
    m_skip->setToolTip(tr("Open Orvella without the CLI. Setup is offered again next launch."));
    connect(m_skip, &QPushButton::clicked, this, [this] { m_setup.skipForThisLaunch(); });
    footer->addWidget(m_useTerminal);
    footer->addStretch();
    footer->addWidget(m_skip);
    bars->addLayout(footer);
    return main;
}

QString SetupAssistantView::logText() const
{
    return m_setup.log().join(QLatin1Char('\n'));
}

void SetupAssistantView::setShowsLog(bool shows)
{
    m_showsLog = shows;
    refresh();
}

void SetupAssistantView::showManualCommands()
{
    auto *popover = new ManualCommandsPopover(m_setup.webBaseUrl(), this);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->adjustSize();
    const QPoint anchor = m_useTerminal->mapToGlobal(QPoint(0, 0));
    popover->move(anchor.x(), anchor.y() - popover->height());
    popover->show();
}

void SetupAssistantView::refresh()
{
    using namespace SetupPresentation;
    const QPalette &palette = this->palette();
    QPalette card = palette;
    card.setColor(QPalette::Window, Palette::color(Palette::cardBackground, palette));
    setPalette(card);
    if (QWidget *sidebar = findChild<QWidget *>(QStringLiteral("setupSidebar"))) {
        QPalette well = palette;
        well.setColor(QPalette::Window, Palette::color(Palette::wellBackground, palette));
        sidebar->setPalette(well);
    }
    const bool failed = failedStep(m_setup) != nullptr;
    // Details open by themselves when a step fails; only the user closes them again.
    if (failed && !m_hadFailure)
        m_showsLog = true;
    m_hadFailure = failed;

    static const char *badgeNames[] = {"attention", "working", "success", "failure"};
    static const char *badgeSymbols[] = {"!", "↓", "✓", "✕"};
    static const AdaptiveColor badgeColors[] = {Palette::warning, Palette::accentBlue, Palette::success, Palette::danger};
    const int badge = int(heroBadge(m_setup));
    m_hero->setProperty("badge", QLatin1String(badgeNames[badge]));
    m_hero->setText(QString::fromUtf8(badgeSymbols[badge]));
    m_hero->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 36px; font-size: 28px; font-weight: bold; }")
                              .arg(Palette::color(badgeColors[badge], palette).name()));
    m_title->setText(title(m_setup));
    m_subtitle->setText(subtitle(m_setup));

    const std::optional<Notice> notice = statusNotice(m_setup);
    m_notice->setVisible(notice.has_value());
    if (notice) {
        QColor tint = Palette::color(tintOf(notice->tint), palette);
        m_noticeIcon->setText(notice->tint == NoticeTint::accent ? QStringLiteral("…") : QStringLiteral("!"));
        m_noticeIcon->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(tint.name()));
        m_noticeTitle->setText(notice->title);
        m_noticeDetail->setText(notice->detail);
        m_noticeDetail->setVisible(!notice->detail.isEmpty());
        tint.setAlphaF(0.14);
        m_notice->setStyleSheet(QStringLiteral("#setupStatusNotice { background: %1; border-radius: 12px; }").arg(tint.name(QColor::HexArgb)));
    }
    m_browserNotice->setVisible(m_setup.handshakeURL().has_value());
    m_browserText->setText(tr("Approve this Mac on %1, then come back here.").arg(m_setup.webBaseUrl().host()));

    m_logSection->setVisible(!m_setup.log().isEmpty());
    m_disclosure->setText((m_showsLog ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) + (m_showsLog ? tr("Hide Details") : tr("Show Details")));
    m_copyLog->setVisible(m_showsLog);
    m_console->setVisible(m_showsLog);
    refreshLog();

    const bool installing = m_setup.isInstalling();
    m_cancel->setVisible(installing);
    m_checkAgain->setVisible(!installing);
    m_checkAgain->setText(m_setup.isChecking() ? tr("Checking…") : tr("Check Again"));
    m_checkAgain->setEnabled(!m_setup.isChecking() && !m_setup.didFinish());
    // "&" would be read as a mnemonic marker ("Install & Start").
    m_primary->setText(primaryButtonTitle(m_setup).replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_primary->setEnabled(!installing && !m_setup.runningAction() && !m_setup.isChecking() && !m_setup.didFinish());
    m_skip->setEnabled(!installing && !m_setup.didFinish());
    refreshRail();
}

void SetupAssistantView::refreshRail()
{
    while (QLayoutItem *item = m_rail->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QPalette &palette = this->palette();
    for (const RailItem &item : SetupPresentation::railItems(m_setup, m_auth.isAuthenticated())) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("setupStep-") + LocalSetup::rawValue(item.id));
        row->setProperty("status", statusName(item.status));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(10);
        const auto [symbol, color] = glyphOf(item.status);
        auto *glyph = plainLabel(symbol, row, "setupStepGlyph");
        glyph->setWordWrap(false);
        glyph->setFixedWidth(18);
        glyph->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(Palette::color(color, palette).name()));
        layout->addWidget(glyph, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *title = plainLabel(LocalSetup::stepTitle(item.id), row, "setupStepTitle");
        QFont font = title->font();
        font.setWeight(item.status == RailItem::Status::running ? QFont::DemiBold : QFont::Normal);
        title->setFont(font);
        if (item.status == RailItem::Status::pending)
            title->setForegroundRole(QPalette::PlaceholderText);
        auto *detail = plainLabel(item.detail, row, "setupStepDetail");
        detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (item.status == RailItem::Status::failed)
            detail->setStyleSheet(QStringLiteral("color: %1;").arg(Palette::color(Palette::danger, palette).name()));
        else
            detail->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(title);
        texts->addWidget(detail);
        layout->addLayout(texts, 1);
        m_rail->addWidget(row);
    }
}

void SetupAssistantView::refreshLog()
{
    if (m_shownLogRevision == m_setup.logRevision())
        return;
    m_shownLogRevision = m_setup.logRevision();
    m_console->clear();
    QTextCursor cursor(m_console->document());
    QTextCharFormat command;
    command.setForeground(Palette::color(Palette::accentBlue, palette()));
    QTextCharFormat output;
    output.setForeground(Palette::color(Palette::mutedText, palette()));
    bool first = true;
    for (const QString &line : m_setup.log()) {
        if (!first)
            cursor.insertBlock();
        first = false;
        cursor.insertText(line, line.startsWith(QStringLiteral("$ ")) ? command : output);
    }
    m_console->verticalScrollBar()->setValue(m_console->verticalScrollBar()->maximum());
}
