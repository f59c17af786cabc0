#include "SheetHost.h"

#include "OpenLinkSheet.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Screens/Billing/UpgradeConfirmedSheet.h"
#include "Screens/Profiles/ProfileScreens.h"
#include "Screens/Teams/TeamScreens.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "UI/SheetDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SheetHost {

QString placeholderTitle(const MacSheet &sheet)
{
    switch (sheet.kind) {
    case MacSheet::Kind::publicProfile:
        return QObject::tr("Profile of %1").arg(sheet.payload);
    case MacSheet::Kind::teamInvite:
        return QObject::tr("Team Invitation");
    case MacSheet::Kind::invitations:
        return QObject::tr("Invitations");
    case MacSheet::Kind::upgradeConfirmed:
        return QObject::tr("Welcome to Pro");
    case MacSheet::Kind::openLink:
        return QObject::tr("Open Link");
    }
    return {};
}

QDialog *makeSheet(const MacSheet &sheet, MacEnvironment &environment, std::function<MacNavigator()> navigator,
                  QWidget *parent)
{
    if (sheet.kind == MacSheet::Kind::openLink)
        return new OpenLinkSheet(std::move(navigator), parent);
    if (sheet.kind == MacSheet::Kind::publicProfile)
        return ProfileScreens::makeProfileSheet(sheet.payload, environment, parent);
    if (sheet.kind == MacSheet::Kind::invitations)
        return TeamScreens::makeInvitationsSheet(environment, parent);
    if (sheet.kind == MacSheet::Kind::teamInvite)
        return TeamScreens::makeTeamInviteSheet(sheet.payload, environment, parent);
    if (sheet.kind == MacSheet::Kind::upgradeConfirmed)
        return new UpgradeConfirmedSheet(environment.model().accountStatus().profile(), parent);

    auto *dialog = new SheetDialog(parent);
    dialog->setObjectName(QStringLiteral("sheetPlaceholder"));
    dialog->setWindowTitle(placeholderTitle(sheet));
    auto *title = new QLabel(placeholderTitle(sheet));
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setTextFormat(Qt::PlainText);
    auto *buttons = new QDialogButtonBox;
    QPushButton *done = buttons->addButton(QObject::tr("Done"), QDialogButtonBox::AcceptRole);
    QObject::connect(done, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(title);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace SheetHost
