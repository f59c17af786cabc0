#pragma once

#include "UI/DashboardCard.h"

#include "Stores/Billing/BillingValues.h"

#include <QUrl>

class QPushButton;

// The Basic Information card of the account page, over the profile's user record: name,
// username, email, the GitHub link, time zone, language, role and "Edit on <site>". The links
// it shows it asks the account page to open. Made by the account page.
class AccountInformationCard : public DashboardCard
{
    Q_OBJECT

public:
    explicit AccountInformationCard(const ProfileUserRecord &user, QWidget *parent = nullptr);

Q_SIGNALS:
    void openLinkRequested(const QUrl &url);

private:
    // The grid and the header's button, made before the card that holds them.
    struct Parts
    {
        QWidget *grid = nullptr;
        QPushButton *edit = nullptr;
        QPushButton *gitHub = nullptr; // none unless the address is a web address
        QUrl gitHubLink;
    };

    AccountInformationCard(const ProfileUserRecord &user, Parts parts, QWidget *parent);
    static Parts makeParts(const ProfileUserRecord &user);
};
