/*
 * Tests the small shared settings widgets one at a time, each built directly with hand-made inputs
 * and no service. A LoadableResource whose fetch returns or throws what the test sets drives
 * SettingsResourceRows through its loading, error, empty, loaded and refresh-failed pages. The
 * action bar, the banner and the switch are then checked for enabled state, title weight, icon
 * size and the off track's contrast in light and dark palettes, with screenshots saved of the
 * switch.
 */
#include "Settings/SettingsBanner.h"
#include "Settings/SettingsSwitch.h"
#include "Settings/SettingsResourceRows.h"
#include "Settings/SettingsTableActionBar.h"

#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include "Stores/LoadableResource.h"
#include "UI/BusyIndicator.h"
#include "UI/ErrorBanner.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

namespace SettingsKitTests {

using namespace TestSupport;

namespace {

// The page the rows show now, by object name.
QString shownPage(SettingsResourceRows &rows)
{
    // The rows lay their pages out in a stacked layout, so the current widget is the page being
    // shown.
    auto *stack = qobject_cast<QStackedLayout *>(rows.layout());
    QWidget *current = stack->currentWidget();
    // The loaded page is the content label handed in, which has no object name, so an empty name
    // is reported as "loaded".
    return current->objectName().isEmpty() ? QStringLiteral("loaded") : current->objectName();
}

} // namespace

class tst_SettingsKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resourceRowsFollowTheResource()
    {
        std::optional<int> next;
        std::exception_ptr failure;
        LoadableResource<int> resource(
            QStringLiteral("int"), nullptr, [&](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<int>> {
                // exchange clears the pending failure as it throws it, so each set failure affects
                // only the next fetch.
                if (failure)
                    std::rethrow_exception(std::exchange(failure, nullptr));
                // With next left empty the fetch yields no value, which the rows show as their
                // empty page.
                co_return next;
            });
        auto *content = new QLabel(QStringLiteral("rows"));
        // No message is given for the empty page, only its title.
        SettingsResourceRows rows(resource, QStringLiteral("No Tokens"), std::nullopt, content);
        // Before any load the rows already show the loading page.
        QCOMPARE(shownPage(rows), QStringLiteral("resourceLoading"));
        rows.show();
        QVERIFY(rows.findChild<BusyIndicator *>(QStringLiteral("resourceLoadingIndicator"))->isAnimating());

        failure = std::make_exception_ptr(StoreError(QStringLiteral("Offline")));
        // A failed first load has no data to fall back on, so the whole area switches to the error
        // page.
        runTask(resource.loadCached());
        QCOMPARE(shownPage(rows), QStringLiteral("resourceError"));
        QCOMPARE(rows.findChild<ErrorBanner *>(QStringLiteral("resourceError"))->message(), QStringLiteral("Offline"));

        runTask(resource.loadCached());
        QCOMPARE(shownPage(rows), QStringLiteral("resourceEmpty"));
        // Without a message only the title shows.
        QCOMPARE(rows.findChild<QWidget *>(QStringLiteral("resourceEmpty"))->findChildren<QLabel *>().size(), 1);

        next = 3;
        runTask(resource.loadCached());
        QCOMPARE(shownPage(rows), QStringLiteral("loaded"));
        QVERIFY(rows.refreshBanner()->isHidden());
        // Once data is loaded, a failed refresh keeps the loaded page and reports the error in the
        // refresh banner instead.
        failure = std::make_exception_ptr(StoreError(QStringLiteral("Timed out")));
        runTask(resource.refresh());
        QCOMPARE(shownPage(rows), QStringLiteral("loaded"));
        QVERIFY(!rows.refreshBanner()->isHidden());
        QCOMPARE(rows.refreshBanner()->message(), QStringLiteral("Timed out"));
        // Clearing the refresh error on the resource is enough to hide the banner, with no new
        // fetch.
        resource.setRefreshError(std::nullopt);
        QVERIFY(rows.refreshBanner()->isHidden());
    }

    void actionBarEnablesRemoveOnlyWhenAsked()
    {
        SettingsTableActionBar bar(QStringLiteral("Add Token"), QStringLiteral("Revoke Token"));
        QSignalSpy added(&bar, &SettingsTableActionBar::addRequested);
        QVERIFY(bar.addButton()->isEnabled());
        // Remove starts disabled and is enabled only through setCanRemove.
        QVERIFY(!bar.removeButton()->isEnabled());
        // The remove button's accessible name is the removal title given to the bar.
        QCOMPARE(bar.removeButton()->accessibleName(), QStringLiteral("Revoke Token"));
        bar.addButton()->click();
        QCOMPARE(added.count(), 1);
        bar.setCanRemove(true);
        QVERIFY(bar.removeButton()->isEnabled());
    }

    void bannerTitleWeightFollowsTheMessage()
    {
        SettingsBanner plain(Qt::red, std::nullopt, QStringLiteral("Daemon stopped"), std::nullopt);
        SettingsBanner detailed(Qt::red, QStringLiteral("xmark"), QStringLiteral("Daemon stopped"),
                                QStringLiteral("Start it from the terminal."));
        // The title is normal weight alone and DemiBold when a message follows it.
        QCOMPARE(plain.titleLabel()->font().weight(), QFont::Normal);
        QCOMPARE(detailed.titleLabel()->font().weight(), QFont::DemiBold);
        // Dividing the pixmap width by its device pixel ratio gives the logical size, so the
        // 8-pixel icon checks out at any screen scale, even with no icon name given.
        QCOMPARE(plain.iconLabel()->pixmap().width() / plain.iconLabel()->pixmap().devicePixelRatio(), 8.0);
    }

    void offSwitchShowsItsTrack_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // In dark, an off switch (General › Open at Login) had no visible track, only its knob.
    void offSwitchShowsItsTrack()
    {
        QFETCH(bool, dark);
        QWidget window;
        // The window's palette stands in for the chosen appearance, and the background fill makes
        // it show in the grab.
        window.setPalette(screenshotPalette(dark));
        window.setAutoFillBackground(true);
        auto *toggle = new SettingsSwitch(QStringLiteral("Open at Login"), &window);
        toggle->resize(toggle->sizeHint());
        window.resize(toggle->size());
        const QImage image = window.grab().toImage();
        const QColor background = window.palette().color(QPalette::Window);
        // Just inside the track's end, left of the knob's far edge on an off switch: the track's own colour.
        const QColor track = image.pixelColor(image.width() - 5, image.height() / 2);
        // The track must differ from the window colour by at least 60 across the red, green and
        // blue channels combined.
        const int difference = std::abs(track.red() - background.red()) + std::abs(track.green() - background.green())
                               + std::abs(track.blue() - background.blue());
        QVERIFY2(difference >= 60, qPrintable(QStringLiteral("%1 on %2").arg(track.name(), background.name())));
        QVERIFY(Screenshots::save(image, QStringLiteral("settings-switch-off-%1").arg(dark ? u"dark" : u"light")));
    }
};

} // namespace SettingsKitTests

using SettingsKitTests::tst_SettingsKit;

// Builds the test's main, which creates the application object and runs each private slot as a
// test function.
QTEST_MAIN(tst_SettingsKit)
#include "tst_SettingsKit.moc"
