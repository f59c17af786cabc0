/*
 * Turns a main-window sheet description into its dialog, one case per sheet kind.
 */
#include "SheetHost.h"

#include "OpenLinkSheet.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Screens/Billing/UpgradeConfirmedSheet.h"
#include "Screens/Profiles/ProfileScreens.h"
#include "Screens/Teams/TeamScreens.h"
#include "Stores/AccountStatus/AccountStatusController.h"

namespace SheetHost {

QDialog *makeSheet(const MacSheet &sheet, MacEnvironment &environment, std::function<MacNavigator()> navigator,
                  QWidget *parent)
{
    switch (sheet.kind) {
    case MacSheet::Kind::openLink:
        // Only the link sheet gets the navigator, which it needs to open the destination.
        return new OpenLinkSheet(std::move(navigator), parent);
    case MacSheet::Kind::publicProfile:
        // Profile and team invite sheets read their subject from the sheet's payload.
        return ProfileScreens::makeProfileSheet(sheet.payload, environment, parent);
    case MacSheet::Kind::invitations:
        return TeamScreens::makeInvitationsSheet(environment, parent);
    case MacSheet::Kind::teamInvite:
        return TeamScreens::makeTeamInviteSheet(sheet.payload, environment, parent);
    case MacSheet::Kind::upgradeConfirmed:
        // The account profile is read once, when the sheet is made.
        return new UpgradeConfirmedSheet(environment.model().accountStatus().profile(), parent);
    }
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace SheetHost
