/*
 * Tests the tabbed settings root inside a window built fresh for each test around the fixture's
 * context. The window's layout is fixed to the root's size hint, so selecting a tab resizes the
 * window to that pane, which the size test checks per pane in light and dark. Other tests check
 * the tab order and its two-way binding to the settings router. They also check the Preferences
 * pane's sign-in gate as the fixture's auth service signs out and back in, and that its
 * placeholder is rebuilt when a translator is installed.
 */
#include "Settings/SettingsRoot.h"

#include "SettingsFixture.h"
#include "Settings/SignedInSettingsPane.h"

#include "App/Navigation/SettingsRouter.h"
#include "Services/AuthService.h"
#include "UI/ContentUnavailableView.h"

#include <QPushButton>
#include <QScopeGuard>
#include "PseudoTranslator.h"
#include "TaskRunner.h"
#include "ScreenshotAppearance.h"
#include <QTabBar>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

class tst_SettingsRoot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<SettingsFixture>();
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        // A fixed size constraint makes the window take the root's size hint, so the window
        // follows the selected pane's size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The window owns the root, so resetting the window in cleanup also deletes it, before the
        // fixture goes.
        root = new SettingsRoot(*fixture->context, window.get());
        layout->addWidget(root);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        fixture.reset();
    }

    void tabsInOrderAndBoundToTheRouter()
    {
        QStringList titles;
        for (int i = 0; i < root->count(); ++i)
            titles.append(root->tabText(i));
        QCOMPARE(titles, QStringList({"General", "Account", "Preferences", "Notifications", "Integrations", "This Computer"}));
        SettingsRouter &router = fixture->model->settingsRouter();
        // Selecting a tab updates the router, and opening a pane through the router selects its
        // tab.
        root->setCurrentIndex(4);
        QCOMPARE(router.pane(), SettingsPane::integrations);
        router.open(SettingsPane::account, std::nullopt);
        QCOMPARE(root->currentWidget()->objectName(), QStringLiteral("account"));
        // The advanced pane has no tab of its own and opens the General tab.
        router.open(SettingsPane::advanced, std::nullopt);
        QCOMPARE(root->currentWidget()->objectName(), QStringLiteral("general"));
    }

    // The window fits the selected pane: a window sized to all panes, or to none, cut the tabs.
    void windowTakesTheSelectedPanesSize_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("height");
        QTest::newRow("general") << 0 << 620;
        QTest::newRow("account") << 1 << 640;
        QTest::newRow("preferences") << 2 << 600;
        QTest::newRow("notifications") << 3 << 640;
        QTest::newRow("integrations") << 4 << 660;
        // The sixth tab is the one titled "This Computer".
        QTest::newRow("this mac") << 5 << 700;
    }
    void windowTakesTheSelectedPanesSize()
    {
        QFETCH(int, tab);
        QFETCH(int, height);
        const int tabBarHeight = root->tabBar()->sizeHint().height();
        root->setCurrentIndex(tab);
        // Every pane is 680 wide with its own height. The root adds the tab bar's height and
        // widens to the tab bar if that is wider, so Preferences comes to 600 plus the tab bar.
        QCOMPARE(root->currentWidget()->size(), QSize(680, height));
        QTRY_COMPARE(root->size(), QSize(qMax(680, root->tabBar()->sizeHint().width()), height + tabBarHeight));
        QTRY_VERIFY(window->height() >= height + tabBarHeight);
        // The window may add its layout margins around the root, but no more than 40 pixels.
        QVERIFY(window->height() < height + tabBarHeight + 40);
        QVERIFY(SettingsFixture::screenshot(window.get(), QStringLiteral("settings-") + root->currentWidget()->objectName()));
        // The same pane in the dark appearance, set application-wide as a desktop's dark theme does.
        setScreenshotAppearance(true);
        // Pending events run so the new appearance is painted before the dark screenshot.
        QCoreApplication::processEvents();
        QVERIFY(SettingsFixture::screenshot(window.get(), QStringLiteral("settings-") + root->currentWidget()->objectName()
                                                              + QStringLiteral("-dark")));
        // The light appearance is restored so the next data row starts from it.
        setScreenshotAppearance(false);
    }

    void gateFollowsSignInAndSignOut()
    {
        // The Preferences pane's own gate.
        QWidget *pane = root->findChild<QWidget *>(QStringLiteral("preferences"));
        QVERIFY(pane);
        auto *preferences = pane->findChild<SignedInSettingsPane *>();
        QVERIFY(preferences);
        // Before any sign-out, the gate shows content for the fixture's signed-in demo user.
        QCOMPARE(preferences->shownUserId(), std::optional<qint64>(AuthEndpoints::demoUserId));
        root->setCurrentIndex(2);
        QTRY_COMPARE(root->size(), root->sizeHint()); // the window has fitted the pane
        const QSize before = window->size();
        fixture->model->services().auth().signOut();
        QTRY_VERIFY(!preferences->shownUserId());
        auto *placeholder = preferences->findChild<ContentUnavailableView *>(QStringLiteral("notSignedIn"));
        QVERIFY(placeholder);
        QCOMPARE(placeholder->title(), QStringLiteral("Not Signed In"));
        // The placeholder leaves the window at the size it had with the content.
        QTRY_COMPARE(window->size(), before);
        QVERIFY(SettingsFixture::screenshot(window.get(), QStringLiteral("settings-not-signed-in")));
        preferences->findChild<QPushButton *>(QStringLiteral("openOrvella"))->click();
        // The placeholder's button asks the fixture's window double to open the main window.
        QVERIFY(fixture->windows.calls.contains(QStringLiteral("open main")));

        const auto signIn = TestSupport::runTask(fixture->model->services().auth().signInWithPassword(
            QLatin1String(AuthEndpoints::demoEmail), QLatin1String(AuthEndpoints::demoPassword)), 5000);
        QVERIFY(signIn.finished && !signIn.error);
        // The content is built for the current user's id, once the profile has loaded too.
        const AuthService &auth = fixture->model->services().auth();
        QTRY_VERIFY(preferences->shownUserId().has_value());
        // The content is rebuilt for the signed-in user's id, checked against the auth service's
        // current user.
        QTRY_COMPARE(preferences->shownUserId(), std::optional<qint64>(auth.currentUser()->id));
        QTRY_COMPARE(window->size(), before);
    }

    // The placeholder is not built in a store host, so it is made again for a new language.
    void notSignedInPlaceholderFollowsTheLanguage()
    {
        QWidget *pane = root->findChild<QWidget *>(QStringLiteral("preferences"));
        QVERIFY(pane);
        auto *preferences = pane->findChild<SignedInSettingsPane *>();
        QVERIFY(preferences);
        root->setCurrentIndex(2);
        fixture->model->services().auth().signOut();
        QTRY_VERIFY(preferences->findChild<ContentUnavailableView *>(QStringLiteral("notSignedIn")));

        PseudoTranslator pseudo;
        // The pseudo translator wraps each text it translates, which makes a retranslated string
        // recognisable.
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
        // Removed on every way out, a failed check's too.
        const auto uninstall = qScopeGuard([&pseudo] {
            QCoreApplication::removeTranslator(&pseudo);
            QApplication::processEvents();
        });
        const auto shownTexts = [preferences] {
            // Gives no texts while the placeholder is missing or hidden, so the check keeps
            // polling until a rebuilt one is shown.
            QStringList texts;
            if (auto *placeholder = preferences->findChild<ContentUnavailableView *>(QStringLiteral("notSignedIn"));
                placeholder && placeholder->isVisible()) {
                texts.append(placeholder->title());
                if (auto *open = placeholder->findChild<QPushButton *>(QStringLiteral("openOrvella")))
                    texts.append(open->text());
            }
            return texts;
        };
        // Both the title and the button text must come out wrapped, which shows the placeholder
        // was made again under the new translator.
        QTRY_VERIFY2(shownTexts().size() == 2 && PseudoTranslator::isWrapped(shownTexts().at(0))
                         && PseudoTranslator::isWrapped(shownTexts().at(1)),
                     qPrintable(shownTexts().join(QStringLiteral(" | "))));
        // Changing the language does not bring back any signed-in content.
        QVERIFY(!preferences->shownUserId());
    }

private:
    std::unique_ptr<SettingsFixture> fixture;
    std::unique_ptr<QWidget> window;
    SettingsRoot *root = nullptr;
};

// Builds the test's main, which creates the application object and runs each private slot as a
// test function.
QTEST_MAIN(tst_SettingsRoot)
#include "tst_SettingsRoot.moc"
