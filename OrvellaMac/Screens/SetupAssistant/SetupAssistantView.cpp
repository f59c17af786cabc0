/*
 * Lays out the set-up assistant as a card: a fixed-width sidebar with the step rail and an admin
 * note, a scrolling main area with the hero icon, title, notices and a collapsible log, and fixed
 * action and footer bars. The build methods only create widgets. retranslateUi sets the fixed
 * texts, and refresh derives every changing text, colour, visibility and enabled state from
 * LocalSetupService through SetupPresentation. The constructor runs both once, then reruns refresh
 * on each service change and sign-in change. Buttons forward to the service or emit
 * openLinkRequested, and m_showsLog, toggled by the disclosure button, is the view's own state.
 */
#include "SetupAssistantView.h"

#include "DisclosureButton.h"
#include "ManualCommandsPopover.h"
#include "SetupAnimations.h"
#include "SetupCardEffect.h"
#include "SetupHeroIcon.h"
#include "SetupNoticeBox.h"

#include "Services/AuthService.h"
#include "Stores/LocalSetup/LocalSetupService.h"
#include "Stores/LocalSetup/SetupPresentation.h"
#include "UI/CardSurface.h"
#include "UI/CopyButton.h"
#include "UI/DetachedTask.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LineBreaks.h"
#include "UI/Palette.h"
#include "UI/PlainScrollArea.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/SetupLogConsole.h"
#include "UI/SetupStepRail.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Resolves the muted colour into the label's palette as a fixed value, so refresh has to reapply
// it after each palette change.
void setSecondary(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette));
    label->setPalette(palette);
}

QFont adjusted(QFont font, qreal pointDelta, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() + pointDelta);
    font.setWeight(weight);
    return font;
}

AdaptiveColor tintOf(SetupPresentation::NoticeTint tint)
{
    // Accent uses the blue accent, as does any value not listed.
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

// The steps as the kit's rail shows them, titled in the current language.
std::vector<SetupStepItem> stepItems(const LocalSetupService &setup, bool isSignedIn)
{
    // Rebuilt on every refresh, so step titles follow the current language and statuses follow the
    // service.
    std::vector<SetupStepItem> items;
    for (const SetupPresentation::RailItem &item : SetupPresentation::railItems(setup, isSignedIn))
        items.push_back({LocalSetup::rawValue(item.id), LocalSetup::stepTitle(item.id), item.detail, SetupStepItem::statusOf(item.status)});
    return items;
}

} // namespace

SetupAssistantView::SetupAssistantView(LocalSetupService &setup, AuthService &auth, GraphQLClient &network,
                                       QWidget *parent)
    : QWidget(parent)
    , m_setup(setup)
    , m_auth(auth)
    , m_network(network)
{
    setObjectName(QStringLiteral("setupAssistant"));
    // The width is fixed at 820. The height may range from 440 to 560 and starts at the maximum.
    setFixedWidth(820);
    setMinimumHeight(440);
    setMaximumHeight(560);
    resize(820, 560);
    m_card = new SetupCardEffect(this);
    // The card effect wraps the whole view; refresh sets its outline colour.
    setGraphicsEffect(m_card);
    auto *layout = Layouts::row(this, 0);
    layout->addWidget(buildSidebar());
    // The sidebar's hairline edge is painted by the card into this gap.
    layout->addSpacing(1);
    layout->addWidget(buildMain(), 1);

    // The View menu's Refresh runs a check while the assistant is in front.
    m_refresh = new RefreshCommandModifier(this, [this]() -> QCoro::Task<> { co_await m_setup.check(); });
    connect(&m_setup, &LocalSetupService::changed, this, &SetupAssistantView::refresh);
    connect(&m_auth, &AuthService::isAuthenticatedChanged, this, &SetupAssistantView::refresh);
    // Both run after every build method, because they write into the labels and buttons those
    // create. Together they show the current state before any signal arrives.
    retranslateUi();
    refresh();
}

QSize SetupAssistantView::sizeHint() const
{
    return {820, 560};
}

// Paints the card surface, then clips to its rounded shape so the sidebar's well fill and hairline
// stop at the corners. The hairline lands at x = sidebarWidth, the column left free by the
// constructor's one-pixel spacing.
void SetupAssistantView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &palette = this->palette();
    const QRectF card(rect());
    CardSurface::paint(painter, card, SetupCardEffect::radius, palette, Palette::cardBackground, std::nullopt);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(card, SetupCardEffect::radius, SetupCardEffect::radius);
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, sidebarWidth, height()), Palette::color(Palette::wellBackground, palette));
    painter.fillRect(QRectF(sidebarWidth, 0, 1, height()), Palette::color(Palette::cardBorder, palette));
}

void SetupAssistantView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The Return shortcuts answer only while the focus is inside: the view opens with it on the
    // main button (on the view itself while that button waits), so Return works at once.
    QWidget *focus = QApplication::focusWidget();
    // Focus that is already inside, for example on a button the user reached before the view was
    // shown again, is left where it is.
    if (focus && isAncestorOf(focus))
        return;
    if (m_primary->isEnabled())
        m_primary->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void SetupAssistantView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Skips events that arrive during construction, before buildMain has created m_title.
    if (!m_title)
        return;
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // A language change also reruns refresh, because its texts come from tr and SetupPresentation.
    // A palette change reruns it to reapply the resolved colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        refresh();
}

void SetupAssistantView::retranslateUi()
{
    setWindowTitle(tr("Set Up This Computer"));
    LineBreaks::setText(m_sidebarTitle, tr("Set Up This Computer"));
    m_adminNote->setText(tr("No administrator password needed"));
    LineBreaks::setText(m_browserTitle, tr("Finish connecting in your browser"));
    m_openPage->setText(tr("Open Page"));
    m_copyLog->setTitle(tr("Copy Log"));
    m_cancel->setText(SharedVocabulary::cancel());
    // After the text: setting a text replaces the button's shortcut with its mnemonic.
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // The native shortcut text is HTML-escaped because a tooltip may be read as rich text.
    m_checkAgain->setToolTip(
        tr("Check Again (%1)").arg(QKeySequence(QKeySequence::Refresh).toString(QKeySequence::NativeText).toHtmlEscaped()));
    m_useTerminal->setText(tr("Use Terminal Instead"));
    m_skip->setText(tr("Skip for Now"));
}

QWidget *SetupAssistantView::buildSidebar()
{
    auto *sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("setupSidebar"));
    sidebar->setFixedWidth(sidebarWidth);
    auto *layout = Layouts::column(sidebar, 6, QMargins(18, 24, 18, 24));
    // Created with empty text; retranslateUi fills it.
    auto *heading = m_sidebarTitle = Labels::wrapping(Labels::plain(QString(), sidebar, "setupSidebarTitle"));
    heading->setFont(adjusted(heading->font(), 0, QFont::DemiBold));
    heading->setContentsMargins(8, 0, 8, 12);
    layout->addWidget(heading);
    m_rail = new SetupStepRail(sidebar);
    layout->addWidget(m_rail);
    // The stretch pushes the admin note to the bottom of the sidebar.
    layout->addStretch();
    auto *note = new QWidget(sidebar);
    auto *noteLayout = Layouts::row(note, 6, QMargins(8, 0, 8, 0));
    auto *shield = new QLabel(note);
    shield->setObjectName(QStringLiteral("setupAdminNoteIcon"));
    noteLayout->addWidget(shield);
    auto *noteText = m_adminNote = Labels::wrapping(Labels::plain(QString(), note, "setupAdminNote"));
    noteText->setFont(adjusted(noteText->font(), -1));
    noteLayout->addWidget(noteText, 1);
    layout->addWidget(note);
    return sidebar;
}

QWidget *SetupAssistantView::buildMain()
{
    auto *main = new QWidget(this);
    auto *column = Layouts::column(main, 0);
    // The header, notices and log scroll; the action bar and footer stay in place.
    auto *scroll = plainScrollArea(main);
    scroll->setObjectName(QStringLiteral("setupScroll"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    auto *layout = Layouts::column(content, 18, QMargins(32, 32, 32, 18));
    scroll->setWidget(content);
    // After setWidget, which turns it on.
    content->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    auto *header = new QVBoxLayout;
    header->setSpacing(18);
    m_hero = new SetupHeroIcon(content);
    header->addWidget(m_hero);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    m_title = Labels::wrapping(Labels::plain(QString(), content, "setupTitle"));
    QFont titleFont = adjusted(m_title->font(), 0, QFont::DemiBold);
    // The pixel size replaces the point size adjusted just above, and the negative letter spacing
    // tightens the heading.
    titleFont.setPixelSize(26);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    m_title->setFont(titleFont);
    titles->addWidget(m_title);
    m_subtitle = Labels::wrapping(Labels::plain(QString(), content, "setupSubtitle"));
    titles->addWidget(m_subtitle);
    header->addLayout(titles);
    layout->addLayout(header);
    layout->addWidget(buildNotices(content));
    layout->addWidget(buildLogSection(content));
    layout->addStretch();
    // buildBars appends to main's column, so calling it after the scroll area was added puts the
    // bars below it.
    buildBars(main);
    return main;
}

QWidget *SetupAssistantView::buildNotices(QWidget *parent)
{
    auto *notices = new QWidget(parent);
    auto *layout = Layouts::column(notices, 18);
    m_notice = new SetupNoticeBox(notices);
    m_notice->setObjectName(QStringLiteral("setupStatusNotice"));
    m_noticeTitle = Labels::wrapping(Labels::plain(QString(), m_notice, "setupNoticeTitle"));
    m_noticeTitle->setFont(adjusted(m_noticeTitle->font(), 0, QFont::DemiBold));
    m_noticeDetail = Labels::selectable(Labels::wrapping(Labels::plain(QString(), m_notice, "setupNoticeDetail")));
    m_noticeDetail->setFont(adjusted(m_noticeDetail->font(), -0.5));
    m_notice->lines()->addWidget(m_noticeTitle);
    m_notice->lines()->addWidget(m_noticeDetail);
    // Both notices start hidden; refreshNotices presents them.
    m_notice->hide();
    layout->addWidget(m_notice);

    m_browserNotice = new SetupNoticeBox(notices);
    m_browserNotice->setObjectName(QStringLiteral("setupBrowserNotice"));
    m_browserNotice->setSymbol(QStringLiteral("safari"), Palette::accentBlue);
    m_browserTitle = Labels::wrapping(Labels::plain(QString(), m_browserNotice, "setupBrowserTitle"));
    m_browserTitle->setFont(adjusted(m_browserTitle->font(), 0, QFont::DemiBold));
    m_browserNotice->lines()->addWidget(m_browserTitle);
    m_browserText = Labels::wrapping(Labels::plain(QString(), m_browserNotice, "setupBrowserDetail"));
    m_browserText->setFont(adjusted(m_browserText->font(), -0.5));
    m_browserNotice->lines()->addWidget(m_browserText);
    m_openPage = new QPushButton(m_browserNotice);
    m_openPage->setObjectName(QStringLiteral("setupOpenPage"));
    connect(m_openPage, &QPushButton::clicked, this, [this] {
        // The handshake URL is read at click time; when there is none, the click does nothing.
        if (const auto &url = m_setup.handshakeURL(); url)
            Q_EMIT openLinkRequested(*url);
    });
    m_browserNotice->setAccessory(m_openPage);
    m_browserNotice->hide();
    layout->addWidget(m_browserNotice);
    return notices;
}

QWidget *SetupAssistantView::buildLogSection(QWidget *parent)
{
    m_logSection = new QWidget(parent);
    m_logSection->setObjectName(QStringLiteral("setupLogSection"));
    auto *layout = Layouts::column(m_logSection, 8);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    m_disclosure = new DisclosureButton(m_logSection);
    m_disclosure->setObjectName(QStringLiteral("setupDetailsToggle"));
    connect(m_disclosure, &QPushButton::clicked, this, [this] { setShowsLog(!m_showsLog); });
    header->addWidget(m_disclosure);
    header->addStretch();
    // Copies the log as it stands when clicked, one line per entry.
    m_copyLog = new CopyButton(QString(), [this] { copyStringToPasteboard(logText()); }, m_logSection);
    m_copyLog->setObjectName(QStringLiteral("setupCopyLog"));
    header->addWidget(m_copyLog);
    layout->addLayout(header);
    m_console = new SetupLogConsole(150, false, m_logSection);
    m_console->hide();
    layout->addWidget(m_console);
    return m_logSection;
}

void SetupAssistantView::buildBars(QWidget *main)
{
    // The column layout that buildMain installed on main, cast back so the bars go below the
    // scroll area.
    auto *column = static_cast<QVBoxLayout *>(main->layout());
    auto *actions = Layouts::row(nullptr, 8, QMargins(32, 0, 32, 14));
    m_cancel = new QPushButton(main);
    m_cancel->setObjectName(QStringLiteral("setupCancel"));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_setup.cancelInstall(); });
    m_checkAgain = new QPushButton(main);
    m_checkAgain->setObjectName(QStringLiteral("setupCheckAgain"));
    // The check task is handed to detachWithAlert together with this view instead of being awaited
    // here.
    connect(m_checkAgain, &QPushButton::clicked, this, [this] { detachWithAlert(m_setup.check(), this); });
    m_primary = new QPushButton(main);
    m_primary->setObjectName(QStringLiteral("setupPrimary"));
    m_primary->setDefault(true);
    // Passes the sign-in state as it is at the moment of the click.
    connect(m_primary, &QPushButton::clicked, this,
            [this] { m_setup.startSetup(m_network, m_auth.isAuthenticated()); });
    // Outside a dialog a default button answers no key by itself: Return and Enter press it here.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *pressPrimary = new QShortcut(QKeySequence(key), this);
        // Active only while focus is within the view. The handler also checks that the button is
        // visible and enabled, because a shortcut fires whatever the button's state.
        pressPrimary->setContext(Qt::WidgetWithChildrenShortcut);
        connect(pressPrimary, &QShortcut::activated, m_primary, [this] {
            if (m_primary->isVisible() && m_primary->isEnabled())
                m_primary->click();
        });
    }
    actions->addWidget(m_cancel);
    actions->addWidget(m_checkAgain);
    actions->addStretch();
    actions->addWidget(m_primary);
    column->addLayout(actions);

    auto *rule = new QWidget(main);
    rule->setObjectName(QStringLiteral("setupFooterRule"));
    rule->setFixedHeight(1);
    // Auto-filled with the Window colour, which refresh sets to the card border colour.
    rule->setAutoFillBackground(true);
    auto *ruleRow = Layouts::row(nullptr, -1, QMargins(32, 0, 32, 0));
    ruleRow->addWidget(rule);
    column->addLayout(ruleRow);

    auto *footer = Layouts::row(nullptr, -1, QMargins(32, 12, 32, 18));
    m_useTerminal = new QPushButton(main);
    m_useTerminal->setObjectName(QStringLiteral("setupUseTerminal"));
    m_useTerminal->setFlat(true);
    connect(m_useTerminal, &QPushButton::clicked, this, &SetupAssistantView::showManualCommands);
    m_skip = new QPushButton(main);
    m_skip->setObjectName(QStringLiteral("setupSkip"));
    m_skip->setFlat(true);
    m_skip->setToolTip(tr("Open Orvella without the CLI. Setup is offered again next launch."));
    connect(m_skip, &QPushButton::clicked, this, [this] { m_setup.skipForThisLaunch(); });
    // Both footer links are set half a point smaller than their default font.
    for (QPushButton *button : {m_useTerminal, m_skip})
        button->setFont(adjusted(button->font(), -0.5));
    footer->addWidget(m_useTerminal);
    footer->addStretch();
    footer->addWidget(m_skip);
    column->addLayout(footer);
}

QString SetupAssistantView::logText() const
{
    return m_setup.log().join(QLatin1Char('\n'));
}

void SetupAssistantView::setShowsLog(bool shows)
{
    // Stored first, then applied by refresh along with everything else.
    m_showsLog = shows;
    refresh();
}

void SetupAssistantView::showManualCommands()
{
    // A new popover is created on each click and deleted when it closes.
    auto *popover = new ManualCommandsPopover(m_setup.webBaseUrl(), this);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    // Sized before it is placed so its height is known. The popover's bottom edge sits at the
    // button's top: a 300-pixel popover over a button at global y 700 is placed at y 400.
    popover->adjustSize();
    const QPoint anchor = m_useTerminal->mapToGlobal(QPoint(0, 0));
    popover->move(anchor.x(), anchor.y() - popover->height());
    popover->show();
}

void SetupAssistantView::refresh()
{
    using namespace SetupPresentation;
    const QPalette &palette = this->palette();
    // This first block reapplies every palette-derived colour: the outline, the footer rule, the
    // shield icon and the muted labels.
    m_card->setOutline(Palette::color(Palette::cardBorder, palette));
    if (auto *rule = findChild<QWidget *>(QStringLiteral("setupFooterRule"))) {
        QPalette hairline = rule->palette();
        hairline.setColor(QPalette::Window, Palette::color(Palette::cardBorder, palette));
        rule->setPalette(hairline);
    }
    if (auto *shield = findChild<QLabel *>(QStringLiteral("setupAdminNoteIcon")))
        shield->setPixmap(SymbolIcon::pixmap(QStringLiteral("lock.shield"), 14, Palette::color(Palette::mutedText, palette),
                                             devicePixelRatioF()));
    setSecondary(findChild<QLabel *>(QStringLiteral("setupAdminNote")));
    setSecondary(m_subtitle);
    setSecondary(m_noticeDetail);
    setSecondary(m_browserText);

    // A failure opens the details only on the refresh where it first appears. While the same
    // failure persists, m_hadFailure stays true and later refreshes leave m_showsLog as the user
    // set it. Once the failure clears, the rule is armed again.
    const bool failed = failedStep(m_setup) != nullptr;
    // Details open by themselves when a step fails; only the user closes them again.
    if (failed && !m_hadFailure)
        m_showsLog = true;
    m_hadFailure = failed;

    m_hero->setState(heroBadge(m_setup), m_setup.didFinish());
    // Headings wrap between phrases, as the language writes them.
    LineBreaks::setText(m_title, title(m_setup));
    m_subtitle->setText(subtitle(m_setup));
    refreshNotices();
    refreshLog();

    // Cancel and Check Again take turns in the same place: Cancel while installing, Check Again
    // otherwise.
    const bool installing = m_setup.isInstalling();
    m_cancel->setVisible(installing);
    m_checkAgain->setVisible(!installing);
    m_checkAgain->setText(m_setup.isChecking() ? tr("Checking…") : tr("Check Again"));
    // Disabled during a check, when its text reads Checking…, and once set-up has finished.
    m_checkAgain->setEnabled(!m_setup.isChecking() && !m_setup.didFinish());
    // "&" would be read as a mnemonic marker ("Install & Start").
    m_primary->setText(primaryButtonTitle(m_setup).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The primary button waits while anything runs (an install, an action or a check) and after
    // set-up finishes. In those states showEvent focuses the view instead.
    m_primary->setEnabled(!installing && !m_setup.runningAction() && !m_setup.isChecking() && !m_setup.didFinish());
    m_skip->setEnabled(!installing && !m_setup.didFinish());
    // Tells the Refresh command modifier that the service is busy during a check or other work.
    m_refresh->setIsRefreshing(m_setup.isChecking() || m_setup.isBusy());
    m_rail->setItems(stepItems(m_setup, m_auth.isAuthenticated()));
}

void SetupAssistantView::refreshNotices()
{
    using namespace SetupPresentation;
    const std::optional<Notice> notice = statusNotice(m_setup);
    // The notice's fields are set only when there is a notice. When it goes away, the old text
    // stays in place while it fades out.
    if (notice) {
        m_notice->setSymbol(notice->systemImage, tintOf(notice->tint));
        m_noticeTitle->setText(notice->title);
        m_noticeDetail->setText(notice->detail);
        m_noticeDetail->setVisible(!notice->detail.isEmpty());
    }
    SetupAnimations::setPresented(m_notice, notice.has_value());
    // The browser notice is presented exactly while the service has a handshake URL.
    SetupAnimations::setPresented(m_browserNotice, m_setup.handshakeURL().has_value());
    // The host comes from the web base URL and the sentence is rebuilt on every refresh, so it is
    // retranslated along with the rest.
    m_browserText->setText(tr("Approve this computer on %1, then come back here.").arg(m_setup.webBaseUrl().host()));
}

void SetupAssistantView::refreshLog()
{
    // An empty log hides the whole section, including the disclosure and copy buttons.
    m_logSection->setVisible(!m_setup.log().isEmpty());
    m_disclosure->setText(m_showsLog ? tr("Hide Details") : tr("Show Details"));
    m_disclosure->setExpanded(m_showsLog);
    m_copyLog->setVisible(m_showsLog);
    m_console->setLines(m_setup.log(), m_setup.logRevision());
    // The console fades in or out with the disclosure, while the copy button above it switches
    // without a fade.
    SetupAnimations::setPresented(m_console, m_showsLog);
}

#include "moc_SetupAssistantView.cpp"
