/*
 * Builds the This Mac settings pane as a scrolling form of six sections: the CLI, the background
 * daemon, agent tracking, guided setup, diagnostics and manual terminal commands. The first four
 * section builders store the labels and buttons that their refresh methods later update. Any
 * change of the local setup service, any change of sign-in and each rebuilt form call refresh,
 * which updates the banner and those sections from the service's current report, running action,
 * last failure and busy state. Checks run when the pane is shown or its window is activated, at
 * most once per automaticCheckInterval, while Check Now always runs one and restarts that
 * interval.
 */
#include "ThisMacPane.h"

#include "SettingsBanner.h"
#include "SettingsFormHost.h"
#include "SettingsPaneSize.h"
#include "SettingsSection.h"

#include "Services/AuthService.h"
#include "Stores/LocalSetup/LocalSetupService.h"
#include "Stores/LocalSetup/SetupPresentation.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LinkFailureAlert.h"
#include "UI/Palette.h"
#include "UI/PlainScrollArea.h"
#include "UI/SetupLogConsole.h"
#include "UI/SetupStepRail.h"
#include "UI/StoreHost.h"
#include "UI/WindowActivationWatch.h"
#include "UI/SharedVocabulary.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

using Action = LocalSetup::Action;

// The steps as the kit's rail shows them, titled in the current language.
std::vector<SetupStepItem> stepItems(const LocalSetupService &setup, bool isSignedIn)
{
    std::vector<SetupStepItem> items;
    // Turns each rail item from the presentation layer into the rail widget's item; the title
    // comes from the step id, so it is in the current language.
    for (const SetupPresentation::RailItem &item : SetupPresentation::railItems(setup, isSignedIn))
        items.push_back({LocalSetup::rawValue(item.id), LocalSetup::stepTitle(item.id), item.detail, SetupStepItem::statusOf(item.status)});
    return items;
}

using Labels::plain;

// Sets the text and, only when it differs, sets both the WindowText and the Text palette roles to
// one colour. That colour is the given adaptive colour resolved against the label's palette, or
// the application's default window text when none is given, so a label that was coloured earlier
// goes back to the default. Skipping an unchanged palette avoids a setPalette call on every
// refresh.
void setText(QLabel *label, const QString &text, const std::optional<AdaptiveColor> &color = std::nullopt)
{
    label->setText(text);
    QPalette palette = label->palette();
    const QColor wanted = color ? Palette::color(*color, palette) : QApplication::palette(label).color(QPalette::WindowText);
    // Inside a section's box a label draws in the Text role, elsewhere in WindowText.
    if (palette.color(QPalette::WindowText) != wanted || palette.color(QPalette::Text) != wanted) {
        palette.setColor(QPalette::WindowText, wanted);
        palette.setColor(QPalette::Text, wanted);
        label->setPalette(palette);
    }
}

// Shows the failure of `action` in its place, or nothing when the last failure was another's.
void showFailure(QLabel *label, const std::optional<LocalSetup::ActionFailure> &failure, const Action &action)
{
    // The last failure is compared with the whole action passed in, so on a tracking row only the
    // install for that row's brand matches.
    const bool shown = failure && failure->action == action;
    if (shown)
        setText(label, QStringLiteral("⚠ ") + failure->failure.message(), Palette::danger);
    // The row is hidden whenever no failure is shown, so a stale message left in the label never
    // appears.
    SettingsSection::setRowVisible(label, shown);
}

// Parents each button to the new line and right-aligns the buttons behind a leading stretch.
QWidget *buttonLine(QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *line = new QWidget(parent);
    auto *layout = Layouts::row(line);
    layout->addStretch();
    for (QPushButton *button : buttons) {
        button->setParent(line);
        layout->addWidget(button);
    }
    return line;
}

QPushButton *button(const QString &title, const QString &objectName)
{
    // Created with no parent; the caller must reparent it, as buttonLine and the setup section do.
    auto *button = new QPushButton(title);
    button->setObjectName(objectName);
    return button;
}

} // namespace

ThisMacPane::ThisMacPane(LocalSetupService &setup, AuthService &auth, GraphQLClient &network, QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_auth(auth)
    , m_network(network)
    , m_now([] { return std::chrono::steady_clock::now(); })
{
    SettingsPaneSize::apply(this, SettingsPaneSize::thisMacHeight);
    // The host builds the form through buildForm and can build it again, so the member pointers to
    // rows always refer to the latest form.
    StoreHostBase *form = SettingsFormHost::create(this, [this] { return buildForm(); });
    // A form built for a new language shows the service's state, as the first one did.
    connect(form, &StoreHostBase::contentReplaced, this, &ThisMacPane::refresh);
    connect(&m_setup, &LocalSetupService::changed, this, &ThisMacPane::refresh);
    connect(&m_auth, &AuthService::isAuthenticatedChanged, this, &ThisMacPane::refresh);
    // Fills the first form from the service's state before the pane is shown.
    refresh();
    // The watch is a child of the pane; an activation of the window starts a check, subject to the
    // interval, only while the pane is visible.
    connect(new WindowActivationWatch(this), &WindowActivationWatch::windowActivated, this, [this] {
        if (isVisible())
            checkIfDue();
    });
}

QWidget *ThisMacPane::buildForm()
{
    // The rows of an earlier form go with it.
    m_banner = nullptr;
    // Clearing the key forces refreshBanner to make a banner for this form's layout; the old key
    // would match and skip it.
    m_bannerKey.clear();
    // trackingSection pushes the agent rows again; without clearing, refreshTracking would also
    // reach the rows of the earlier form.
    m_agents.clear();
    m_scroll = plainScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("thisMacScroll"));
    auto *body = new QWidget(m_scroll);
    m_content = Layouts::column(body, 16, QMargins(20, 12, 20, 20));
    // The section order here is the order on screen; refreshBanner inserts any banner above them
    // at index 0.
    for (QWidget *section : {toolSection(), daemonSection(), trackingSection(), setupSection(), diagnosticsSection(),
                             terminalSection()})
        m_content->addWidget(section);
    // The trailing stretch keeps the sections packed at the top when they are shorter than the
    // scroll area.
    m_content->addStretch();
    m_scroll->setWidget(body);
    return m_scroll;
}

void ThisMacPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each showing may start a check, under the same interval as window activation.
    checkIfDue();
}

void ThisMacPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A palette change reruns refresh so the colours set through setText and the appearance part
    // of the banner key are worked out again. m_console is set only once a form's setup section
    // exists, so refresh never runs against rows that are not built.
    if (event->type() == QEvent::PaletteChange && m_console)
        refresh();
}

void ThisMacPane::checkIfDue()
{
    // The clock is the steady clock, held as a function, so the interval is measured in monotonic
    // time. If the interval were 60 seconds, a show at 0 s checks, an activation at 30 s is
    // skipped, and one at 75 s checks again.
    const auto now = m_now();
    if (m_lastAutomaticCheck && now - *m_lastAutomaticCheck < automaticCheckInterval)
        return;
    // The time is recorded before the check starts, so an activation during a slow check does not
    // start a second one within the interval.
    m_lastAutomaticCheck = now;
    detachWithAlert(m_setup.check(), this);
}

void ThisMacPane::checkNow()
{
    // Recording the time here means a manual check also delays the next automatic one by a full
    // interval.
    m_lastAutomaticCheck = m_now();
    detachWithAlert(m_setup.check(), this);
}

QString ThisMacPane::diagnostics() const
{
    // Joins the report with the application version, the build number compiled into the binary and
    // the system's product name; Copy Diagnostics copies exactly this text.
    return SetupPresentation::diagnosticsText(m_setup.report(), QApplication::applicationVersion(),
                                              QStringLiteral(ORVELLA_BUILD_NUMBER), QSysInfo::prettyProductName());
}

void ThisMacPane::refresh()
{
    // Each part reads the service afresh and touches only its own widgets.
    refreshBanner();
    refreshTool();
    refreshDaemon();
    refreshTracking();
    refreshSetup();
}

void ThisMacPane::refreshBanner()
{
    const QPalette &palette = this->palette();
    const auto problem = m_setup.problem();
    const LocalSetup::Report &report = m_setup.report();
    // Ready needs all five conditions together: no problem, a passed gate, nothing busy, a ready
    // report and a connected account. When there is no problem but the pane is not ready, for
    // example with no account connected, no banner shows at all.
    const bool ready = !problem && m_setup.gate() == LocalSetup::Gate::passed && !m_setup.isBusy() && report.isReady()
                       && report.isAccountConnected;
    QString checked;
    // The check time is shown only on the ready banner, in the locale's short time format.
    if (const auto &at = m_setup.daemonCheckedAt(); ready && at)
        checked = tr("Checked %1").arg(QLocale().toString(at->time(), QLocale::ShortFormat));
    // The banner is made again only when what it says (or the appearance) changes.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(problem ? int(*problem) : -1)
                            .arg(ready)
                            .arg(checked)
                            .arg(int(Palette::appearanceOf(palette)));
    // The key has four parts, and with no problem the first part is -1; a change in any one part
    // rebuilds the banner, and otherwise the existing banner stays.
    if (key == m_bannerKey)
        return;
    m_bannerKey = key;
    // The old banner is hidden at once so it leaves the view now, while its deletion waits for the
    // event loop.
    if (m_banner) {
        m_banner->hide();
        m_banner->deleteLater();
        m_banner = nullptr;
    }
    if (problem) {
        // Only a skipped setup gets the warning colour and the setup wording; every other problem
        // gets the danger colour and the daemon wording.
        const bool skipped = *problem == LocalSetupProblem::setupSkipped;
        m_banner = new SettingsBanner(
            Palette::color(skipped ? Palette::warning : Palette::danger, palette), QStringLiteral("exclamationmark.triangle.fill"),
            skipped ? tr("Setup isn't finished") : tr("The daemon isn't running"),
            skipped ? tr("Install the CLI to track your shell and AI coding on this computer. Run Full Setup does it all.")
                    : tr("Nothing is synced until it runs again. Restart it, or run the full setup."));
        m_banner->setObjectName(QStringLiteral("thisMacProblemBanner"));
    } else if (ready) {
        // When the check time is known, it becomes a trailing label on the ready banner; otherwise
        // the banner has none.
        QLabel *checkedLabel = checked.isEmpty() ? nullptr : plain(checked, nullptr, QStringLiteral("thisMacCheckedAt"));
        m_banner = new SettingsBanner(Palette::color(Palette::success, palette), std::nullopt,
                                      tr("Everything on this computer is set up and sending data."), std::nullopt, checkedLabel);
        m_banner->setObjectName(QStringLiteral("thisMacReadyBanner"));
    }
    // Index 0 puts the banner above the first section.
    if (m_banner)
        m_content->insertWidget(0, m_banner);
}

QWidget *ThisMacPane::toolSection()
{
    auto *section = new SettingsSection(tr("Orvella CLI"));
    section->setObjectName(QStringLiteral("thisMacTool"));
    m_toolStatus = section->addValueRow(SharedVocabulary::status(), QStringLiteral("thisMacToolStatus"));
    m_toolVersion = section->addValueRow(tr("Version"), QStringLiteral("thisMacToolVersion"));
    m_toolLocation = Labels::selectable(Labels::monospaced(section->addValueRow(tr("Location"), QStringLiteral("thisMacToolLocation"))));
    m_toolAccount = section->addValueRow(tr("Account"), QStringLiteral("thisMacAccount"));
    // Starts hidden; showFailure reveals it only after a failed CLI install.
    m_toolFailure = Labels::selectable(Labels::wrapping(plain({}, section, QStringLiteral("thisMacFailure"))));
    m_toolFailure->hide();
    section->addRow(m_toolFailure);
    m_install = button(QString(), QStringLiteral("thisMacInstall"));
    // With a CLI found, the click first asks for confirmation; with none, it installs at once
    // through the reinstall action.
    connect(m_install, &QPushButton::clicked, this, [this] {
        if (m_setup.report().cli)
            confirmReinstall();
        else
            m_setup.runAction(Action::reinstallCLI());
    });
    section->addRow(buttonLine(section, {m_install}));
    return section;
}

void ThisMacPane::refreshTool()
{
    const LocalSetup::Report &report = m_setup.report();
    const auto &running = m_setup.runningAction();
    if (!report.cli) {
        QString status = tr("Not installed");
        // A running install outranks a running check: Installing… wins over Checking…, and with
        // neither the status reads Not installed.
        if (running && running->kind == Action::Kind::reinstallCLI)
            status = tr("Installing…");
        else if (m_setup.gate() == LocalSetup::Gate::checking)
            status = tr("Checking…");
        setText(m_toolStatus, status);
    } else {
        setText(m_toolStatus, tr("Installed"), Palette::success);
        setText(m_toolVersion, report.cli->version ? QStringLiteral("v") + *report.cli->version : QStringLiteral("—"));
        setText(m_toolLocation, m_setup.machine().abbreviatingHome(report.cli->path));
        setText(m_toolAccount, report.isAccountConnected ? tr("Connected") : tr("Not connected"));
    }
    // The version, location and account rows are shown only while a CLI is found; while they are
    // hidden their labels keep the last values, since those are written only when a CLI exists.
    for (QLabel *value : {m_toolVersion, m_toolLocation, m_toolAccount})
        SettingsSection::setRowVisible(value->parentWidget(), report.cli.has_value());
    showFailure(m_toolFailure, m_setup.actionFailure(), Action::reinstallCLI());
    m_install->setText(report.cli ? tr("Reinstall…") : tr("Install"));
    // The whole line is disabled while the service is busy, which disables the button inside it.
    m_install->parentWidget()->setEnabled(!m_setup.isBusy());
}

void ThisMacPane::confirmReinstall()
{
    // The dialog is window-modal, deletes itself when closed and is opened without blocking. Only
    // the Reinstall button, added with the accept role, runs the action; Cancel just closes the
    // dialog.
    auto *dialog = new QMessageBox(QMessageBox::Question, tr("Reinstall the Orvella CLI?"),
                                   tr("This downloads and runs the official install script again. Your settings and history are kept."),
                                   QMessageBox::Cancel, this);
    dialog->setObjectName(QStringLiteral("thisMacReinstallDialog"));
    // Plain text keeps the message from being read as rich text.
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
    m_daemonStatus = section->addValueRow(SharedVocabulary::status(), QStringLiteral("thisMacDaemonStatus"));
    m_daemonVersion = section->addValueRow(tr("Version"), QStringLiteral("thisMacDaemonVersion"));
    m_daemonUptime = section->addValueRow(tr("Uptime"), QStringLiteral("thisMacDaemonUptime"));
    m_daemonLatency = section->addValueRow(tr("Latency"), QStringLiteral("thisMacDaemonLatency"));
    m_daemonReason = Labels::selectable(section->addValueRow(tr("Reason"), QStringLiteral("thisMacDaemonReason")));
    m_socket = Labels::selectable(Labels::monospaced(section->addValueRow(tr("Socket"), QStringLiteral("thisMacSocket"))));
    m_daemonFailure = Labels::selectable(Labels::wrapping(plain({}, section, QStringLiteral("thisMacFailure"))));
    m_daemonFailure->hide();
    section->addRow(m_daemonFailure);
    m_checkNow = button(tr("Check Now"), QStringLiteral("thisMacCheckNow"));
    connect(m_checkNow, &QPushButton::clicked, this, &ThisMacPane::checkNow);
    m_restart = button(tr("Restart"), QStringLiteral("thisMacRestart"));
    connect(m_restart, &QPushButton::clicked, this, [this] { m_setup.runAction(Action::restartDaemon()); });
    section->addRow(buttonLine(section, {m_checkNow, m_restart}));
    return section;
}

void ThisMacPane::refreshDaemon()
{
    const LocalSetup::Report &report = m_setup.report();
    const auto &running = m_setup.runningAction();
    const auto *info = report.daemon.asRunning();
    const auto *stopped = report.daemon.asStopped();
    // The status comes from the report: running, stopped, or neither yet. A running restart
    // replaces that status, but the dot's colour still follows the report, so restarting a running
    // daemon shows Restarting… in the success colour.
    QString status = info ? tr("Running") : stopped ? tr("Not responding") : tr("Checking…");
    if (running && running->kind == Action::Kind::restartDaemon)
        status = tr("Restarting…");
    setText(m_daemonStatus, QStringLiteral("● ") + status, info ? Palette::success : stopped ? Palette::danger : Palette::mutedText);
    // Version, uptime and latency are written only for a running daemon and their rows are hidden
    // otherwise, just as the reason row shows only for a stopped one.
    if (info) {
        setText(m_daemonVersion, info->info.version ? QStringLiteral("v") + *info->info.version : QStringLiteral("—"));
        setText(m_daemonUptime, info->info.uptime.value_or(QStringLiteral("—")));
        setText(m_daemonLatency, formatLatency(info->latencyMillis));
    }
    for (QLabel *value : {m_daemonVersion, m_daemonUptime, m_daemonLatency})
        SettingsSection::setRowVisible(value->parentWidget(), info != nullptr);
    if (stopped)
        setText(m_daemonReason, stopped->reason);
    SettingsSection::setRowVisible(m_daemonReason->parentWidget(), stopped != nullptr);
    setText(m_socket, report.socketPath);
    showFailure(m_daemonFailure, m_setup.actionFailure(), Action::restartDaemon());
    // Check Now is disabled only while a check runs, and Restart needs an installed CLI; both are
    // also disabled with their line while the service is busy.
    m_checkNow->setEnabled(!m_setup.isChecking());
    m_restart->setEnabled(report.cli.has_value());
    m_restart->parentWidget()->setEnabled(!m_setup.isBusy());
}

QWidget *ThisMacPane::trackingSection()
{
    auto *section = new SettingsSection(tr("AI Coding Tracking"),
                                        tr("Points the agent's telemetry at the daemon, which sends usage, cost and prompts to Orvella."));
    section->setObjectName(QStringLiteral("thisMacTracking"));
    // One row per agent, claude then codex; each click handler captures its brand, so Install runs
    // tracking for that brand.
    for (AgentBrand brand : {AgentBrand::claude, AgentBrand::codex}) {
        AgentRow agent{brand};
        auto *row = new QWidget(section);
        row->setObjectName(QStringLiteral("thisMacAgent-") + LocalSetup::agentArgument(brand));
        auto *column = Layouts::column(row);
        auto *line = new QHBoxLayout;
        auto *names = new QVBoxLayout;
        names->addWidget(plain(AgentBrands::displayName(brand), row));
        agent.status = plain(QString(), row, QStringLiteral("thisMacAgentStatus"));
        names->addWidget(agent.status);
        line->addLayout(names, 1);
        agent.install = new QPushButton(row);
        agent.install->setObjectName(QStringLiteral("thisMacAgentInstall"));
        connect(agent.install, &QPushButton::clicked, this, [this, brand] { m_setup.runAction(Action::installTracking(brand)); });
        line->addWidget(agent.install);
        column->addLayout(line);
        agent.failure = Labels::selectable(Labels::wrapping(plain({}, row, QStringLiteral("thisMacFailure"))));
        agent.failure->hide();
        column->addWidget(agent.failure);
        section->addRow(row);
        // The row holds pointers into this form; buildForm empties m_agents first, so the list
        // holds only the current form's rows.
        m_agents.push_back(agent);
    }
    return section;
}

void ThisMacPane::refreshTracking()
{
    const LocalSetup::Report &report = m_setup.report();
    const auto &running = m_setup.runningAction();
    for (const AgentRow &agent : m_agents) {
        const bool tracked = report.tracks(agent.brand);
        // A running install for this brand outranks the report, so the row reads Installing… even
        // when tracking is already set up.
        if (running && *running == Action::installTracking(agent.brand))
            setText(agent.status, QStringLiteral("● ") + tr("Installing…"), Palette::mutedText);
        else if (tracked)
            setText(agent.status, QStringLiteral("● ") + tr("Sending usage to Orvella"), Palette::success);
        else
            setText(agent.status, QStringLiteral("● ") + tr("Not set up"), Palette::mutedText);
        agent.install->setText(tracked ? tr("Reinstall") : tr("Install"));
        // Install is enabled only when a CLI exists and nothing is busy.
        agent.install->setEnabled(!m_setup.isBusy() && report.cli.has_value());
        showFailure(agent.failure, m_setup.actionFailure(), Action::installTracking(agent.brand));
    }
}

QWidget *ThisMacPane::setupSection()
{
    auto *section = new SettingsSection(tr("Setup"));
    section->setObjectName(QStringLiteral("thisMacSetup"));
    auto *body = new QWidget(section);
    auto *layout = Layouts::column(body, 8);
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(plain(tr("Run Full Setup"), body));
    QLabel *hint = plain(tr("Installs what's missing, connects your account and restarts the daemon."), body);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(hint);
    line->addLayout(texts, 1);
    m_runFullSetup = button(tr("Run Full Setup…"), QStringLiteral("thisMacRunFullSetup"));
    m_runFullSetup->setParent(body);
    // Full setup gets the network client and whether the user is signed in at the time of the
    // click.
    connect(m_runFullSetup, &QPushButton::clicked, this, [this] { m_setup.restartSetup(m_network, m_auth.isAuthenticated()); });
    m_cancel = button(SharedVocabulary::cancel(), QStringLiteral("thisMacCancel"));
    m_cancel->setParent(body);
    // Cancel calls both cancelInstall and cancelAction, covering whichever is under way.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_setup.cancelInstall();
        m_setup.cancelAction();
    });
    line->addWidget(m_runFullSetup);
    line->addWidget(m_cancel);
    layout->addLayout(line);

    m_rail = new SetupStepRail(body);
    m_rail->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_rail);

    m_browserLine = new QWidget(body);
    auto *browserLayout = Layouts::row(m_browserLine, 12);
    browserLayout->addWidget(plain(tr("Finish connecting in your browser"), m_browserLine), 1);
    QPushButton *open = button(tr("Open Page"), QStringLiteral("thisMacOpenPage"));
    open->setParent(m_browserLine);
    connect(open, &QPushButton::clicked, this, [this] {
        if (const auto &url = m_setup.handshakeURL(); url)
            Q_EMIT openLinkRequested(*url);
    });
    browserLayout->addWidget(open);
    layout->addWidget(m_browserLine);

    m_console = new SetupLogConsole(140, true, body);
    m_console->setObjectName(QStringLiteral("thisMacLog"));
    layout->addWidget(m_console);
    section->addRow(body);
    return section;
}

void ThisMacPane::refreshSetup()
{
    const bool busy = m_setup.isBusy();
    // Run Full Setup and Cancel swap on busy state, so only one of the two is shown; Run is also
    // disabled during a check.
    m_runFullSetup->setVisible(!busy);
    m_runFullSetup->setEnabled(!m_setup.isChecking());
    m_cancel->setVisible(busy);
    m_rail->setVisible(!m_setup.steps().empty());
    // The rail gets new items only when steps exist; with none it is hidden and keeps its last
    // items.
    if (!m_setup.steps().empty())
        m_rail->setItems(stepItems(m_setup, m_auth.isAuthenticated()));
    m_browserLine->setVisible(m_setup.handshakeURL().has_value());
    m_console->setVisible(!m_setup.log().isEmpty());
    m_console->setLines(m_setup.log(), m_setup.logRevision());
}

QWidget *ThisMacPane::diagnosticsSection()
{
    auto *section = new SettingsSection(tr("Diagnostics"));
    section->setObjectName(QStringLiteral("thisMacDiagnostics"));
    auto *line = new QWidget(section);
    auto *layout = Layouts::row(line);
    QLabel *text = plain(tr("Logs and versions for a support request."), line);
    text->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(text, 1);
    QPushButton *reveal = button(tr("Reveal Logs"), QStringLiteral("thisMacRevealLogs"));
    connect(reveal, &QPushButton::clicked, this, [this] {
        // Reveals the logs subfolder if it exists, otherwise the Orvella folder itself, and beeps
        // when neither exists.
        const QString folder = m_setup.machine().orvellaFolder();
        for (const QString &candidate : {folder + QStringLiteral("/logs"), folder}) {
            if (QFileInfo::exists(candidate)) {
                LinkFailureAlert::revealOrSay(this, candidate);
                return;
            }
        }
        QApplication::beep();
    });
    layout->addWidget(reveal);
    // The diagnostics text is built at the moment of the click, so it reflects the report as it is
    // then.
    auto *copy = new CopyButton(tr("Copy Diagnostics"), [this] { copyStringToPasteboard(diagnostics()); }, line);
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
    section->addRow(buttonLine(section, {open}));
    // One row per manual command, in the order the presentation layer returns for the configured
    // web base URL.
    for (const auto &command : SetupPresentation::manualCommands(m_setup.webBaseUrl())) {
        auto *row = new QWidget(section);
        auto *layout = Layouts::row(row, 10);
        QLabel *title = plain(command.title, row);
        title->setFixedWidth(140);
        layout->addWidget(title);
        // The command is split at its first space: "tool run --fast" shows "tool" in accent blue
        // and " run --fast" plain beside it. A command with no space is all program, and the rest
        // label is empty.
        const qsizetype space = command.command.indexOf(QLatin1Char(' '));
        QLabel *program = Labels::selectable(Labels::monospaced(
            plain(space < 0 ? command.command : command.command.left(space), row, QStringLiteral("thisMacCommandProgram"))));
        // Passing the label's own text to setText only applies the accent colour to both palette
        // roles.
        setText(program, program->text(), Palette::accentBlue);
        QLabel *rest = Labels::selectable(
            Labels::monospaced(plain(space < 0 ? QString() : command.command.mid(space), row, QStringLiteral("thisMacCommandRest"))));
        layout->addWidget(program);
        layout->addWidget(rest, 1);
        // The whole command is captured by value, so the copy button gives the full line rather
        // than either split label.
        const QString text = command.command;
        auto *copy = new CopyButton(SharedVocabulary::copyCommand(), [text] { copyStringToPasteboard(text); }, row);
        copy->setObjectName(QStringLiteral("thisMacCopyCommand"));
        layout->addWidget(copy);
        section->addRow(row);
    }
    return section;
}

#include "moc_ThisMacPane.cpp"
