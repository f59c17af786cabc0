/*
 * Checks LoadStateView, which shows one view per page state: a skeleton while loading, an error
 * view with copy and optional retry, an empty view from a preset or supplied by the screen, or the
 * content, plus an error banner for a failed refresh over loaded content. init builds a fresh view
 * for every test, with a content label, a skeleton holding a button that must never fire, and a
 * filtered preset whose reset counts into m_resets. States are set directly with setState or
 * driven by a LoadableResource whose fetch lambda decides per call whether to return a value or
 * throw StoreError. TestSupport::runTask runs the resource's tasks to completion.
 */
#include "Gate.h"

#include "Stores/LoadableResource.h"
#include "UI/ContentUnavailableView.h"
#include "UI/ErrorBanner.h"
#include "UI/LoadStateView.h"
#include "UI/VisualColors.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "TaskRunner.h"
#include "ScreenshotAppearance.h"

using StringResource = LoadableResource<QString>;

class tst_LoadStateView : public QObject
{
    Q_OBJECT

private:
    // A unique_ptr, so cleanup's reset destroys the view and its widgets before the next init
    // builds a new one.
    std::unique_ptr<LoadStateView> m_view;
    // Kept so tests can look at the label after it is handed to the view; it is not deleted here.
    QLabel *m_content = nullptr;
    // Counts runs of the filtered preset's reset action; zeroed in init so each test starts from
    // 0.
    int m_resets = 0;

    // Finds a label by object name in the view shown now. It returns an empty string when there is
    // none, so a missing label fails the comparison instead of dereferencing null.
    QString texts(const char *name) const
    {
        auto *label = m_view->currentView()->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_resets = 0;
        m_content = new QLabel(QStringLiteral("the content"));
        m_content->setObjectName(QStringLiteral("content"));
        auto *skeleton = new QWidget;
        auto *skeletonButton = new QPushButton(QStringLiteral("Skeleton button"), skeleton);
        skeletonButton->setObjectName(QStringLiteral("skeletonButton"));
        // If a click ever reaches the skeleton's button, this fails the running test.
        connect(skeletonButton, &QPushButton::clicked, this, [] { QFAIL("a skeleton takes no clicks"); });
        // The filtered preset's reset action is what emptyShowsPresetWithItsAction counts.
        m_view = std::make_unique<LoadStateView>(EmptyStatePreset::filtered([this] { ++m_resets; }), m_content, skeleton);
        m_view->resize(600, 400);
        m_view->show();
    }

    void cleanup() { m_view.reset(); }

    // The symbol is drawn in the appearance's colour, and drawn again when the appearance changes.
    void unavailableSymbolFollowsTheAppearance()
    {
        // std::nullopt for the optional description.
        ContentUnavailableView view(QStringLiteral("Nothing"), QStringLiteral("tray"), std::nullopt);
        view.show();
        auto *symbol = view.findChild<QLabel *>(QStringLiteral("symbol"));
        // The light rendering is kept so the test can check the symbol changes in dark and comes
        // back equal in light, which shows it is redrawn rather than fixed at construction.
        const QImage light = symbol->pixmap().toImage();
        QVERIFY(!light.isNull());
        setScreenshotAppearance(true);
        QTRY_VERIFY(symbol->pixmap().toImage() != light);
        setScreenshotAppearance(false);
        QTRY_COMPARE(symbol->pixmap().toImage(), light);
    }

    void loadingShowsRedactedSkeleton()
    {
        m_view->setState(PageStateKind::Loading);
        QWidget *current = m_view->currentView();
        QCOMPARE(current->objectName(), QStringLiteral("redactedSkeleton"));
        QCOMPARE(current->accessibleName(), QStringLiteral("Loading"));
        auto *button = current->findChild<QPushButton *>(QStringLiteral("skeletonButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The skeleton's button is disabled, so the click above never reaches the QFAIL connected
        // in init.
        QVERIFY(!button->isEnabled());
    }

    void errorWithoutRetryOffersOnlyCopy()
    {
        // No retry has been set, so the error view must offer Copy alone.
        m_view->setState(PageStateKind::Error, QStringLiteral("x"));
        QCOMPARE(m_view->currentView()->objectName(), QStringLiteral("errorStateView"));
        QCOMPARE(texts("title"), QStringLiteral("Couldn't Load"));
        QCOMPARE(texts("description"), QStringLiteral("x"));
        QVERIFY(!m_view->currentView()->findChild<QPushButton *>(QStringLiteral("retryButton")));

        // Seeding the clipboard means a Copy that did nothing would leave "before" and fail the
        // check.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto *copy = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("copyErrorButton"));
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    }

    void retryStaysDisabledUntilItsActionReturns()
    {
        Gate gate;
        // The retry action returns the Gate's task, and gate.calls counts how many times the
        // action started.
        m_view->setRetry([&gate] { return gate.run(); });
        m_view->setState(PageStateKind::Error, QStringLiteral("The request timed out. Please try again."));
        auto *retry = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("retryButton"));
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(gate.calls, 1);
        // While the gate is shut, the button stays disabled, so the second click below starts
        // nothing and calls stays at 1.
        QVERIFY(!retry->isEnabled());
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(gate.calls, 1);
        gate.open();
        // Opening the gate lets the task finish; QTRY waits for the view to enable the button
        // again.
        QTRY_VERIFY(retry->isEnabled());
    }

    // "Retry" is the prominent action: filled with the accent colour of the appearance, also
    // after the appearance switches while the view is shown.
    void retryIsFilledWithTheAccent()
    {
        // A coroutine that finishes at once is enough to make the retry button appear.
        m_view->setRetry([] () -> QCoro::Task<> { co_return; });
        m_view->setState(PageStateKind::Error, QStringLiteral("x"));
        m_view->resize(600, 400);
        m_view->show();
        auto *retry = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("retryButton"));
        auto *copy = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("copyErrorButton"));
        for (const bool isDark : {true, false}) {
            setScreenshotAppearance(isDark);
            // Lets the appearance change reach the widgets before they are grabbed.
            QCoreApplication::processEvents();
            const QColor accent = VisualColors::accent().resolved(isDark);
            const QImage image = retry->grab().toImage();
            // A pixel 4 from the left edge at mid-height must be the resolved accent on Retry and
            // anything else on Copy, in both dark and light.
            QCOMPARE(image.pixelColor(4, image.height() / 2), accent);
            const QImage plain = copy->grab().toImage();
            QVERIFY(plain.pixelColor(4, plain.height() / 2) != accent);
        }
    }

    void emptyShowsPresetWithItsAction()
    {
        m_view->setState(PageStateKind::Empty);
        QCOMPARE(texts("title"), QStringLiteral("No Results"));
        QCOMPARE(texts("description"), QStringLiteral("Nothing matches the current search and filters."));
        auto *reset = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("resetFiltersButton"));
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(m_resets, 1);
    }

    void setUpRequestsRunTheScreensActions_data()
    {
        QTest::addColumn<bool>("withSetUp");
        QTest::newRow("both actions") << true;
        QTest::newRow("docs only") << false;
    }

    // An action the screen lacks leaves its button without effect; the other still runs.
    void setUpRequestsRunTheScreensActions()
    {
        QFETCH(bool, withSetUp);
        int setUps = 0;
        int docs = 0;
        // This preset offers set-up and docs buttons in place of the filtered preset's reset.
        m_view->setEmptyPreset(EmptyStatePreset::setupNeeded(QStringLiteral("No data"), QStringLiteral("Set it up.")));
        std::function<void()> setUp;
        if (withSetUp)
            setUp = [&setUps] { ++setUps; };
        // In the "docs only" row, setUp is an empty std::function. Its button is still there, but
        // clicking it must change nothing.
        m_view->routeSetUpRequests(setUp, [&docs] { ++docs; });
        m_view->setState(PageStateKind::Empty);
        auto *setUpButton = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("setUpThisMacButton"));
        auto *docsButton = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("openDocsButton"));
        QVERIFY(setUpButton);
        QVERIFY(docsButton);
        QTest::mouseClick(setUpButton, Qt::LeftButton);
        QTest::mouseClick(docsButton, Qt::LeftButton);
        QCOMPARE(setUps, withSetUp ? 1 : 0);
        QCOMPARE(docs, 1);
    }

    void loadedShowsContentWithoutBanner()
    {
        m_view->setState(PageStateKind::Loaded);
        // Loaded shows the content label, and with no failed refresh there is no banner.
        QVERIFY(m_content->isVisible());
        QVERIFY(!m_view->refreshBanner());
    }

    void customEmptyStateWithoutMessage()
    {
        // A stack view with a bare widget as content. The custom preset gives a title and symbol
        // but no message.
        LoadStateView view(EmptyStatePreset::custom(QStringLiteral("T"), QStringLiteral("tray")), new QWidget);
        view.setState(PageStateKind::Empty);
        auto *empty = qobject_cast<ContentUnavailableView *>(view.currentView());
        QVERIFY(empty);
        QCOMPARE(empty->title(), QStringLiteral("T"));
        QCOMPARE(empty->systemImage(), QStringLiteral("tray"));
        QCOMPARE(empty->description(), std::nullopt);
        // With no action in the preset, the empty view has no buttons at all.
        QVERIFY(empty->findChildren<QPushButton *>().isEmpty());
    }

    void screenEmptyViewOutlastsPresetChanges()
    {
        auto *own = new QLabel(QStringLiteral("Nothing synced yet"));
        m_view->setEmptyView(own);
        m_view->setState(PageStateKind::Empty);
        QCOMPARE(m_view->currentView(), own);
        // A new preset is for the preset's view; the screen's own view stays.
        m_view->setEmptyPreset(EmptyStatePreset::custom(QStringLiteral("No Results"), QStringLiteral("magnifyingglass")));
        QCOMPARE(m_view->currentView(), own);
        m_view->setState(PageStateKind::Loaded);
        // Leaving Empty replaces the screen's view with the content.
        QVERIFY(m_view->currentView() != own);
    }

    void refreshFailureShowsDismissibleBanner()
    {
        int fetches = 0;
        // The first fetch succeeds and every later one throws, so the initial load gives Loaded
        // and the refresh fails.
        StringResource resource(QStringLiteral("String"), {}, [&fetches](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
            if (++fetches == 1)
                co_return QStringLiteral("value");
            throw StoreError(QStringLiteral("You're offline. Check your internet connection and try again."));
        });
        m_view->setResource(&resource);
        // Attaching a resource that has not loaded yet shows Loading at once.
        QCOMPARE(m_view->stateKind(), PageStateKind::Loading);
        QVERIFY(TestSupport::runTask(resource.loadCached()).finished);
        QCOMPARE(m_view->stateKind(), PageStateKind::Loaded);
        QVERIFY(!m_view->refreshBanner());

        QVERIFY(TestSupport::runTask(resource.refresh()).finished);
        // A failed refresh keeps the loaded content and reports the error through the banner
        // instead of switching to Error.
        QCOMPARE(m_view->stateKind(), PageStateKind::Loaded);
        ErrorBanner *banner = m_view->refreshBanner();
        QVERIFY(banner);
        QCOMPARE(banner->message(), QStringLiteral("You're offline. Check your internet connection and try again."));

        auto *dismiss = banner->findChild<QToolButton *>(QStringLiteral("bannerDismissButton"));
        QVERIFY(dismiss);
        QCOMPARE(dismiss->toolTip(), QStringLiteral("Dismiss"));
        QTest::mouseClick(dismiss, Qt::LeftButton);
        // Dismissing clears the resource's refreshError, and with it the banner goes away.
        QCOMPARE(resource.refreshError(), std::nullopt);
        QVERIFY(!m_view->refreshBanner());
    }

    void pagedListsShowNoRefreshBanner()
    {
        StringResource resource(QStringLiteral("String"), {}, [](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
            co_return QStringLiteral("value");
        });
        // With followState, a refresh error set afterwards leaves the state Loaded and brings no
        // banner, unlike setResource in the test above.
        m_view->followState(&resource);
        QVERIFY(TestSupport::runTask(resource.loadCached()).finished);
        resource.setRefreshError(StoreError(QStringLiteral("failed")));
        QCOMPARE(m_view->stateKind(), PageStateKind::Loaded);
        QVERIFY(!m_view->refreshBanner());
    }

    // The resource's own retry refreshes; a screen that asks for it retries with the cached load.
    void retryUsesTheCachedLoadWhenAsked_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("own retry") << false;
        QTest::newRow("cached load") << true;
    }

    void retryUsesTheCachedLoadWhenAsked()
    {
        QFETCH(bool, cached);
        QList<FetchPolicy> policies;
        // Records each fetch's policy. The first fetch throws so the view reaches Error, and the
        // second returns a value.
        StringResource resource(QStringLiteral("String"), {}, [&policies](FetchPolicy policy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
            policies.append(policy);
            if (policies.size() == 1)
                throw StoreError(QStringLiteral("failed"));
            co_return QStringLiteral("value");
        });
        m_view->setResource(&resource);
        // Must be asked for before the load runs, so that the error view's Retry already uses the
        // cached load.
        if (cached)
            m_view->retryWithCachedLoad();
        QVERIFY(TestSupport::runTask(resource.loadCached()).finished);
        QCOMPARE(m_view->stateKind(), PageStateKind::Error);

        auto *retry = m_view->currentView()->findChild<QPushButton *>(QStringLiteral("retryButton"));
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(m_view->stateKind(), PageStateKind::Loaded);
        // The first policy comes from loadCached. The second is Refresh for the resource's own
        // retry, or Cached in the "cached load" row.
        QCOMPARE(policies, (QList<FetchPolicy>{FetchPolicy::Cached, cached ? FetchPolicy::Cached : FetchPolicy::Refresh}));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot, calling init
// before each and cleanup after each.
QTEST_MAIN(tst_LoadStateView)
#include "tst_LoadStateView.moc"
