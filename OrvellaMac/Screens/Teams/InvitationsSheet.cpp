/*
 * A window-modal sheet that lists the pending team invitations as InvitationRows inside a
 * LoadStateView tied to the store's invitations resource. Each time the sheet is shown it starts a
 * refresh of that resource. Each state change of the resource rebuilds the rows from the store's
 * pending list, and so does the text callback given to keepTranslated. When no invitations remain,
 * the sheet switches to an empty page. An accepted row first calls onAccepted and then closes the
 * sheet with accept().
 */
#include "InvitationsSheet.h"

#include "InvitationRow.h"

#include "Stores/Teams/TeamsStore.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/PlainScrollArea.h"
#include "UI/SharedVocabulary.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

InvitationsSheet::InvitationsSheet(std::shared_ptr<TeamsStore> store, std::function<void(qint64)> onAccepted,
                                   QNetworkAccessManager *images, QWidget *parent)
    : SheetDialog(parent), m_store(std::move(store)), m_onAccepted(std::move(onAccepted)), m_images(images)
{
    setObjectName(QStringLiteral("invitationsSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(520, 440);
    auto *layout = Layouts::column(this, 0);
    auto *heading = new QLabel;
    heading->setObjectName(QStringLiteral("sheetTitle"));
    QFont bold = heading->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    bold.setBold(true);
    heading->setFont(bold);
    heading->setContentsMargins(20, 20, 20, 12);
    heading->setAccessibleDescription(QStringLiteral("heading"));
    layout->addWidget(heading);
    auto *topDivider = new QFrame;
    topDivider->setFrameShape(QFrame::HLine);
    layout->addWidget(topDivider);

    // Page 0 is the scroll area with the rows and page 1 is the empty view; rebuild chooses
    // between them by pointer.
    m_pages = new QStackedWidget;
    auto *scroll = plainScrollArea();
    m_list = new QWidget;
    m_listLayout = Layouts::column(m_list, 0, QMargins(16, 8, 16, 8));
    scroll->setWidget(m_list);
    m_pages->addWidget(scroll);
    m_empty = new ContentUnavailableView(QString(), QStringLiteral("envelope.open"), QString());
    m_pages->addWidget(m_empty);
    // The pages sit inside the LoadStateView, which follows the invitations resource set on the
    // next line.
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), m_pages);
    m_loadState->setResource(&m_store->invitations());
    layout->addWidget(m_loadState, 1);

    auto *bottomDivider = new QFrame;
    bottomDivider->setFrameShape(QFrame::HLine);
    layout->addWidget(bottomDivider);
    auto *footer = Layouts::row(nullptr, -1, QMargins(12, 12, 12, 12));
    footer->addStretch(1);
    m_done = addDoneButton(footer);
    layout->addLayout(footer);

    // Any state change of the resource rebuilds the list, so a finished refresh replaces the rows
    // shown from the earlier answer.
    connect(&m_store->invitations(), &LoadableResourceBase::stateChanged, this, &InvitationsSheet::rebuild);
    keepTranslated([this, heading] {
        setWindowTitle(tr("Team Invitations"));
        heading->setText(windowTitle());
        m_done->setText(SharedVocabulary::done());
        m_empty->setTitle(tr("No Pending Invitations"));
        m_empty->setDescriptionText(tr("When someone invites you to a team, it shows up here."));
        // The rows word their invitations as they are built.
        rebuild();
    });
}

int InvitationsSheet::rowCount() const
{
    // Only direct children of m_list that are InvitationRows are counted, so the layout's stretch
    // does not count.
    return int(m_list->findChildren<InvitationRow *>(Qt::FindDirectChildrenOnly).size());
}

void InvitationsSheet::showEvent(QShowEvent *event)
{
    SheetDialog::showEvent(event);
    // The refresh runs detached from this call, and the empty handler swallows any failure.
    detach(m_store->invitations().refresh(), this, [](const std::exception_ptr &) {});
}

void InvitationsSheet::rebuild()
{
    // The old rows are handed to PageSwap::clearLater before the new ones are added, so each
    // rebuild starts from an empty list.
    PageSwap::clearLater(m_listLayout);
    const std::vector<TeamInvitationItem> pending = m_store->pendingInvitations();
    // With no pending invitations the empty page shows; with any invitations the row list shows.
    m_pages->setCurrentWidget(pending.empty() ? m_empty : m_pages->widget(0));
    QPointer<InvitationsSheet> self(this);
    // Accepting selects the team and shows it, then closes the sheet.
    const auto accepted = [self, onAccepted = m_onAccepted](qint64 teamId) {
        if (onAccepted)
            onAccepted(teamId);
        if (self)
            self->accept();
    };
    for (const TeamInvitationItem &invitation : pending)
        m_listLayout->addWidget(new InvitationRow(m_store, invitation, false, accepted, m_images, m_list));
    // The trailing stretch keeps the rows packed at the top of the scroll area.
    m_listLayout->addStretch(1);
}

#include "moc_InvitationsSheet.cpp"
