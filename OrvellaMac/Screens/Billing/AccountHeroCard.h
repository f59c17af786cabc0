#pragma once

#include "Stores/Billing/BillingValues.h"

#include <QWidget>

class QNetworkAccessManager;
class QPushButton;

// The large card at the top of the account page: avatar, display name with the plan and admin
// marks, handle and e-mail, the month the account was created, and the buttons that show the
// public profile and open the account settings. A pure view of the loaded profile.
class AccountHeroCard : public QWidget
{
    Q_OBJECT

public:
    AccountHeroCard(const ProfileUserRecord &user, QNetworkAccessManager *images, QWidget *parent = nullptr);

    // `name`, or `login` when the name is empty.
    static QString displayName(const ProfileUserRecord &user);
    // "@login · email", leaving out an empty part; empty when both are.
    static QString handleLine(const ProfileUserRecord &user);
    // "Member since March 2024".
    static QString memberSinceText(const ProfileUserRecord &user);

    // The narrow layout's: the wide one is only taken where it fits, so its width must not
    // hold the card (and the page around it) wide.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void publicProfileRequested(const QString &login);
    void accountSettingsRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLayout(bool wide);

    QWidget *m_avatar;
    QWidget *m_texts;
    QWidget *m_buttons;
    bool m_wide = true;
};
