/*
 * Lays out one sign-in method as a horizontal row: the provider's icon, a column holding the
 * display name over a subtitle, and a capsule badge for a primary method. The icon name and the
 * subtitle text come from two static helpers that need no widget, so other code can call them on
 * their own.
 */
#include "SignInMethodRow.h"

#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

SignInMethodRow::SignInMethodRow(const SignInMethod &method, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("signInMethod"));
    auto *row = Layouts::row(this, -1, QMargins(0, 2, 0, 2));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("providerIcon"));
    const QString name = iconName(method.provider);
    icon->setProperty("symbolName", name);
    // Only the email envelope takes the accent colour, resolved against this row's palette; every
    // other icon takes the window text colour.
    const QColor tint = name == QLatin1String("envelope.fill") ? VisualColors::accent().resolved(palette())
                                                                : palette().color(QPalette::WindowText);
    icon->setPixmap(SymbolIcon::pixmap(name, 18, tint));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(Labels::plain(method.displayName, this));
    m_subtitle = Labels::secondary(Labels::plain(subtitle(method, QLocale()), this, QStringLiteral("methodSubtitle")));
    // The tooltip gets the relative date only when a last sign-in exists, while the subtitle
    // itself shows the absolute date.
    if (method.lastLoginAt)
        m_subtitle->setToolTip(formatRelativeDate(*method.lastLoginAt).toHtmlEscaped());
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
    if (method.isPrimary) {
        auto *badge = new CapsuleBadge(tr("Primary"), VisualColors::accent(), std::nullopt, this);
        badge->setObjectName(QStringLiteral("primaryBadge"));
        row->addWidget(badge, 0, Qt::AlignVCenter);
    }
}

QString SignInMethodRow::iconName(const QString &provider)
{
    // Matching ignores case, so "GitHub" and "github" both give "github"; any provider not listed
    // falls back to a generic person symbol.
    const QString key = provider.toLower();
    if (key == QLatin1String("github") || key == QLatin1String("google"))
        return key;
    if (key == QLatin1String("apple"))
        return QStringLiteral("apple.logo");
    if (key == QLatin1String("email"))
        return QStringLiteral("envelope.fill");
    return QStringLiteral("person.crop.circle");
}

QString SignInMethodRow::subtitle(const SignInMethod &method, const QLocale &locale)
{
    // With no last sign-in the subtitle is the provider name alone, without the separator.
    if (!method.lastLoginAt)
        return method.providerName();
    // The date is formatted from the year, abbreviated-month and day skeleton in the given locale,
    // so the field order and the month name follow that locale.
    const QString date = formatDateSkeleton(*method.lastLoginAt, "yMMMd", locale);
    return tr("%1 · Last sign-in %2").arg(method.providerName(), date);
}

#include "moc_SignInMethodRow.cpp"
