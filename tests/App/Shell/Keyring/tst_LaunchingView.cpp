/*
 * Checks what the launching view shows while the keychain stays silent at start-up. Each test
 * builds an AuthService over UnansweredKeychain, which holds back its answer until the test sets
 * answered. The view gets a ManualTimer whose waits go into a State the test owns. The test fires
 * the pending wait itself: the first firing reveals the waiting text, and the second shows the
 * longer text and the Continue Signed Out button.
 */
#include "App/Shell/InterfaceTranslation.h"
#include "App/Shell/LaunchingView.h"
#include "Services/AuthService.h"
#include "Services/KeychainService.h"

#include "CutTexts.h"
#include "KeyringDoubles.h"
#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>

// While the keychain has not answered, the launching window says it waits for the keyring and,
// after a bound, offers to go on signed out; a timer the test fires stands for the waits.
namespace LaunchingViewTests {

// Records the waits asked for; the test fires the last one.
class ManualTimer : public LaunchingTimer
{
public:
    // Held by the test and reached by reference, so the test can read and fire the waits after the
    // view has taken the timer.
    struct State
    {
        QList<std::chrono::milliseconds> intervals;
        // Only the latest callback is kept: a new start replaces any wait not yet fired, while
        // intervals records every one.
        std::function<void()> pending;
    };
    explicit ManualTimer(State &state) : m_state(state) {}
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_state.intervals.append(interval);
        m_state.pending = std::move(fire);
    }

private:
    State &m_state;
};

void fire(ManualTimer::State &timer)
{
    QVERIFY(timer.pending);
    // std::exchange empties pending before calling it, so a callback that starts the next wait
    // stores it rather than having it cleared afterwards.
    std::exchange(timer.pending, {})();
}

} // namespace LaunchingViewTests

using namespace LaunchingViewTests;
using namespace KeyringDoubles;

class tst_LaunchingView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<UnansweredKeychain>();
        m_keychain = std::make_unique<KeychainService>(*m_backend);
        // A session is stored first, so once the keychain answers there is a sign-in to restore,
        // which quietOnceTheKeychainAnswered relies on.
        QVERIFY(TestSupport::runTask(m_keychain->saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 7)).finished);
        m_auth = std::make_unique<AuthService>(*m_keychain, m_network, m_browser, nullptr);
        // init reuses the same State for each view, so it is emptied here.
        m_timer = {};
        m_view = std::make_unique<LaunchingView>(m_auth.get(), std::make_unique<ManualTimer>(m_timer));
        m_view->show();
    }
    void cleanup()
    {
        // The view, given a raw pointer to the service, goes first. The keychain is then let
        // answer, and the service is destroyed only after loading has finished.
        m_view.reset();
        m_backend->answered = true;
        QTRY_VERIFY(m_backend->loaded);
        m_auth.reset();
    }

    void saysItWaitsThenOffersToContinue()
    {
        QLabel *wait = m_view->findChild<QLabel *>(QStringLiteral("launchingKeyringWait"));
        QPushButton *proceed = m_view->findChild<QPushButton *>(QStringLiteral("launchingContinueSignedOut"));
        QVERIFY(wait && proceed);
        QVERIFY(wait->isHidden());
        // The first firing ends the reveal delay: the progress and the waiting text show, but the
        // offer does not yet.
        fire(m_timer);
        QVERIFY(m_view->showsProgress());
        QVERIFY(!wait->isHidden());
        QCOMPARE(wait->text(), QStringLiteral("Waiting for the keyring…"));
        QVERIFY(proceed->isHidden());
        fire(m_timer);
        QCOMPARE(wait->text(), QStringLiteral("The keyring has not answered. It may be asking for your password in another window."));
        QVERIFY(!proceed->isHidden());
        QCOMPARE(proceed->text(), QStringLiteral("Continue Signed Out"));
        // The offer comes at the bound, counted from the start.
        QCOMPARE(m_timer.intervals, (QList<std::chrono::milliseconds>{std::chrono::milliseconds(LaunchingView::revealDelayMs),
                                                                      LaunchingView::keyringWaitBound - std::chrono::milliseconds(LaunchingView::revealDelayMs)}));

        // Continuing signed out finishes the restore without a session and also lets the stalled
        // keychain answer.
        QTest::mouseClick(proceed, Qt::LeftButton);
        QVERIFY(m_auth->hasRestored());
        QVERIFY(!m_auth->isAuthenticated());
        QVERIFY(m_backend->answered);
        QVERIFY(wait->isHidden());
        QVERIFY(proceed->isHidden());
    }

    void keyringTextsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"en", "ja", "ko", "zh_CN"}) {
            for (const QSize size : {QSize(1240, 820), QSize(900, 619)}) {
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
            }
        }
    }

    // The one message that says why the application waits was squeezed below its wrapped lines,
    // the tops and bottoms of its lines cut and "window." lost: both texts show whole in the
    // main window's backdrop at its default and least sizes, in every language.
    void keyringTextsShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        InterfaceTranslation translation;
        translation.apply(QLocale(language));
        // The guard switches the interface back to US English even when a check fails and the test
        // returns early.
        const auto english = qScopeGuard([&translation] { translation.apply(QLocale(QLocale::English, QLocale::UnitedStates)); });
        ManualTimer::State timer;
        // A second view with its own timer State, so m_timer and the view from init are left
        // alone.
        OnboardingBackdrop window(new LaunchingView(m_auth.get(), std::make_unique<ManualTimer>(timer)));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *wait = window.findChild<QLabel *>(QStringLiteral("launchingKeyringWait"));
        QVERIFY(wait);
        QStringList texts;
        for (const char *step : {"waiting", "not-answered"}) {
            fire(timer);
            QVERIFY(!wait->isHidden());
            texts.append(wait->text());
            // Waits up to five seconds for the layout to stop changing before looking for cut
            // text.
            QVERIFY(QTest::qWaitFor([&window] { return CutTexts::layoutStable(&window); }, 5000));
            const QStringList cut = CutTexts::cutTexts(&window);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            // The label must be at least as tall as its wrapped text needs at its current width.
            QVERIFY(wait->height() >= wait->heightForWidth(wait->width()));
            QVERIFY(Screenshots::saveLightAndDark(&window, QStringLiteral("launching-%1-%2-%3x%4")
                                                               .arg(QLatin1String(step), language)
                                                               .arg(size.width())
                                                               .arg(size.height())));
        }
        // removeDuplicates returns how many it removed, so zero shows that the two steps showed
        // different texts.
        QCOMPARE(texts.removeDuplicates(), 0);
    }

    // The keychain answers in time: nothing about the keyring shows, and no offer is timed.
    void quietOnceTheKeychainAnswered()
    {
        m_backend->answered = true;
        QTRY_VERIFY(m_auth->hasRestored());
        QVERIFY(m_auth->isAuthenticated());
        // The reveal delay still fires, yet the keyring text stays hidden and no further wait is
        // asked for.
        fire(m_timer);
        QVERIFY(m_view->showsProgress());
        QVERIFY(m_view->findChild<QLabel *>(QStringLiteral("launchingKeyringWait"))->isHidden());
        QVERIFY(!m_timer.pending);
    }

private:
    QNetworkAccessManager m_network;
    NoBrowser m_browser;
    std::unique_ptr<UnansweredKeychain> m_backend;
    std::unique_ptr<KeychainService> m_keychain;
    std::unique_ptr<AuthService> m_auth;
    ManualTimer::State m_timer;
    std::unique_ptr<LaunchingView> m_view;
};

QTEST_MAIN(tst_LaunchingView)
#include "tst_LaunchingView.moc"
