/*
 * Builds and runs the sign-in welcome screen: a logo, a title and pitch, three feature rows, a
 * card with the login tip, the GitHub button, a toggled list of further sign-in methods, an email
 * link, a progress row and an error banner, and a row of legal links. The blocks hang on an
 * unlaid-out column that placeContent() positions by hand inside a scroll area's page. On each
 * resize or layout request it picks the Regular, Compact or Scrolling variant by comparing
 * measured heights with the viewport. refresh() re-derives button texts, enabled states and
 * visibility from AuthService's loading flag, the active provider, the "more options" toggle and
 * the stored tip acknowledgement, and ends by placing the blocks again. retranslateUi() sets the
 * texts that do not depend on that state and runs again on a language change.
 */
#include "WelcomeView.h"

#include "Core/AppSettings.h"
#include "Core/ErrorMessages.h"
#include "Core/ServiceConfiguration.h"
#include "Core/UserDefaults.h"
#include "EmailSignInSheet.h"
#include "Platform/UrlOpener.h"
#include "Services/AuthService.h"
#include "UI/CardShadow.h"
#include "UI/CardSurface.h"
#include "UI/ErrorBanner.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LinkButton.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Width of the centred column. Every block is measured and placed at this width, and the page is
// never narrower than it.
constexpr int contentWidth = 460;
constexpr int cardRadius = 24;
// Keeps the column off the window's top and bottom edges.
constexpr int verticalInset = 24;

// Height a block takes in the column. A hidden block counts as 0, and wrapped text reports its
// height for contentWidth rather than its unwrapped size hint.
int blockHeight(const QWidget *block)
{
    if (block->isHidden())
        return 0;
    return block->hasHeightForWidth() ? block->heightForWidth(contentWidth) : block->sizeHint().height();
}

QString providerName(AuthProvider provider)
{
    // Object name of a method button, for example "provider." followed by the provider's raw
    // value.
    return QStringLiteral("provider.") + AuthProviders::rawValue(provider);
}

QString providerSymbol(AuthProvider provider)
{
    // Maps each provider to the symbol name that SymbolIcon draws for its button or link.
    switch (provider) {
    case AuthProvider::GitHub: return QStringLiteral("github");
    case AuthProvider::Google: return QStringLiteral("google");
    case AuthProvider::Apple: return QStringLiteral("apple.logo");
    case AuthProvider::Passkey: return QStringLiteral("person.badge.key.fill");
    case AuthProvider::Email: return QStringLiteral("envelope.fill");
    case AuthProvider::Password: return QStringLiteral("lock.fill");
    }
    // Reached only for a value outside the listed enumerators; the icon lookup then gets an empty
    // name.
    return {};
}

QPushButton *namedLinkButton(const QString &text, QWidget *parent, const QString &objectName)
{
    // A LinkButton returned as a QPushButton and given an object name, so it can be found by name.
    auto *button = new LinkButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

// The 8-point disc before a feature row, in its tint of the current appearance: resolved at
// each paint, so a switch between light and dark recolours it.
class FeatureDot : public QWidget
{
public:
    FeatureDot(const AdaptiveColor &tint, QWidget *parent) : QWidget(parent), m_tint(tint) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(m_tint, palette()));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    AdaptiveColor m_tint;
};

QString expansionText(bool expanded)
{
    // Accessible description for the two disclosure controls, the tip header and the "more
    // options" toggle, set again on each refresh.
    return expanded ? WelcomeView::tr("Expanded") : WelcomeView::tr("Collapsed");
}

} // namespace

WelcomeView::WelcomeView(AuthService &auth, UserDefaults &defaults, UrlOpener &browser, QWidget *parent)
    : QWidget(parent), m_auth(auth), m_defaults(defaults), m_browser(browser)
{
    // The top-level object names identify the parts of the screen by name.
    setObjectName(QStringLiteral("welcomeView"));

    // The blocks are placed by placeContent(), not by a layout: a layout hands out spare height
    // between its items, where the screen wants its fixed spacing and the rest around the column.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("welcomePage"));
    // The column has no layout. placeContent() sets its geometry and the geometry of each block
    // inside it.
    m_column = new QWidget(page);
    m_column->setObjectName(QStringLiteral("welcomeContent"));
    buildHeader(m_column);
    m_card = buildCard(m_column);
    m_legalRow = buildLegalRow(m_column);
    // A block whose content changed asks its parent for a new layout.
    m_column->installEventFilter(this);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("welcomeScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Not resizable: placeContent() sizes the page itself, so the page can grow taller than the
    // viewport in the scrolling variant.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(page);
    // The screen sits on the window's own background: a scroll area fills its page and viewport
    // with an opaque panel colour unless told not to.
    page->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    // The scroll area is the view's only child in a layout, so it always fills the view.
    auto *layout = Layouts::column(this);
    layout->addWidget(m_scroll);
    // Painted on the page, which spans the window, so the shadow is never cut at the column.
    new CardShadow(m_card, cardRadius, CardShadow::Style{}, page);

    // Return starts the GitHub sign-in, the screen's default action.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Two shortcuts, because Return and Enter are distinct keys. The click is skipped while
        // the button is disabled, which happens while AuthService is loading.
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (m_github->isEnabled())
                m_github->click();
        });
    }
    // Loading changes enable or disable the controls. Error changes rebuild only the banner.
    connect(&m_auth, &AuthService::isLoadingChanged, this, &WelcomeView::refresh);
    connect(&m_auth, &AuthService::authErrorChanged, this, &WelcomeView::syncErrorBanner);
    // Order matters: texts first, then the banner, then the first variant, so that the logo has
    // its pixmap before refresh() measures and places everything.
    retranslateUi();
    syncErrorBanner();
    // The first call always runs, because m_variantApplied is still false even though m_variant
    // already starts as Regular.
    applyVariant(Variant::Regular);
    refresh();
}

void WelcomeView::buildHeader(QWidget *column)
{
    m_logo = new QLabel(column);
    m_logo->setObjectName(QStringLiteral("welcomeLogo"));
    m_logo->setAlignment(Qt::AlignCenter);

    m_titles = new QWidget(column);
    m_titles->setObjectName(QStringLiteral("welcomeTitles"));
    // The title is 34 px demibold with tightened letter spacing, centred in the titles block.
    auto *title = m_title = Labels::plain(QString(), m_titles, QStringLiteral("welcomeTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(34);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.9);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto *pitch = m_pitch = Labels::plain(QString(), m_titles, QStringLiteral("welcomePitch"));
    QFont pitchFont = pitch->font();
    pitchFont.setPixelSize(15);
    pitch->setFont(pitchFont);
    pitch->setWordWrap(true);
    // A fixed width lets the layout ask the wrapped text for its real height; centred at its
    // size hint, the label got too little height and clipped its second and third lines.
    pitch->setFixedWidth(380);
    pitch->setAlignment(Qt::AlignCenter);
    // Shown in the palette's placeholder colour, so it reads as secondary text.
    pitch->setForegroundRole(QPalette::PlaceholderText);
    auto *titles = Layouts::column(m_titles, 10);
    titles->addWidget(title);
    titles->addWidget(pitch, 0, Qt::AlignHCenter);

    m_features = new QWidget(column);
    m_features->setObjectName(QStringLiteral("featureRows"));
    auto *features = Layouts::column(m_features, 10);
    // The dot and the label of a row share one number. The dot reads index before the label's
    // index++ advances it, which gives featureDot1/featureRow1 through featureDot3/featureRow3.
    int index = 1;
    for (const AdaptiveColor &tint : {Palette::accentBlue, Palette::accentAmber, Palette::accentEmerald}) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *dot = new FeatureDot(tint, m_features);
        dot->setObjectName(QStringLiteral("featureDot%1").arg(index));
        row->addWidget(dot);
        auto *label = Labels::plain(QString(), m_features, QStringLiteral("featureRow%1").arg(index++));
        label->setWordWrap(true);
        // retranslateUi() fills these three labels by position, so their order must match the
        // order of its feature texts.
        m_featureLabels.append(label);
        row->addWidget(label, 1);
        features->addLayout(row);
    }
}

QWidget *WelcomeView::buildCard(QWidget *parent)
{
    auto *card = new CardSurface(cardRadius, parent);
    card->setObjectName(QStringLiteral("signInCard"));
    card->setFill(Palette::cardBackground);
    card->setBorder(Palette::cardBorder);

    // The tip is item 0 and the GitHub button item 1. syncErrorBanner() inserts the banner at
    // index 1, which puts it between them.
    m_cardLayout = Layouts::column(card, 12, QMargins(20, 20, 20, 20));
    m_cardLayout->addWidget(buildTip());

    m_github = methodButton(AuthProvider::GitHub);
    m_github->setMinimumHeight(40);
    m_cardLayout->addWidget(m_github);

    m_moreToggle = namedLinkButton(QString(), card, QStringLiteral("moreOptionsToggle"));
    // Right-to-left puts the chevron icon after the text.
    m_moreToggle->setLayoutDirection(Qt::RightToLeft);
    connect(m_moreToggle, &QPushButton::clicked, this, [this] {
        m_isShowingMoreOptions = !m_isShowingMoreOptions;
        refresh();
    });
    m_cardLayout->addWidget(m_moreToggle, 0, Qt::AlignHCenter);

    m_moreOptions = new QWidget(card);
    m_moreOptions->setObjectName(QStringLiteral("moreOptions"));
    auto *more = Layouts::column(m_moreOptions, 8);
    // refresh() pairs m_moreButtons with its own Google, Apple, Passkey array by index, so both
    // lists must keep this order.
    for (AuthProvider provider : {AuthProvider::Google, AuthProvider::Apple, AuthProvider::Passkey}) {
        QPushButton *button = methodButton(provider);
        // No button that can only fail: without an authenticator there is no passkey sign-in.
        button->setHidden(provider == AuthProvider::Passkey && !m_auth.offersPasskeys());
        m_moreButtons.append(button);
        more->addWidget(button);
    }
    // Extra 6 px between the provider buttons and the email link, on top of the column's 8 px
    // spacing.
    more->addSpacing(6);
    m_emailLink = namedLinkButton(QString(), m_moreOptions, QStringLiteral("emailSignInLink"));
    m_emailLink->setIcon(SymbolIcon::icon(providerSymbol(AuthProvider::Email)));
    connect(m_emailLink, &QPushButton::clicked, this, &WelcomeView::showEmailSignIn);
    more->addWidget(m_emailLink, 0, Qt::AlignHCenter);
    m_cardLayout->addWidget(m_moreOptions);

    m_progressRow = new QWidget(card);
    m_progressRow->setObjectName(QStringLiteral("progressRow"));
    auto *progress = Layouts::row(m_progressRow, 10);
    // The stretches on both sides centre the progress text and the Cancel button in the card.
    progress->addStretch();
    m_progressText = Labels::plain(QString(), m_progressRow, QStringLiteral("progressText"));
    m_progressText->setForegroundRole(QPalette::PlaceholderText);
    progress->addWidget(m_progressText);
    m_cancel = new QPushButton(m_progressRow);
    m_cancel->setObjectName(QStringLiteral("cancelSignIn"));
    // Cancel targets the web sign-in. refresh() hides the button for a passkey sign-in.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_auth.cancelWebSignIn(); });
    progress->addWidget(m_cancel);
    progress->addStretch();
    m_cardLayout->addWidget(m_progressRow);
    return card;
}

QWidget *WelcomeView::buildTip()
{
    // Created without a parent. It becomes the card's child when buildCard() adds it to the card
    // layout.
    auto *tip = new QWidget;
    tip->setObjectName(QStringLiteral("loginTip"));
    // A rounded panel: a filled widget background would have square corners.
    tip->setAttribute(Qt::WA_StyledBackground);
    // The amber tint is resolved against the palette once, at build time, at 14 % opacity, and
    // written into the style sheet as an rgba value.
    QColor tint = Palette::color(Palette::accentAmber, tip->palette());
    tint.setAlphaF(0.14f);
    tip->setStyleSheet(QStringLiteral("QWidget#loginTip { background: rgba(%1, %2, %3, %4); border-radius: 8px; }")
                           .arg(tint.red())
                           .arg(tint.green())
                           .arg(tint.blue())
                           .arg(tint.alphaF()));
    auto *layout = Layouts::column(tip, 8, QMargins(10, 0, 10, 4));

    // A flat button, so the header itself toggles the acknowledgement: clicking it again after
    // "Got it" shows the body again.
    m_tipHeader = new QPushButton(tip);
    m_tipHeader->setObjectName(QStringLiteral("loginTipHeader"));
    m_tipHeader->setFlat(true);
    m_tipHeader->setMinimumHeight(26);
    m_tipHeader->setIcon(SymbolIcon::icon(QStringLiteral("exclamationmark.triangle.fill"),
                                          Palette::color(Palette::accentAmber, tip->palette())));
    QFont headerFont = m_tipHeader->font();
    headerFont.setWeight(QFont::DemiBold);
    m_tipHeader->setFont(headerFont);
    connect(m_tipHeader, &QPushButton::clicked, this, [this] { setAcknowledgedTip(!hasAcknowledgedTip()); });
    layout->addWidget(m_tipHeader, 0, Qt::AlignLeft);

    m_tipBody = new QWidget(tip);
    auto *body = Layouts::column(m_tipBody, 8);
    m_tipText = Labels::plain(QString(), m_tipBody, QStringLiteral("loginTipText"));
    m_tipText->setWordWrap(true);
    m_tipText->setForegroundRole(QPalette::PlaceholderText);
    body->addWidget(m_tipText);
    m_tipGotIt = new QPushButton(m_tipBody);
    m_tipGotIt->setObjectName(QStringLiteral("loginTipGotIt"));
    // "Got it" only ever sets the flag. refresh() then hides m_tipBody.
    connect(m_tipGotIt, &QPushButton::clicked, this, [this] { setAcknowledgedTip(true); });
    body->addWidget(m_tipGotIt, 0, Qt::AlignLeft);
    layout->addWidget(m_tipBody);
    return tip;
}

QWidget *WelcomeView::buildLegalRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("legalRow"));
    auto *layout = Layouts::row(row);
    // The subheadline size: a step below the body text.
    QFont font = row->font();
    // Scales the inherited point size by 11/13: a 13 pt body gives 11 pt.
    font.setPointSizeF(font.pointSizeF() * 11 / 13);
    row->setFont(font);
    // One sentence with its two links in it, so a translation can place them where its word
    // order wants them.
    m_legal = new QLabel(row);
    m_legal->setObjectName(QStringLiteral("legalText"));
    m_legal->setTextFormat(Qt::RichText);
    m_legal->setAlignment(Qt::AlignCenter);
    m_legal->setWordWrap(true);
    Labels::interactive(m_legal, Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The href is only a path such as "/terms". It is appended to the service's web base URL and
    // opened with the injected opener.
    connect(m_legal, &QLabel::linkActivated, this, [this](const QString &path) {
        m_browser.openUrl(ServiceConfiguration::appendingPath(ServiceConfiguration::webBaseUrl(), path));
    });
    layout->addWidget(m_legal);
    applyLegalColours();
    return row;
}

// The sentence muted, its links in the accent link colour of the appearance shown.
void WelcomeView::applyLegalColours()
{
    // Starts from the row's palette, so roles other than the two set here follow the row.
    QPalette palette = m_legal->parentWidget()->palette();
    const QColor muted = Palette::color(Palette::mutedText, palette);
    const QColor link = Palette::color(Palette::accentBlue, palette);
    // Returns early when both colours already match, which avoids a redundant setPalette on each
    // palette change.
    if (m_legal->palette().color(QPalette::WindowText) == muted && m_legal->palette().color(QPalette::Link) == link)
        return;
    palette.setColor(QPalette::WindowText, muted);
    palette.setColor(QPalette::Link, link);
    m_legal->setPalette(palette);
}

QPushButton *WelcomeView::methodButton(AuthProvider provider)
{
    // Created without a parent and reparented when it is added to a layout. Its text is replaced
    // by refresh() on every pass.
    auto *button = new QPushButton(AuthProviders::continueTitle(provider));
    button->setObjectName(providerName(provider));
    button->setIcon(SymbolIcon::icon(providerSymbol(provider)));
    button->setIconSize(QSize(18, 18));
    button->setMinimumHeight(34);
    // Every method button, including those in the "more options" list, goes through startSignIn
    // with its provider captured.
    connect(button, &QPushButton::clicked, this, [this, provider] { startSignIn(provider); });
    return button;
}

void WelcomeView::retranslateUi()
{
    setWindowTitle(tr("Welcome to Orvella"));
    m_title->setText(tr("Welcome to Orvella"));
    m_pitch->setText(tr("See where your time goes in the terminal, with AI agents and in your editor."));
    const QString features[] = {
        tr("Every shell command, on every computer you use"),
        tr("Claude Code and Codex sessions, tokens and cost"),
        tr("Coding time in VS Code, JetBrains and Neovim"),
    };
    // m_featureLabels holds the three labels built in buildHeader, so i stays within the
    // three-element array.
    for (qsizetype i = 0; i < m_featureLabels.size(); ++i)
        m_featureLabels.at(i)->setText(features[i]);
    m_tipHeader->setText(tr("Important"));
    m_tipText->setText(tr("If you already have a Orvella account, please bind your third-party login (Apple, Google, "
                          "or GitHub) on the web first. Otherwise, signing in here will create a new account."));
    m_tipGotIt->setText(tr("Got it"));
    m_moreToggle->setText(tr("More Sign-In Options"));
    m_emailLink->setText(tr("Sign In with Email…"));
    m_cancel->setText(SharedVocabulary::cancel());
    // After the text: setting a text replaces the button's shortcut with its mnemonic.
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    const QString link = QStringLiteral("<a href=\"%1\" style=\"text-decoration: none\">%2</a>");
    // The translated sentence is escaped before arg() inserts the anchors, so the inserted markup
    // stays intact. The link texts are escaped on their own. The %1 and %2 markers contain no
    // characters that escaping changes.
    m_legal->setText(tr("By continuing, you agree to our %1 and %2")
                         .toHtmlEscaped()
                         .arg(link.arg(QStringLiteral("/terms"), tr("Terms of Service").toHtmlEscaped()),
                              link.arg(QStringLiteral("/privacy"), tr("Privacy Policy").toHtmlEscaped())));
}

void WelcomeView::changeEvent(QEvent *event)
{
    // The base handler runs first. A palette change only recolours the legal text; every event
    // type other than a language change stops there.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyLegalColours();
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    // The method buttons, the progress text, the expansion descriptions and the error banner
    // are derived from the state: derived again.
    syncErrorBanner();
    refresh();
}

void WelcomeView::startSignIn(AuthProvider provider)
{
    // Setting the provider before refresh() switches that button to its waiting text and shows the
    // progress row.
    m_activeProvider = provider;
    refresh();
    // The sign-in is not tied to this screen: it ends in AuthService even if the screen is gone.
    QCoro::connect(m_auth.signIn(provider), this, [this] {
        m_activeProvider.reset();
        refresh();
    });
}

void WelcomeView::showEmailSignIn()
{
    // m_emailSheet is a QPointer that becomes null once the sheet deletes itself on close. A
    // second request while a sheet is open is ignored, and one after closing opens a new sheet.
    if (m_emailSheet)
        return;
    m_emailSheet = new EmailSignInSheet(m_auth, m_browser, this);
    m_emailSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_emailSheet->open();
}

bool WelcomeView::hasAcknowledgedTip() const
{
    // The acknowledgement lives in the injected defaults, so it persists beyond this view.
    return AppSettings::acknowledgedLoginTip.read(m_defaults);
}

void WelcomeView::setAcknowledgedTip(bool acknowledged)
{
    AppSettings::acknowledgedLoginTip.write(m_defaults, acknowledged);
    refresh();
}

void WelcomeView::syncErrorBanner()
{
    // The old banner is removed from the layout and hidden at once but deleted later, because this
    // call may run inside the banner's own dismiss callback.
    if (m_errorBanner) {
        // The banner's own dismiss button may be what cleared the error.
        m_cardLayout->removeWidget(m_errorBanner);
        m_errorBanner->hide();
        m_errorBanner->deleteLater();
        m_errorBanner = nullptr;
    }
    // A null authError leaves the card without a banner.
    if (const std::exception_ptr error = m_auth.authError()) {
        m_errorBanner = new ErrorBanner(userFacingErrorMessage(error), {}, [this] { m_auth.setAuthError(nullptr); });
        // The banner sits above the GitHub button, after the tip.
        m_cardLayout->insertWidget(1, m_errorBanner);
    }
}

void WelcomeView::refresh()
{
    // While AuthService is loading, the tip panel, every method button and the email link are
    // disabled, so a second sign-in cannot start.
    const bool loading = m_auth.isLoading();
    const bool tipExpanded = !hasAcknowledgedTip();
    // The header's parent is the whole tip panel, so header, text and "Got it" are disabled
    // together.
    m_tipHeader->parentWidget()->setEnabled(!loading);
    m_tipBody->setVisible(tipExpanded);
    m_tipHeader->setAccessibleDescription(expansionText(tipExpanded));

    // Only the button of the running sign-in shows a waiting text. Passkey waits on a passkey,
    // every other provider on the browser.
    const auto titleOf = [this](AuthProvider provider) {
        if (m_activeProvider != provider)
            return AuthProviders::continueTitle(provider);
        return provider == AuthProvider::Passkey ? tr("Waiting for your passkey…") : tr("Waiting for your browser…");
    };
    m_github->setText(titleOf(AuthProvider::GitHub));
    m_github->setEnabled(!loading);
    const AuthProvider more[] = {AuthProvider::Google, AuthProvider::Apple, AuthProvider::Passkey};
    // The index pairs each button with more[i]. This relies on the order used in buildCard.
    for (qsizetype i = 0; i < m_moreButtons.size(); ++i) {
        m_moreButtons.at(i)->setText(titleOf(more[i]));
        m_moreButtons.at(i)->setEnabled(!loading);
    }
    m_moreToggle->setIcon(SymbolIcon::icon(m_isShowingMoreOptions ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down")));
    m_moreToggle->setAccessibleDescription(expansionText(m_isShowingMoreOptions));
    m_moreOptions->setVisible(m_isShowingMoreOptions);
    // The email link is hidden during any running sign-in; the provider buttons stay visible.
    m_emailLink->setVisible(!m_activeProvider);
    m_emailLink->setEnabled(!loading);

    m_progressRow->setVisible(m_activeProvider.has_value());
    if (m_activeProvider) {
        const bool passkey = *m_activeProvider == AuthProvider::Passkey;
        m_progressText->setText(passkey ? tr("Choose a passkey in the window that opened.")
                                        : tr("Finish signing in in the window that opened."));
        // A passkey sign-in shows no Cancel button; every other provider keeps it.
        m_cancel->setVisible(!passkey);
    }
    // Visibility changes above alter block heights, so placement always follows.
    placeContent();
}

void WelcomeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

bool WelcomeView::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on in every case; the filter only watches and never consumes it.
    if (watched == m_column && event->type() == QEvent::LayoutRequest)
        placeContent();
    return QWidget::eventFilter(watched, event);
}

void WelcomeView::placeContent()
{
    const int titles = blockHeight(m_titles);
    // Measured also while hidden: the regular variant needs it to know whether it fits.
    const int features = m_features->hasHeightForWidth() ? m_features->heightForWidth(contentWidth)
                                                         : m_features->sizeHint().height();
    const int card = blockHeight(m_card);
    const int legal = blockHeight(m_legalRow);
    // Heights are measured, not taken from the shown variant, so trying a variant never
    // changes the widgets.
    const auto heightOf = [&](Variant variant) {
        const bool regular = variant == Variant::Regular;
        // The constants mirror the placement below: logo 112 plus 26 in Regular, 72 plus 12
        // otherwise. A change to one side must be made to the other as well.
        const int header = regular ? 112 + 26 + titles + 26 + features : 72 + 12 + titles;
        return header + card + legal + 2 * blockSpacing(variant) + 2 * verticalInset;
    };
    const int available = m_scroll->viewport()->height();
    // Regular is preferred, then Compact. With the numbers above, a 700 px viewport gives Compact
    // and a 500 px viewport gives Scrolling.
    Variant variant = Variant::Scrolling;
    if (heightOf(Variant::Regular) <= available)
        variant = Variant::Regular;
    else if (heightOf(Variant::Compact) <= available)
        variant = Variant::Compact;
    applyVariant(variant);

    // Scrolling uses the compact header with 18 px spacing, so it has Compact's height. For a 500
    // px viewport that is 588, the page becomes 588 tall and the column starts at 0.
    const int height = heightOf(variant);
    QWidget *page = m_scroll->widget();
    // The page is never narrower than the column. A narrower viewport clips it, since horizontal
    // scrolling is off.
    const int width = std::max(m_scroll->viewport()->width(), contentWidth);
    page->resize(width, std::max(available, height));
    // Regular and compact are centred in the window; the scrolling form starts at the top.
    const int top = variant == Variant::Scrolling ? 0 : (available - height) / 2;
    m_column->setGeometry((width - contentWidth) / 2, top, contentWidth, height);

    const bool regular = variant == Variant::Regular;
    const int logo = regular ? 112 : 72;
    // Placing starts at the top inset. The spacing added after each block sums to the heightOf()
    // of the chosen variant, which includes the bottom inset.
    int y = verticalInset;
    const auto place = [&y](QWidget *block, int x, int w, int h, int spacingAfter) {
        block->setGeometry(x, y, w, h);
        y += h + spacingAfter;
    };
    place(m_logo, (contentWidth - logo) / 2, logo, logo, regular ? 26 : 12);
    place(m_titles, 0, contentWidth, titles, regular ? 26 : blockSpacing(variant));
    // In Compact and Scrolling the hidden features block gets no geometry and no space.
    if (regular)
        place(m_features, 0, contentWidth, features, blockSpacing(variant));
    place(m_card, 0, contentWidth, card, blockSpacing(variant));
    place(m_legalRow, 0, contentWidth, legal, 0);
}

void WelcomeView::applyVariant(Variant variant)
{
    // Skips redoing the logo pixmap and the features visibility when the variant has not changed.
    if (m_variantApplied && variant == m_variant)
        return;
    m_variantApplied = true;
    m_variant = variant;
    const bool regular = variant == Variant::Regular;
    const int logoSize = regular ? 112 : 72;
    m_logo->setFixedSize(logoSize, logoSize);
    // The logo is a symbol drawn at the variant's size in the accent colour of the current
    // palette, at the screen's pixel ratio.
    m_logo->setPixmap(SymbolIcon::pixmap(QStringLiteral("terminal"), logoSize,
                                         Palette::color(Palette::accentBlue, palette()), devicePixelRatioF()));
    m_features->setVisible(regular);
}

EmailSignInSheet *WelcomeView::emailSignInSheet() const
{
    // Null when no sheet is open, because the QPointer clears itself when the sheet is deleted.
    return m_emailSheet;
}

#include "moc_WelcomeView.cpp"
