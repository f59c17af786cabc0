/*
 * Drives a helper that, when its screen's window becomes active, runs a refresh task if the last
 * update is more than five minutes old, the setting is on and reduced resource use is not
 * preferred. Each case builds fresh defaults, a fixed resource preference and two shown windows.
 * It makes the other window active first and then attaches the modifier with a fixed clock and a
 * counting task, so a change of activation is the only trigger.
 */
#include "TestDefaults.h"

#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"
#include "UI/ActivationRefreshModifier.h"

#include <QApplication>
#include <QTest>
#include <QTimeZone>

class tst_ActivationRefreshModifier : public QObject
{
    Q_OBJECT

private:
    // The instant the modifier's clock returns, so that ages set through setLastUpdated are exact
    // seconds.
    const QDateTime m_now{QDate(2026, 3, 14), QTime(12, 0), QTimeZone::utc()};
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<FixedResourceUsagePreference> m_resourceUsage;
    std::unique_ptr<QWidget> m_screen;
    std::unique_ptr<QWidget> m_otherWindow;
    ActivationRefreshModifier *m_modifier = nullptr;
    int m_refreshes = 0;

    void activate(QWidget *window)
    {
        QApplication::setActiveWindow(window);
        // Activation arrives later through the window system, so the check retries until the
        // window really is active.
        QTRY_VERIFY(window->isActiveWindow());
    }

    void attach()
    {
        m_modifier = new ActivationRefreshModifier(m_screen.get(), m_defaults->defaults(), m_resourceUsage.get(),
                                                   [this]() -> QCoro::Task<> {
                                                       ++m_refreshes;
                                                       co_return;
                                                   });
        m_modifier->setClock([this] { return m_now; });
    }

private Q_SLOTS:
    void init()
    {
        m_refreshes = 0;
        m_defaults = std::make_unique<TestDefaults>();
        m_resourceUsage = std::make_unique<FixedResourceUsagePreference>();
        m_screen = std::make_unique<QWidget>();
        m_otherWindow = std::make_unique<QWidget>();
        m_screen->show();
        m_otherWindow->show();
        // The other window is active before attaching, so activating the screen afterwards is a
        // real change rather than a state the modifier starts in.
        activate(m_otherWindow.get());
        attach();
    }

    void cleanup()
    {
        m_screen.reset();
        m_otherWindow.reset();
    }

    void reloadsOnlyStaleData_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("refreshes");

        QTest::newRow("stale") << 301 << true << false << 1;
        // The boundary: an age of exactly 300 seconds is not stale, and 301 is.
        QTest::newRow("exactly five minutes") << 300 << true << false << 0;
        QTest::newRow("fresh") << 30 << true << false << 0;
        QTest::newRow("switched off") << 1000 << false << false << 0;
        QTest::newRow("reduced resource use") << 1000 << true << true << 0;
    }

    void reloadsOnlyStaleData()
    {
        QFETCH(int, ageSeconds);
        QFETCH(bool, enabled);
        QFETCH(bool, reduced);
        QFETCH(int, refreshes);

        m_defaults->defaults().setValue(QStringLiteral("general.refreshStaleOnActivate"), enabled);
        m_resourceUsage->setPrefersReducedResources(reduced);
        m_modifier->setLastUpdated(m_now.addSecs(-ageSeconds));
        activate(m_screen.get());
        QCOMPARE(m_refreshes, refreshes);
        // Leaving the window never reloads.
        activate(m_otherWindow.get());
        QCOMPARE(m_refreshes, refreshes);
    }

    // With no setLastUpdated call there is no age to judge, so activation refreshes nothing.
    void nothingLoadedYetDoesNothing()
    {
        activate(m_screen.get());
        QCOMPARE(m_refreshes, 0);
    }

    void firstShownInActiveWindowWaitsForNextActivation()
    {
        activate(m_screen.get());
        // A screen attached while its window is already active: only a later change counts.
        auto *late = new QWidget(m_screen.get());
        late->show();
        int lateRefreshes = 0;
        auto *modifier = new ActivationRefreshModifier(late, m_defaults->defaults(), m_resourceUsage.get(),
                                                       [&lateRefreshes]() -> QCoro::Task<> {
                                                           ++lateRefreshes;
                                                           co_return;
                                                       });
        modifier->setClock([this] { return m_now; });
        // Ten minutes old and attached while its window is already active: no refresh until the
        // window loses activation and regains it, which then refreshes once.
        modifier->setLastUpdated(m_now.addSecs(-600));
        QCOMPARE(lateRefreshes, 0);
        activate(m_otherWindow.get());
        activate(m_screen.get());
        QCOMPARE(lateRefreshes, 1);
    }
};

QTEST_MAIN(tst_ActivationRefreshModifier)
#include "tst_ActivationRefreshModifier.moc"
