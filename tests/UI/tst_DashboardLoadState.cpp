/*
 * Tests DashboardLoadState bound to a LoadableResource<QString>. The builder given to the view
 * counts its calls in m_builds and reads the value of m_bound. It returns a QLabel named "page",
 * or nullptr while there is no value. Tests set m_bound before bind, run load or refresh tasks
 * through TestSupport::runTask, and then read the state kind and the texts of the pages left in
 * the view.
 */
#include "Stores/LoadableResource.h"
#include "UI/DashboardLoadState.h"

#include <QLabel>
#include <QTest>

#include "AnsweringResource.h"
#include "TaskRunner.h"

using StringResource = LoadableResource<QString>;

using TestSupport::AnsweringResource;

class tst_DashboardLoadState : public QObject
{
    Q_OBJECT

private:
    // The view is made fresh in init and destroyed in cleanup, so no page or binding carries over
    // between tests.
    std::unique_ptr<DashboardLoadState> m_view;
    // The resource whose value the builder reads; it must point at the bound resource before bind,
    // or the builder builds from the wrong one.
    StringResource *m_bound = nullptr;
    // Counts builder calls, so a test can show that a change did not cause a rebuild.
    int m_builds = 0;

    // The texts of the pages still in the view; a replaced page goes once the event loop runs.
    QStringList pageTexts() const
    {
        QStringList texts;
        for (const QLabel *page : m_view->findChildren<QLabel *>(QStringLiteral("page")))
            texts << page->text();
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        m_builds = 0;
        m_bound = nullptr;
        m_view = std::make_unique<DashboardLoadState>(EmptyStatePreset::custom(QStringLiteral("Nothing"), QStringLiteral("tray")),
                                                      [this]() -> QWidget * {
                                                          ++m_builds;
                                                          // With no bound resource or no loaded value the
                                                          // builder returns nullptr, and the view shows no
                                                          // page.
                                                          const QString *value = m_bound ? m_bound->state().value() : nullptr;
                                                          if (!value)
                                                              return nullptr;
                                                          auto *page = new QLabel(*value);
                                                          page->setObjectName(QStringLiteral("page"));
                                                          return page;
                                                      });
        m_view->show();
    }

    void cleanup() { m_view.reset(); }

    void pageFollowsTheResourcesValue()
    {
        AnsweringResource shown(QStringLiteral("first"));
        StringResource *resource = &shown.resource;
        m_bound = resource;
        m_view->bind(*resource);
        // Before any load the view reports Loading and has no page.
        QCOMPARE(m_view->stateKind(), PageStateKind::Loading);
        QVERIFY(pageTexts().isEmpty());

        QVERIFY(TestSupport::runTask(resource->loadCached()).finished);
        QCOMPARE(m_view->stateKind(), PageStateKind::Loaded);
        QCOMPARE(pageTexts(), QStringList{QStringLiteral("first")});

        *shown.answer = QStringLiteral("second");
        QVERIFY(TestSupport::runTask(resource->refresh()).finished);
        // The old page goes from the event loop: only the new one stays.
        QTRY_COMPARE(pageTexts(), QStringList{QStringLiteral("second")});
    }

    // Bound to another key's resource, the view no longer rebuilds for the one it showed before.
    void rebindingLeavesTheEarlierResource()
    {
        AnsweringResource earlierKey(QStringLiteral("earlier"));
        AnsweringResource laterKey(QStringLiteral("later"));
        StringResource *earlier = &earlierKey.resource;
        m_bound = earlier;
        m_view->bind(*earlier);
        QVERIFY(TestSupport::runTask(earlier->loadCached()).finished);
        // m_bound moves first, so that builds caused by binding the later resource read its value.
        m_bound = &laterKey.resource;
        m_view->bind(laterKey.resource);
        QVERIFY(TestSupport::runTask(laterKey.resource.loadCached()).finished);
        QTRY_COMPARE(pageTexts(), QStringList{QStringLiteral("later")});

        // Snapshots the build count, so the refresh of the earlier resource must add none.
        const int builds = m_builds;
        *earlierKey.answer = QStringLiteral("earlier, changed");
        QVERIFY(TestSupport::runTask(earlier->refresh()).finished);
        // The earlier resource did take the new value, so an unchanged page comes from the view
        // ignoring it and not from a failed refresh.
        QCOMPARE(*earlier->state().value(), QStringLiteral("earlier, changed"));
        QCOMPARE(m_builds, builds);
        QCOMPARE(pageTexts(), QStringList{QStringLiteral("later")});
    }
};

QTEST_MAIN(tst_DashboardLoadState)
#include "tst_DashboardLoadState.moc"
