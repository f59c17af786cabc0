#pragma once

#include "UI/SheetDialog.h"

#include <QPointer>

class LoadableResourceBase;
class QLabel;
struct ProfileSummary;
template<typename T>
class LoadableResource;

// The sheet that confirms a finished upgrade: "You're on Pro", when the plan renews, and what
// the paid plan unlocked, with "Done". Shown window-modal over the main window by its sheet
// host; follows the profile while it is open.
class UpgradeConfirmedSheet : public SheetDialog
{
    Q_OBJECT

public:
    explicit UpgradeConfirmedSheet(LoadableResource<ProfileSummary> &profile, QWidget *parent = nullptr);

    // "Your plan renews on Mar 5, 2026." for a loaded profile with a positive plan end, else
    // the thanks line. The plan end is not compared with the current time.
    static QString renewalText(const LoadableResource<ProfileSummary> &profile);

private:
    void updateRenewal();

    QPointer<LoadableResource<ProfileSummary>> m_profile;
    QLabel *m_renewal;
};
