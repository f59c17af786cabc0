#pragma once

#include "Services/AuthProvider.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AuthService;
class EmailSignInSheet;
class ErrorBanner;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class UrlOpener;
class UserDefaults;

// The first screen while nobody is signed in: the product's pitch, the sign-in methods, the
// progress and failure of a running sign-in, and the legal links. The main window shows it in
// its sign-in phase and owns it.
class WelcomeView : public QWidget
{
    Q_OBJECT

public:
    // The layout that fits the height: everything, a compact form, or the compact form scrolling.
    enum class Variant { Regular, Compact, Scrolling };


    WelcomeView(AuthService &auth, UserDefaults &defaults, UrlOpener &browser, QWidget *parent = nullptr);

    Variant variant() const { return m_variant; }
    // Space between the header, the sign-in card and the legal row in a variant.
    static int blockSpacing(Variant variant) { return variant == Variant::Regular ? 26 : 18; }
    std::optional<AuthProvider> activeProvider() const { return m_activeProvider; }
    EmailSignInSheet *emailSignInSheet() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QWidget *column);
    QWidget *buildCard(QWidget *parent);
    QWidget *buildTip();
    QWidget *buildLegalRow(QWidget *parent);
    void applyLegalColours();
    QPushButton *methodButton(AuthProvider provider);
    // Sets the texts the screen does not derive from its state; again on a language change.
    void retranslateUi();

    void startSignIn(AuthProvider provider);
    void showEmailSignIn();
    bool hasAcknowledgedTip() const;
    void setAcknowledgedTip(bool acknowledged);
    void applyVariant(Variant variant);
    void placeContent();
    void syncErrorBanner();
    void refresh();

    AuthService &m_auth;
    UserDefaults &m_defaults;
    UrlOpener &m_browser;

    QScrollArea *m_scroll;
    QWidget *m_column;
    QLabel *m_logo;
    QWidget *m_titles;
    QLabel *m_title;
    QLabel *m_pitch;
    QWidget *m_features;
    QList<QLabel *> m_featureLabels;
    QWidget *m_card;
    QWidget *m_legalRow;
    QVBoxLayout *m_cardLayout;
    QPushButton *m_tipHeader;
    QWidget *m_tipBody;
    QLabel *m_tipText;
    QPushButton *m_tipGotIt;
    QLabel *m_legal;
    QPushButton *m_github;
    QPushButton *m_moreToggle;
    QWidget *m_moreOptions;
    QList<QPushButton *> m_moreButtons;
    QPushButton *m_emailLink;
    QWidget *m_progressRow;
    QLabel *m_progressText;
    QPushButton *m_cancel;
    ErrorBanner *m_errorBanner = nullptr;
    QPointer<EmailSignInSheet> m_emailSheet;

    Variant m_variant = Variant::Regular;
    bool m_variantApplied = false;
    std::optional<AuthProvider> m_activeProvider;
    bool m_isShowingMoreOptions = false;
};
