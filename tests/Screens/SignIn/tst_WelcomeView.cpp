/*
 * Qt Test cases for the sign-in welcome screen. Before every case, init builds a fresh view over
 * an auth fixture, a throwaway defaults store and the fixture's browser double, then shows it at
 * 900×1400 and waits for it to be exposed. Cases reach the view only through named child widgets,
 * clicks and key presses. They read back texts, visibility, the chosen layout variant, stored
 * defaults and the URLs the browser double was asked to open. Sign-ins are finished or failed
 * through the auth service itself (a callback URL, a set error, a delayed service answer), so the
 * view's reaction to service state is covered alongside its own controls.
 */
#include "Core/AppSettings.h"
#include "Core/UserDefaults.h"
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/WelcomeView.h"
#include "Services/Auth/AuthFixture.h"
#include "Services/WebAuthHandler.h"
#include "ScreenshotAppearance.h"
#include "TestDefaults.h"
#include "UI/ErrorBanner.h"
#include "WelcomeViewMetaTypes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

// Each private slot is one test case, run between init and cleanup; a slot ending in _data
// supplies the rows for the case of the same name.
class tst_WelcomeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsItsTexts();
    void layoutVariants_data();
    void layoutVariants();
    void loginTip();
    void webSignInShowsProgressAndCancels();
    void returnStartsGitHubSignIn();
    void passkeySignInHasNoCancel();
    void errorBannerShowsAndDismisses();
    void emailLinkOpensSheet();
    void legalLinks();
    void sitsOnTheWindowBackground();
    void featureDotsFollowTheAppearance_data();
    void featureDotsFollowTheAppearance();

private:
    // Searches the current view's descendants recursively by object name; in debug builds a
    // missing name fails the assertion with that name as its message, so a renamed widget is
    // reported by name rather than as a null dereference later in the case.
    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        auto *widget = m_view->findChild<T *>(name);
        Q_ASSERT_X(widget, "child", qPrintable(name));
        return widget;
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }

    // Declared in the order init creates them; the view is constructed from the auth service, the
    // defaults and the fixture's browser, so all four are recreated together for every case.
    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<AuthService> m_auth;
    std::unique_ptr<WelcomeView> m_view;
};

void tst_WelcomeView::init()
{
    m_fixture = std::make_unique<AuthFixture>();
    m_defaults = std::make_unique<TestDefaults>();
    m_auth = m_fixture->makeAuth();
    m_view = std::make_unique<WelcomeView>(*m_auth, m_defaults->defaults(), m_fixture->browser);
    // The tall 900×1400 size lets every block take its full height; layoutVariants resizes from
    // here to reach the other variants.
    m_view->resize(900, 1400);
    m_view->show();
    // Waiting for exposure makes geometry, sizes and isVisible reflect a real shown window before
    // any case measures or grabs pixels.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_WelcomeView::cleanup()
{
    // Released in the reverse of init's order, so the view goes before the service, defaults and
    // fixture it was built from.
    m_view.reset();
    m_auth.reset();
    m_defaults.reset();
    m_fixture.reset();
}

void tst_WelcomeView::showsItsTexts()
{
    QCOMPARE(m_view->windowTitle(), QStringLiteral("Welcome to Orvella"));
    QCOMPARE(child<QLabel>(QStringLiteral("welcomeTitle"))->text(), QStringLiteral("Welcome to Orvella"));
    QCOMPARE(child<QLabel>(QStringLiteral("welcomePitch"))->text(),
             QStringLiteral("See where your time goes in the terminal, with AI agents and in your editor."));
    QCOMPARE(child<QLabel>(QStringLiteral("featureRow1"))->text(), QStringLiteral("Every shell command, on every computer you use"));
    QCOMPARE(child<QLabel>(QStringLiteral("featureRow2"))->text(), QStringLiteral("Claude Code and Codex sessions, tokens and cost"));
    QCOMPARE(child<QLabel>(QStringLiteral("featureRow3"))->text(), QStringLiteral("Coding time in VS Code, JetBrains and Neovim"));
    QCOMPARE(button(QStringLiteral("provider.github"))->text(), QStringLiteral("Continue with GitHub"));
    QCOMPARE(button(QStringLiteral("moreOptionsToggle"))->text(), QStringLiteral("More Sign-In Options"));
    QCOMPARE(button(QStringLiteral("moreOptionsToggle"))->accessibleDescription(), QStringLiteral("Collapsed"));
    // Before the toggle is clicked, the extra providers and the progress row are both hidden.
    QVERIFY(!child(QStringLiteral("moreOptions"))->isVisible());
    QVERIFY(!child(QStringLiteral("progressRow"))->isVisible());
    QCOMPARE(QTextDocumentFragment::fromHtml(child<QLabel>(QStringLiteral("legalText"))->text()).toPlainText(),
             QStringLiteral("By continuing, you agree to our Terms of Service and Privacy Policy"));
    // The content column keeps a fixed 460-pixel width inside a 900-pixel window; layoutVariants
    // checks the same width at every size.
    QCOMPARE(child(QStringLiteral("welcomeContent"))->width(), 460);

    // The toggle flips both the extra options' visibility and its accessible description from
    // "Collapsed" to "Expanded", so assistive tools see the state change.
    button(QStringLiteral("moreOptionsToggle"))->click();
    QVERIFY(child(QStringLiteral("moreOptions"))->isVisible());
    QCOMPARE(button(QStringLiteral("moreOptionsToggle"))->accessibleDescription(), QStringLiteral("Expanded"));
    QCOMPARE(button(QStringLiteral("provider.google"))->text(), QStringLiteral("Continue with Google"));
    QCOMPARE(button(QStringLiteral("provider.apple"))->text(), QStringLiteral("Continue with Apple"));
    QCOMPARE(button(QStringLiteral("provider.passkey"))->text(), QStringLiteral("Continue with Passkey"));
    QCOMPARE(button(QStringLiteral("emailSignInLink"))->text(), QStringLiteral("Sign In with Email…"));
}

void tst_WelcomeView::layoutVariants_data()
{
    // Each row gives a window size, whether the extra options are expanded first, and the variant
    // the view must pick. At 900×600 the compact layout fits, but with the extra options expanded
    // at the same size only the scrolling one does.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("moreOptions");
    QTest::addColumn<WelcomeView::Variant>("variant");
    QTest::newRow("tall") << QSize(900, 1400) << false << WelcomeView::Variant::Regular;
    // The main window's default and minimum sizes.
    QTest::newRow("default window") << QSize(1240, 820) << false << WelcomeView::Variant::Regular;
    QTest::newRow("short") << QSize(900, 600) << false << WelcomeView::Variant::Compact;
    QTest::newRow("short, more options") << QSize(900, 600) << true << WelcomeView::Variant::Scrolling;
    QTest::newRow("tiny") << QSize(900, 300) << false << WelcomeView::Variant::Scrolling;
    QTest::newRow("tiny and narrow") << QSize(480, 420) << false << WelcomeView::Variant::Scrolling;
}

// In the short and tiny windows the blocks were stretched apart far beyond their spacing while
// the card and the legal row were pushed out of the window.
void tst_WelcomeView::layoutVariants()
{
    QFETCH(QSize, size);
    QFETCH(bool, moreOptions);
    QFETCH(WelcomeView::Variant, variant);
    // Expanding before the resize means the variant is chosen with the taller, expanded content
    // already in place.
    if (moreOptions)
        button(QStringLiteral("moreOptionsToggle"))->click();
    m_view->resize(size);
    // QTRY because the variant may only update once the resize has been processed through the
    // event loop.
    QTRY_COMPARE(m_view->variant(), variant);
    const bool regular = variant == WelcomeView::Variant::Regular;
    // The feature rows appear only in the regular variant, and the logo shrinks from 112 to 72
    // pixels in the others.
    QCOMPARE(child(QStringLiteral("featureRows"))->isVisible(), regular);
    QCOMPARE(child(QStringLiteral("welcomeLogo"))->width(), regular ? 112 : 72);
    QVERIFY(child(QStringLiteral("provider.github"))->isVisible());

    // Let layouts that follow the width settle, then measure in the window's coordinates.
    QCoreApplication::processEvents();
    // Maps each block into the view's coordinates so blocks with different parents, some inside
    // the scroll area, can be compared directly.
    const auto rectOf = [this](const QString &name) {
        QWidget *widget = child(name);
        return QRect(widget->mapTo(m_view.get(), QPoint(0, 0)), widget->size());
    };
    // The block right above the card is the feature rows when they are shown, and otherwise the
    // titles.
    const QRect header = rectOf(regular ? QStringLiteral("featureRows") : QStringLiteral("welcomeTitles"));
    QRect card = rectOf(QStringLiteral("signInCard"));
    QRect legal = rectOf(QStringLiteral("legalRow"));
    const int spacing = WelcomeView::blockSpacing(variant);
    // QRect::bottom() is top + height − 1, so the gap is top − bottom − 1; with a header bottom of
    // 399 and a card top of 424 the gap is 24, which must equal the variant's block spacing.
    QCOMPARE(card.top() - header.bottom() - 1, spacing);
    QCOMPARE(legal.top() - card.bottom() - 1, spacing);
    // Every block got the height it asks for: nothing inside is squeezed or cut.
    for (const char *name : {"signInCard", "legalRow", "welcomeTitles"}) {
        QWidget *block = child(QLatin1String(name));
        // Blocks whose height depends on their width are checked against heightForWidth at their
        // actual width; the rest are checked against their size hint.
        const int wanted = block->hasHeightForWidth() ? block->heightForWidth(block->width()) : block->sizeHint().height();
        QVERIFY2(block->height() >= wanted, name);
    }
    QCOMPARE(child(QStringLiteral("welcomeContent"))->width(), 460);

    auto *scroll = child<QScrollArea>(QStringLiteral("welcomeScroll"));
    if (variant == WelcomeView::Variant::Scrolling) {
        // Scrolled to the end, the legal row is in the window; the card fits and can be shown whole.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Zero margins scroll only as far as needed to bring the card into view.
        scroll->ensureWidgetVisible(child(QStringLiteral("signInCard")), 0, 0);
        card = rectOf(QStringLiteral("signInCard"));
        // Containment is checked only when the card is no taller than the window, since a taller
        // card can never be shown whole.
        if (card.height() <= size.height())
            QVERIFY2(m_view->rect().contains(card), qPrintable(QStringLiteral("card at %1").arg(card.top())));
        // Scrolling moves every block, so the card and legal rects are measured again at the end
        // position.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        card = rectOf(QStringLiteral("signInCard"));
        legal = rectOf(QStringLiteral("legalRow"));
    } else {
        // Non-scrolling variants must leave no scroll range at all.
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QVERIFY(m_view->rect().contains(card));
        // Centred: as much room above the column as below it.
        const QRect column = rectOf(QStringLiteral("welcomeContent"));
        // Bottom space is height − bottom − 1; in an 820-pixel window, a column spanning 100 to
        // 719 leaves 100 above and 820 − 719 − 1 = 100 below. One pixel of slack absorbs an odd
        // leftover.
        QVERIFY(qAbs(column.top() - (size.height() - column.bottom() - 1)) <= 1);
    }
    // In every variant, the legal row ends up inside the window and does not overlap the card.
    QVERIFY2(m_view->rect().contains(legal), qPrintable(QStringLiteral("legal row at %1").arg(legal.top())));
    QVERIFY(!card.intersects(legal));
}

void tst_WelcomeView::loginTip()
{
    // The settings key under which the view stores whether the tip was acknowledged.
    const QString key = AppSettings::acknowledgedLoginTip.name();
    QVERIFY(child(QStringLiteral("loginTipText"))->isVisible());
    QCOMPARE(child<QLabel>(QStringLiteral("loginTipText"))->text(),
             QStringLiteral("If you already have a Orvella account, please bind your third-party login (Apple, Google, or "
                            "GitHub) on the web first. Otherwise, signing in here will create a new account."));
    QCOMPARE(button(QStringLiteral("loginTipHeader"))->text(), QStringLiteral("Important"));
    QCOMPARE(button(QStringLiteral("loginTipHeader"))->accessibleDescription(), QStringLiteral("Expanded"));
    button(QStringLiteral("loginTipGotIt"))->click();
    QVERIFY(!child(QStringLiteral("loginTipText"))->isVisible());
    // "Got it" both collapses the tip and writes true under the key in the defaults store.
    QCOMPARE(m_defaults->defaults().boolValue(key, false), true);
    QCOMPARE(button(QStringLiteral("loginTipHeader"))->accessibleDescription(), QStringLiteral("Collapsed"));

    // A new screen keeps it collapsed; its header expands it again and stores that.
    m_view = std::make_unique<WelcomeView>(*m_auth, m_defaults->defaults(), m_fixture->browser);
    m_view->show();
    QVERIFY(!child(QStringLiteral("loginTipText"))->isVisible());
    button(QStringLiteral("loginTipHeader"))->click();
    QVERIFY(child(QStringLiteral("loginTipText"))->isVisible());
    // The read defaults to true, so the check passes only if expanding really wrote false.
    QCOMPARE(m_defaults->defaults().boolValue(key, true), false);
}

void tst_WelcomeView::webSignInShowsProgressAndCancels()
{
    // Apple is among the extra providers, so they are expanded first.
    button(QStringLiteral("moreOptionsToggle"))->click();
    button(QStringLiteral("provider.apple"))->click();
    // value(0) yields an empty URL when nothing was opened, so the comparison fails instead of
    // indexing past the end.
    QCOMPARE(m_fixture->browser.opened.value(0).path(), QStringLiteral("/auth/mobile/apple"));
    QCOMPARE(button(QStringLiteral("provider.apple"))->text(), QStringLiteral("Waiting for your browser…"));
    QCOMPARE(button(QStringLiteral("provider.github"))->text(), QStringLiteral("Continue with GitHub"));
    QVERIFY(child(QStringLiteral("progressRow"))->isVisible());
    QCOMPARE(child<QLabel>(QStringLiteral("progressText"))->text(), QStringLiteral("Finish signing in in the window that opened."));
    QVERIFY(button(QStringLiteral("cancelSignIn"))->isVisible());
    // While one web sign-in runs, every provider button and the tip are disabled and the email
    // link is hidden, but the toggle stays usable.
    for (const char *name : {"provider.github", "provider.google", "provider.apple", "provider.passkey"})
        QVERIFY2(!button(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!child(QStringLiteral("loginTip"))->isEnabled());
    QVERIFY(!button(QStringLiteral("emailSignInLink"))->isVisible());
    QVERIFY(button(QStringLiteral("moreOptionsToggle"))->isEnabled());

    // Escape cancels the running web sign-in; a cancel restores the buttons and must not raise an
    // error banner.
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QTRY_VERIFY(!child(QStringLiteral("progressRow"))->isVisible());
    QCOMPARE(button(QStringLiteral("provider.apple"))->text(), QStringLiteral("Continue with Apple"));
    QVERIFY(button(QStringLiteral("provider.apple"))->isEnabled());
    QVERIFY(!m_view->findChild<ErrorBanner *>());
    QVERIFY(button(QStringLiteral("emailSignInLink"))->isVisible());
}

void tst_WelcomeView::returnStartsGitHubSignIn()
{
    // With no sign-in running, Return on the view starts the GitHub sign-in.
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(m_view->activeProvider(), std::optional<AuthProvider>(AuthProvider::GitHub));
    QCOMPARE(button(QStringLiteral("provider.github"))->text(), QStringLiteral("Waiting for your browser…"));
    // While it runs, Return starts nothing more.
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    // The second Return did not open a second browser page.
    QCOMPARE(m_fixture->browser.opened.size(), 1);
    // A callback URL carrying the tokens completes the sign-in, which clears the active provider.
    m_auth->handleAuthCallback(QUrl(QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=9")));
    QTRY_VERIFY(!m_view->activeProvider());
    QVERIFY(m_auth->isAuthenticated());
}

void tst_WelcomeView::passkeySignInHasNoCancel()
{
    // Delaying the passkey begin request keeps the progress state up long enough for its texts and
    // the missing cancel button to be checked.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(300);
    m_fixture->service.setFailure(QStringLiteral("/api/v1/auth/passkey/login/begin"), slow);
    button(QStringLiteral("moreOptionsToggle"))->click();
    button(QStringLiteral("provider.passkey"))->click();
    QCOMPARE(button(QStringLiteral("provider.passkey"))->text(), QStringLiteral("Waiting for your passkey…"));
    QCOMPARE(child<QLabel>(QStringLiteral("progressText"))->text(), QStringLiteral("Choose a passkey in the window that opened."));
    QVERIFY(!button(QStringLiteral("cancelSignIn"))->isVisible());
    // The sign-in still completes after the delay, and the progress row then hides.
    QTRY_VERIFY(m_auth->isAuthenticated());
    QTRY_VERIFY(!child(QStringLiteral("progressRow"))->isVisible());
}

void tst_WelcomeView::errorBannerShowsAndDismisses()
{
    // Setting the error on the service shows the banner without waiting, so it is looked up
    // directly rather than polled.
    m_auth->setAuthError(std::make_exception_ptr(WebAuthError(WebAuthError::Kind::InvalidUserId)));
    auto *banner = m_view->findChild<ErrorBanner *>();
    QVERIFY(banner);
    QCOMPARE(banner->message(), QStringLiteral("Invalid user ID in response"));
    // Above the GitHub button.
    QVERIFY(banner->mapTo(m_view.get(), QPoint()).y() < button(QStringLiteral("provider.github"))->mapTo(m_view.get(), QPoint()).y());
    auto *dismiss = banner->findChild<QAbstractButton *>(QStringLiteral("bannerDismissButton"));
    QVERIFY(dismiss);
    dismiss->click();
    // Dismissing clears the error on the service itself, not only the banner.
    QVERIFY(!m_auth->authError());
    // The banner's removal is only observed after further events, hence the polling.
    QTRY_VERIFY(!m_view->findChild<ErrorBanner *>());

    // Starting a sign-in clears a shown failure.
    m_auth->setAuthError(std::make_exception_ptr(WebAuthError(WebAuthError::Kind::NoCallbackUrl)));
    QTRY_VERIFY(m_view->findChild<ErrorBanner *>());
    // Starting any sign-in clears the shown error, and the banner goes with it.
    button(QStringLiteral("provider.github"))->click();
    QTRY_VERIFY(!m_view->findChild<ErrorBanner *>());
    // Cancelled so the browser sign-in started by the click does not stay active into cleanup.
    m_auth->cancelWebSignIn();
}

void tst_WelcomeView::emailLinkOpensSheet()
{
    button(QStringLiteral("moreOptionsToggle"))->click();
    button(QStringLiteral("emailSignInLink"))->click();
    // The sheet object exists as soon as the link is clicked; it becomes visible after further
    // events.
    QVERIFY(m_view->emailSignInSheet());
    QTRY_VERIFY(m_view->emailSignInSheet()->isVisible());
    // The email path sets no active provider, unlike the web and passkey sign-ins.
    QCOMPARE(m_view->activeProvider(), std::nullopt);
}

void tst_WelcomeView::legalLinks()
{
    // The sentence's links, in the order they stand in it, activated as a click on them would.
    auto *legal = child<QLabel>(QStringLiteral("legalText"));
    // Captures each href value in document order, so the list follows the sentence's wording.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QStringList paths;
    for (const QRegularExpressionMatch &match : href.globalMatch(legal->text()))
        paths << match.captured(1);
    QCOMPARE(paths, (QStringList{QStringLiteral("/terms"), QStringLiteral("/privacy")}));
    // Emitting linkActivated is what a click on the link would do; the browser double records each
    // open in order.
    for (const QString &path : std::as_const(paths))
        Q_EMIT legal->linkActivated(path);
    QCOMPARE(m_fixture->browser.opened.size(), 2);
    QCOMPARE(m_fixture->browser.opened.at(0).path(), QStringLiteral("/terms"));
    QCOMPARE(m_fixture->browser.opened.at(1).path(), QStringLiteral("/privacy"));
}

// In the main window the screen showed an opaque grey panel over the window's background, and
// its tip box had square corners.
void tst_WelcomeView::sitsOnTheWindowBackground()
{
    // A host with a distinctive window colour and auto-fill paints that colour wherever the
    // welcome view leaves the background uncovered.
    QWidget host;
    QPalette hostPalette = host.palette();
    const QColor windowColor(0x33, 0x66, 0x99);
    hostPalette.setColor(QPalette::Window, windowColor);
    host.setPalette(hostPalette);
    host.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new WelcomeView(*m_auth, m_defaults->defaults(), m_fixture->browser));
    host.resize(900, 900);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = host.grab().toImage();
    // Both a corner and the middle of the right edge show the host colour, so the view paints no
    // opaque background of its own.
    QCOMPARE(image.pixelColor(4, 4), windowColor);
    QCOMPARE(image.pixelColor(image.width() - 4, image.height() / 2), windowColor);

    auto *tip = host.findChild<QWidget *>(QStringLiteral("loginTip"));
    QVERIFY(tip && tip->isVisible());
    const QImage tipImage = tip->grab().toImage();
    // The fill is sampled one row down in the middle; with rounded corners, the corner pixels
    // differ from it.
    const QColor fill = tipImage.pixelColor(tipImage.width() / 2, 1);
    QVERIFY(tipImage.pixelColor(0, 0) != fill);
    QVERIFY(tipImage.pixelColor(tipImage.width() - 1, tipImage.height() - 1) != fill);
}

void tst_WelcomeView::featureDotsFollowTheAppearance_data()
{
    // Each row gives a dot's object name and its expected colour under the light and the dark
    // palette.
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");
    QTest::newRow("shell commands") << "featureDot1" << QColor(0x1D4ED8) << QColor(0x60A5FA);
    QTest::newRow("agent sessions") << "featureDot2" << QColor(0xB45309) << QColor(0xFBBF24);
    QTest::newRow("coding time") << "featureDot3" << QColor(0x047857) << QColor(0x34D399);
}

// The dots were painted once, in the appearance the screen was built in.
void tst_WelcomeView::featureDotsFollowTheAppearance()
{
    QFETCH(QString, dot);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);
    QWidget *marker = child(dot);
    // The dots are 8×8, so (4, 4) lies at the centre.
    QCOMPARE(marker->size(), QSize(8, 8));
    // grab re-renders on every call, so the polling comparisons see repaints made after a palette
    // change.
    const auto centre = [marker] { return marker->grab().toImage().pixelColor(4, 4).rgb(); };
    const QPalette original = QApplication::palette();
    QApplication::setPalette(screenshotPalette(true));
    QTRY_COMPARE(centre(), dark.rgb());
    QApplication::setPalette(screenshotPalette(false));
    QTRY_COMPARE(centre(), light.rgb());
    // The application palette is shared by the whole process, so the original is put back for
    // later cases.
    QApplication::setPalette(original);
}

QTEST_MAIN(tst_WelcomeView)
#include "tst_WelcomeView.moc"
