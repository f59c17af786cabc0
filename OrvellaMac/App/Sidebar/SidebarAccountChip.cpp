/*
 * Shows the signed-in login, a plan word and an avatar as a clickable sidebar row. refresh
 * rebuilds the texts, the selection highlight and the avatar whenever the user, the account, the
 * router selection or the language changes. A left click selects the account sidebar item. A
 * context menu offers profile, billing, settings and sign-out actions through the navigator
 * factory and the model.
 */
#include "SidebarAccountChip.h"

#include "Services/AvatarImageSession.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"

#include "Services/AuthService.h"
#include "UI/Layouts.h"
#include "UI/UserAvatarView.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

SidebarAccountChip::SidebarAccountChip(MacEnvironment &environment, std::function<MacNavigator()> navigator,
                                       QWidget *parent)
    : QFrame(parent)
    , m_environment(environment)
    , m_navigator(std::move(navigator))
    , m_layout(new QHBoxLayout)
    , m_name(new QLabel)
    , m_plan(new QLabel)
{
    setObjectName(QStringLiteral("accountChip"));
    setCursor(Qt::PointingHandCursor);
    m_name->setObjectName(QStringLiteral("accountChipName"));
    m_name->setTextFormat(Qt::PlainText);
    QFont nameFont = m_name->font();
    nameFont.setWeight(QFont::DemiBold);
    m_name->setFont(nameFont);
    m_plan->setObjectName(QStringLiteral("accountChipPlan"));
    m_plan->setForegroundRole(QPalette::PlaceholderText);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(m_name);
    lines->addWidget(m_plan);
    m_layout->setContentsMargins(8, 7, 10, 7);
    m_layout->setSpacing(10);
    m_layout->addLayout(lines, 1);
    auto *outer = Layouts::column(this, -1, QMargins(10, 8, 10, 8));
    outer->addLayout(m_layout);

    MacAppModel &model = environment.model();
    connect(&model.services().auth(), &AuthService::currentUserChanged, this, &SidebarAccountChip::refresh);
    connect(&model, &MacAppModel::accountChanged, this, &SidebarAccountChip::refresh);
    connect(&model.router(), &MacRouter::selectionChanged, this, &SidebarAccountChip::refresh);
    refresh();
}

QString SidebarAccountChip::login() const
{
    return m_environment.model().services().auth().currentLogin();
}

std::optional<QString> SidebarAccountChip::planWord() const
{
    const auto &account = m_environment.model().account();
    if (!account)
        return std::nullopt;
    // With no account loaded there is no plan word, and refresh then hides the plan line.
    return account->isPaid ? tr("Pro") : tr("Free");
}

bool SidebarAccountChip::isSelected() const
{
    return m_environment.model().router().selection() == MacSidebarItem::account;
}

void SidebarAccountChip::refresh()
{
    const QString name = login();
    setToolTip(tr("Account"));
    // An empty login shows "Account" in place of a name, and the accessible name follows the same
    // rule.
    m_name->setText(name.isEmpty() ? tr("Account") : name);
    const std::optional<QString> plan = planWord();
    m_plan->setVisible(plan.has_value());
    m_plan->setText(plan.value_or(QString()));
    setAccessibleName(name.isEmpty() ? tr("Account") : tr("Account, %1").arg(name));
    setAccessibleDescription(plan.value_or(QString()));
    setBackgroundRole(isSelected() ? QPalette::Highlight : QPalette::Window);
    // Auto-fill paints the Highlight role only while the chip is selected; otherwise nothing is
    // filled behind the chip.
    setAutoFillBackground(isSelected());
    // rebuildAvatar always leaves m_avatar set, which the setKestrove call below relies on.
    rebuildAvatar();
    const auto &account = m_environment.model().account();
    m_avatar->setKestrove(account && account->isPaid);
}

void SidebarAccountChip::rebuildAvatar()
{
    const auto &user = m_environment.model().services().auth().currentUser();
    std::optional<QUrl> url;
    if (user && user->avatarUrl) {
        const QUrl parsed(*user->avatarUrl, QUrl::StrictMode);
        // Only a valid absolute URL, parsed strictly, counts; anything else leaves url empty.
        if (parsed.isValid() && !parsed.isRelative())
            url = parsed;
    }
    // The avatar is rebuilt only when the URL or the login differs from those it was built with,
    // so refreshes caused by selection changes keep the existing view.
    if (m_avatar && url == m_avatarUrl && login() == m_avatarName)
        return;
    m_avatarUrl = url;
    m_avatarName = login();
    // Deleting the old view removes it from m_layout before the new one takes index 0, left of the
    // text column.
    delete m_avatar;
    m_avatar = new UserAvatarView(&m_environment.avatarImageSession(), url, 28, m_avatarName);
    m_avatar->setObjectName(QStringLiteral("accountChipAvatar"));
    m_layout->insertWidget(0, m_avatar);
}

QMenu *SidebarAccountChip::accountMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("accountMenu"));
    QAction *profile = menu->addAction(tr("View Public Profile"));
    profile->setEnabled(!login().isEmpty());
    // The navigator and the login are both read when the action fires, not when the menu was
    // built.
    connect(profile, &QAction::triggered, this, [this] { m_navigator().present(MacSheet::publicProfile(login())); });
    connect(menu->addAction(tr("Plan & Billing")), &QAction::triggered, this,
            [this] { m_navigator().navigate(MacSidebarItem::account, {MacRoute::billing()}); });
    connect(menu->addAction(tr("Account Settings…")), &QAction::triggered, this,
            [this] { m_navigator().openSettings(SettingsPane::account); });
    menu->addSeparator();
    connect(menu->addAction(tr("Sign Out…")), &QAction::triggered, this,
            [this] { m_environment.model().setIsConfirmingSignOut(true); });
    return menu;
}

void SidebarAccountChip::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void SidebarAccountChip::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only inside the chip, so a press dragged off and released outside selects
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        MacRouter &router = m_environment.model().router();
        if (router.selection() != MacSidebarItem::account)
            router.setSelection(MacSidebarItem::account);
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void SidebarAccountChip::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = accountMenu();
    // A new menu is built on each request and deleted when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

#include "moc_SidebarAccountChip.cpp"
