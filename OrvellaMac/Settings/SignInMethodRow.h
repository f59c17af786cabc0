#pragma once

#include "Stores/LinkedAccounts/AccountSignInData.h"

#include <QWidget>

class QLabel;

// One linked sign-in method: the provider's icon, the display name, the provider and the last
// sign-in, and a "Primary" capsule for the primary method.
class SignInMethodRow : public QWidget
{
    Q_OBJECT

public:
    explicit SignInMethodRow(const SignInMethod &method, QWidget *parent = nullptr);

    // The symbol or image name of the provider's icon ("github", "apple.logo", ...).
    static QString iconName(const QString &provider);
    // The provider name alone, or "<provider> · Last sign-in <date>".
    static QString subtitle(const SignInMethod &method, const QLocale &locale);

    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_subtitle;
};
