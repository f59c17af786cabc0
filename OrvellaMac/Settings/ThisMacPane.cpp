#include "ThisMacPane.h"

#include "SettingsBanner.h"
#include "SettingsPaneSize.h"
#include "SettingsSection.h"

#include "Platform/FileManagerReveal.h"
#include "Services/AuthService.h"
#include "Stores/LocalSetup/LocalSetupService.h"
#include "Stores/LocalSetup/SetupPresentation.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

using Action = LocalSetup::Action;

QLabel *plain(const QString &text, QWidget *parent, const QString &objectName = {})
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(objectName);
    return label;
}

QLabel *colored(const QString &text, const AdaptiveColor &color, QWidget *parent, const QString &objectName = {})
{
    QLabel *label = plain(text, parent, objectName);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Palette::color(color, parent->palette()).name()));
    return label;
}

QLabel *failureText(const LocalSetupFailure &failure, QWidget *parent)
{
    QLabel *label = colored(QStringLiteral("⚠ ") + failure.message(), Palette::danger, parent, QStringLiteral("thisMacFailure"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget *buttonLine(QWidget *parent, const QList<QPushButton *> &buttons, bool enabled)
{
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (QPushButton *button : buttons) {
        button->setParent(line);
        layout->addWidget(button);
    }
    line->setEnabled(enabled);
    return line;
}

QPushButton *button(const QString &title, const QString &objectName)
{
    auto *button = new QPushButton(title);
    button->setObjectName(objectName);
    return button;
}

} // namespace

ThisMacPane::ThisMacPane(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, OpenLink openLink,
                         QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_auth(auth)
    , m_network(network)
    , m_openLink(std::move(openLink))
    , m_now([] { return std::chrono::steady_clock::now(); })
{
    SettingsPaneSize::apply(this, SettingsPaneSize::thisMacHeight);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    m_content = new QVBoxLayout(body);
    m_content->setContentsMargins(20, 12, 20, 20);
    m_content->setSpacing(16);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    connect(&m_setup, &LocalSetupService::changed, this, &ThisMacPane::rebuild);
    rebuild();
}

void ThisMacPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    checkIfDue();
}

bool ThisMacPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowActivate && isVisible())
        checkIfDue();
    return QWidget::eventFilter(watched, event);
}

void ThisMacPane::checkIfDue()
{
    const auto now = m_now();
    if (m_lastAutomaticCheck && now - *m_lastAutomaticCheck < automaticCheckInterval)
        return;
    m_lastAutomaticCheck = now;
    detachWithAlert(m_setup.check(), this);
}

void ThisMacPane::checkNow()
{
    m_lastAutomaticCheck = m_now();
    detachWithAlert(m_setup.check(), this);
}

QString ThisMacPane::diagnostics() const
{
    return SetupPresentation::diagnosticsText(m_setup.report(), QApplication::applicationVersion(),
                                              QStringLiteral(ORVELLA_BUILD_NUMBER), QSysInfo::prettyProductName());
}

void ThisMacPane::rebuild()
{
    while (QLayoutItem *item = m_content->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    if (QWidget *banner = topBanner())
        m_content->addWidget(banner);
    m_content->addWidget(toolSection());
    m_content->addWidget(daemonSection());
    m_content->addWidget(trackingSection());
    m_content->addWidget(setupSection());
    m_content->addWidget(diagnosticsSection());
    m_content->addWidget(terminalSection());
    m_content->addStretch();
}

QWidget *ThisMacPane::topBanner()
{
    const QPalette &palette = this->palette();
    if (const auto problem = m_setup.problem()) {
        const bool skipped = *problem == LocalSetupProblem::setupSkipped;
        auto *banner = new SettingsBanner(
            Palette::color(skipped ? Palette::warning : Palette::danger, palette), QStringLiteral("exclamationmark.triangle.fill"),
            skipped ? tr("Setup isn't finished") : tr("The daemon isn't running"),
            skipped ? tr("Install the CLI to track your shell and AI coding on this Mac. Run Full Setup does it all.")
                    : tr("Nothing is synced until it runs again. Restart it, or run the full setup."));
        banner->setObjectName(QStringLiteral("thisMacProblemBanner"));
        return banner;
    }
    const LocalSetup::Report &report = m_setup.report();
    if (m_setup.gate() != LocalSetup::Gate::passed || m_setup.isBusy() || !report.isReady() || !report.isAccountConnected)
        return nullptr;
    QLabel *checked = nullptr;
    if (const auto &at = m_setup.daemonCheckedAt())
        checked = plain(tr("Checked %1").arg(QLocale().toString(at->time(), QLocale::ShortFormat)), nullptr,
                        QStringLiteral("thisMacCheckedAt"));
    auto *banner = new SettingsBanner(Palette::color(Palette::success, palette), std::nullopt,
                                      tr("Everything on this Mac is set up and sending data."), std::nullopt, checked);
    banner->setObjectName(QStringLiteral("thisMacReadyBanner"));
    return banner;
}

QWidget *ThisMacPane::toolSection()
{
    auto *section = new SettingsSection(tr("Orvella CLI"));
    section->setObjectName(QStringLiteral("thisMacTool"));
    const LocalSetup::Report &report = m_setup.report();
    const auto &running = m_setup.runningAction();
    if (!report.cli) {
        QString status = tr("Not installed");
        if (running && running->kind == Action::Kind::reinstallCLI)
            status = tr("Installing…");
        else if (m_setup.gate() == LocalSetup::Gate::checking)
            status = tr("Checking…");
        section->addLabeledRow(tr("Status"), plain(status, section, QStringLiteral("thisMacToolStatus")));
    } else {
        section->addLabeledRow(tr("Status"), colored(tr("Installed"), Palette::success, section, QStringLiteral("thisMacToolStatus")));
        section->addLabeledRow(tr("Version"), plain(report.cli->version ? QStringLiteral("v") + *report.cli->version
                                                                        : QStringLiteral("—"),
                                                    section, QStringLiteral("thisMacToolVersion")));
        QLabel *location = plain(m_setup.machine().abbreviatingHome(report.cli->path), section, QStringLiteral("thisMacToolLocation"));
        location->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        location->setTextInteractionFlags(Qt::TextSelectableByMouse);
        section->addLabeledRow(tr("Location"), location);
        section->addLabeledRow(tr("Account"), plain(report.isAccountConnected ? tr("Connected") : tr("Not connected"), section,
                                                    QStringLiteral("thisMacAccount")));
    }
    const auto &failure = m_setup.actionFailure();
    if (failure && failure->action == Action::reinstallCLI())
        section->addRow(failureText(failure->failure, section));
    QPushButton *install = button(report.cli ? tr("Reinstall…") : tr("Install"), QStringLiteral("thisMacInstall"));
    connect(install, &QPushButton::clicked, this, [this, hasTool = report.cli.has_value()] {
        if (hasTool)
            confirmReinstall();
        else
            m_setup.runAction(Action::reinstallCLI());
    });
    section->addRow(buttonLine(section, {install}, !m_setup.isBusy()));
    return section;
}

void ThisMacPane::confirmReinstall()
{
    auto *dialog = new QMessageBox(QMessageBox::Question, tr("Reinstall the Orvella CLI?"),
                                   tr("This downloads and runs the official install script again. Your settings and history are kept."),
                                   QMessageBox::Cancel, this);
    dialog->setObjectName(QStringLiteral("thisMacReinstallDialog"));
    dialog->setTextFormat(Qt::PlainText);
    QPushButton *reinstall = dialog->addButton(tr("Reinstall"), QMessageBox::AcceptRole);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(reinstall, &QPushButton::clicked, this, [this] { m_setup.runAction(Action::reinstallCLI()); });
    dialog->open();
}

QWidget *ThisMacPane::daemonSection()
{
    auto *section = new SettingsSection(tr("Background Daemon"));
    section->setObjectName(QStringLiteral("thisMacDaemon"));
    const LocalSetup::Report &report = m_setup.report();
    const auto &running = m_setup.runningAction();
    const auto *info = report.daemon.asRunning();
    const auto *stopped = report.daemon.asStopped();
    QString status = info ? tr("Running") : stopped ? tr("Not responding") : tr("Checking…");
    if (running && running->kind == Action::Kind::restartDaemon)
        status = tr("Restarting…");
    const AdaptiveColor color = info ? Palette::success : stopped ? Palette::danger : Palette::mutedText;
    section->addLabeledRow(tr("Status"), colored(QStringLiteral("● ") + status, color, section, QStringLiteral("thisMacDaemonStatus")));
    if (info) {
        section->addLabeledRow(tr("Version"), plain(info->info.version ? QStringLiteral("v") + *info->info.version : QStringLiteral("—"),
                                                    section, QStringLiteral("thisMacDaemonVersion")));
        section->addLabeledRow(tr("Uptime"), plain(info->info.uptime.value_or(QStringLiteral("—")), section,
                                                   QStringLiteral("thisMacDaemonUptime")));
        section->addLabeledRow(tr("Latency"), plain(formatLatency(info->latencyMillis), section, QStringLiteral("thisMacDaemonLatency")));
    } else if (stopped) {
        QLabel *reason = plain(stopped->reason, section, QStringLiteral("thisMacDaemonReason"));
        reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        section->addLabeledRow(tr("Reason"), reason);
    }
    QLabel *socket = plain(report.socketPath, section, QStringLiteral("thisMacSocket"));
    socket->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    socket->setTextInteractionFlags(Qt::TextSelectableByMouse);
    section->addLabeledRow(tr("Socket"), socket);
    const auto &failure = m_setup.actionFailure();
    if (failure && failure->action == Action::restartDaemon())
        section->addRow(failureText(failure->failure, section));
    QPushButton *check = button(tr("Check Now"), QStringLiteral("thisMacCheckNow"));
    check->setEnabled(!m_setup.isChecking());
    connect(check, &QPushButton::clicked, this, &ThisMacPane::checkNow);
    QPushButton *restart = button(tr("Restart"), QStringLiteral("thisMacRestart"));
    restart->setEnabled(report.cli.has_value());
    connect(restart, &QPushButton::clicked, this, [this] { m_setup.runAction(Action::restartDaemon()); });
    section->addRow(buttonLine(section, {check, restart}, !m_setup.isBusy()));
    return section;
}

QWidget *ThisMacPane::trackingSection()
{
    auto *section = new SettingsSection(tr("AI Coding Tracking"),
                                        tr("Points the agent's telemetry at the daemon, which sends usage, cost and prompts to Orvella."));
    section->setObjectName(QStringLiteral("thisMacTracking"));
    const LocalSetup::Report &report = m_setup.report();
    for (AgentBrand brand : {AgentBrand::claude, AgentBrand::codex}) {
        const QString key = LocalSetup::agentArgument(brand);
        auto *row = new QWidget(section);
        row->setObjectName(QStringLiteral("thisMacAgent-") + key);
        auto *column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        auto *line = new QHBoxLayout;
        auto *names = new QVBoxLayout;
        names->addWidget(plain(AgentBrands::displayName(brand), row));
        const bool tracked = report.tracks(brand);
        const auto &running = m_setup.runningAction();
        const bool installing = running && *running == Action::installTracking(brand);
        if (installing)
            names->addWidget(colored(QStringLiteral("● ") + tr("Installing…"), Palette::mutedText, row, QStringLiteral("thisMacAgentStatus")));
        else if (tracked)
            names->addWidget(colored(QStringLiteral("● ") + tr("Sending usage to Orvella"), Palette::success, row, QStringLiteral("thisMacAgentStatus")));
        else
            names->addWidget(colored(QStringLiteral("● ") + tr("Not set up"), Palette::mutedText, row, QStringLiteral("thisMacAgentStatus")));
        line->addLayout(names, 1);
        auto *install = new QPushButton(tracked ? tr("Reinstall") : tr("Install"), row);
        install->setObjectName(QStringLiteral("thisMacAgentInstall"));
        install->setEnabled(!m_setup.isBusy() && report.cli.has_value());
        connect(install, &QPushButton::clicked, this, [this, brand] { m_setup.runAction(Action::installTracking(brand)); });
        line->addWidget(install);
        column->addLayout(line);
        const auto &failure = m_setup.actionFailure();
        if (failure && failure->action == Action::installTracking(brand))
            column->addWidget(failureText(failure->failure, row));
        section->addRow(row);
    }
    return section;
}

QWidget *ThisMacPane::setupSection()
{
    auto *section = new SettingsSection(tr("Setup"));
    section->setObjectName(QStringLiteral("thisMacSetup"));
    auto *line = new QWidget(section);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->addWidget(plain(tr("Run Full Setup"), line));
    QLabel *hint = plain(tr("Installs what's missing, connects your account and restarts the daemon."), line);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(hint);
    lineLayout->addLayout(texts, 1);
    if (!m_setup.isBusy()) {
        QPushButton *run = button(tr("Run Full Setup…"), QStringLiteral("thisMacRunFullSetup"));
        run->setEnabled(!m_setup.isChecking());
        connect(run, &QPushButton::clicked, this, [this] { m_setup.restartSetup(m_network, m_auth.isAuthenticated()); });
        lineLayout->addWidget(run);
    } else {
        QPushButton *cancel = button(tr("Cancel"), QStringLiteral("thisMacCancel"));
        connect(cancel, &QPushButton::clicked, this, [this] {
            m_setup.cancelInstall();
            m_setup.cancelAction();
        });
        lineLayout->addWidget(cancel);
    }
    section->addRow(line);
    if (!m_setup.steps().empty()) {
        for (const auto &item : SetupPresentation::railItems(m_setup, m_auth.isAuthenticated())) {
            QLabel *step = plain(LocalSetup::stepTitle(item.id) + QStringLiteral(" — ") + item.detail, section,
                                 QStringLiteral("thisMacStep"));
            step->setWordWrap(true);
            section->addRow(step);
        }
    }
    if (const auto &url = m_setup.handshakeURL()) {
        auto *browser = new QWidget(section);
        auto *browserLayout = new QHBoxLayout(browser);
        browserLayout->setContentsMargins(0, 0, 0, 0);
        browserLayout->addWidget(plain(tr("Finish connecting in your browser"), browser), 1);
        QPushButton *open = button(tr("Open Page"), QStringLiteral("thisMacOpenPage"));
        connect(open, &QPushButton::clicked, this, [this, link = *url] {
            if (m_openLink)
                m_openLink(link);
        });
        browserLayout->addWidget(open);
        section->addRow(browser);
    }
    if (!m_setup.log().isEmpty()) {
        auto *console = new QPlainTextEdit(section);
        console->setObjectName(QStringLiteral("thisMacLog"));
        console->setReadOnly(true);
        console->setFixedHeight(140);
        console->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        console->setPlainText(m_setup.log().join(QLatin1Char('\n')));
        console->verticalScrollBar()->setValue(console->verticalScrollBar()->maximum());
        section->addRow(console);
        const QString text = m_setup.log().join(QLatin1Char('\n'));
        auto *copy = new CopyButton(tr("Copy Log"), [text] { QApplication::clipboard()->setText(text); }, section);
        section->addRow(copy);
    }
    return section;
}

QWidget *ThisMacPane::diagnosticsSection()
{
    auto *section = new SettingsSection(tr("Diagnostics"));
    section->setObjectName(QStringLiteral("thisMacDiagnostics"));
    auto *line = new QWidget(section);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *text = plain(tr("Logs and versions for a support request."), line);
    text->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(text, 1);
    QPushButton *reveal = button(tr("Reveal Logs"), QStringLiteral("thisMacRevealLogs"));
    connect(reveal, &QPushButton::clicked, this, [this] {
        const QString folder = m_setup.machine().orvellaFolder();
        for (const QString &candidate : {folder + QStringLiteral("/logs"), folder}) {
            if (QFileInfo::exists(candidate)) {
                FileManagerReveal::reveal(QUrl::fromLocalFile(candidate));
                return;
            }
        }
        QApplication::beep();
    });
    layout->addWidget(reveal);
    auto *copy = new CopyButton(tr("Copy Diagnostics"), [this] { QApplication::clipboard()->setText(diagnostics()); }, line);
    copy->setObjectName(QStringLiteral("thisMacCopyDiagnostics"));
    layout->addWidget(copy);
    section->addRow(line);
    return section;
}

QWidget *ThisMacPane::terminalSection()
{
    auto *section = new SettingsSection(tr("Use Terminal Instead"), tr("Run these in order, then click Check Now."));
    section->setObjectName(QStringLiteral("thisMacTerminal"));
    QPushButton *open = button(tr("Open Terminal"), QStringLiteral("thisMacOpenTerminal"));
    open->setFlat(true);
    connect(open, &QPushButton::clicked, this, [] { SetupPresentation::openTerminalApp(); });
    section->addRow(buttonLine(section, {open}, true));
    for (const auto &command : SetupPresentation::manualCommands(m_setup.webBaseUrl())) {
        auto *row = new QWidget(section);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        QLabel *title = plain(command.title, row);
        title->setFixedWidth(140);
        layout->addWidget(title);
        const qsizetype space = command.command.indexOf(QLatin1Char(' '));
        QLabel *program = colored(space < 0 ? command.command : command.command.left(space), Palette::accentBlue, row,
                                  QStringLiteral("thisMacCommandProgram"));
        QLabel *rest = plain(space < 0 ? QString() : command.command.mid(space), row, QStringLiteral("thisMacCommandRest"));
        for (QLabel *label : {program, rest}) {
            label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        layout->addWidget(program);
        layout->addWidget(rest, 1);
        const QString text = command.command;
        layout->addWidget(new CopyButton(tr("Copy Command"), [text] { QApplication::clipboard()->setText(text); }, row));
        section->addRow(row);
    }
    return section;
}
