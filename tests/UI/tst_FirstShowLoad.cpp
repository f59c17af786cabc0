#include "Stores/LoadableResource.h"
#include "UI/FirstShowLoad.h"

#include <QTest>
#include <QWidget>

#include <memory>

using StringResource = LoadableResource<QString>;

namespace {

std::unique_ptr<StringResource> countingResource(int &fetches)
{
    return std::make_unique<StringResource>(QStringLiteral("String"), StringResource::IsEmpty{},
                                            [&fetches](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
                                                ++fetches;
                                                co_return QStringLiteral("value");
                                            });
}

} // namespace

class tst_FirstShowLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsOnTheFirstShowOnly();
    void builtButNeverShownLoadsNothing();
    void resourceLoadsOnlyWhenNeeded();
    void resourceGoneBeforeTheShowIsLeftAlone();
};

void tst_FirstShowLoad::loadsOnTheFirstShowOnly()
{
    QWidget screen;
    int loads = 0;
    new FirstShowLoad(&screen, [&loads]() -> QCoro::Task<> {
        ++loads;
        co_return;
    });
    QCOMPARE(loads, 0);

    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_COMPARE(loads, 1);

    // Hidden and shown again (a tab switched away and back): the screen's own refresh rules
    // take over from here, the first load is not repeated.
    screen.hide();
    screen.show();
    QCoreApplication::processEvents();
    QCOMPARE(loads, 1);
}

void tst_FirstShowLoad::builtButNeverShownLoadsNothing()
{
    int loads = 0;
    {
        QWidget screen;
        QWidget child(&screen);
        new FirstShowLoad(&screen, [&loads]() -> QCoro::Task<> {
            ++loads;
            co_return;
        });
        // A child's show is not the screen's.
        child.show();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(loads, 0);
}

void tst_FirstShowLoad::resourceLoadsOnlyWhenNeeded()
{
    int fetches = 0;
    auto resource = countingResource(fetches);
    QWidget screen;
    new FirstShowLoad(&screen, resource.get());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_VERIFY(resource->state().value());
    QCOMPARE(fetches, 1);

    // A second screen over a resource that is already shown does not fetch it again.
    QWidget other;
    new FirstShowLoad(&other, resource.get());
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    QCOMPARE(fetches, 1);
}

void tst_FirstShowLoad::resourceGoneBeforeTheShowIsLeftAlone()
{
    int fetches = 0;
    auto resource = countingResource(fetches);
    QWidget screen;
    new FirstShowLoad(&screen, resource.get());
    resource.reset();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCoreApplication::processEvents();
    QCOMPARE(fetches, 0);
}

QTEST_MAIN(tst_FirstShowLoad)
#include "tst_FirstShowLoad.moc"
