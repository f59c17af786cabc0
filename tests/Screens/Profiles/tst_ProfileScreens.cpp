/*
 * Tests the public profile sheet and view and the badges screen against the service double of
 * RankingScreenFixture, which init starts and cleanup stops around each test. Profile and badges
 * stores come from the fixture's registry, so a sheet that is closed and opened again reuses the
 * store of the earlier one. The tests read load states, counts of recorded requests and the
 * coordinator's load generation, to check when loads start and when they do not. Rendering tests
 * switch the palette to light or dark, let layouts settle, inspect label elision and pixels, and
 * save screenshots.
 */
#include "UI/ClampedLabel.h"
#include "../Rankings/RankingScreenFixture.h"

#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include "Screens/Profiles/BadgesScreen.h"
#include "Screens/Profiles/ProfileActivityChart.h"
#include "Screens/Profiles/PublicProfileSheet.h"
#include "Screens/Profiles/PublicProfileSkeleton.h"
#include "UI/ActivationRefreshModifier.h"
#include "UI/Badges.h"
#include "UI/ContentUnavailableView.h"
#include "UI/LinkButton.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class tst_ProfileScreens : public QObject
{
    Q_OBJECT

private:
    RankingScreenFixture m_fixture;

    // Builds a sheet on the fixture's profile store for the login and shows it; the caller owns
    // the sheet, and resetting the pointer closes it.
    std::unique_ptr<PublicProfileSheet> openSheet(const QString &login)
    {
        auto sheet = std::make_unique<PublicProfileSheet>(m_fixture.profileStore(login), m_fixture.profileContext(),
                                                          QStringLiteral("orvella.dev"));
        sheet->show();
        return sheet;
    }

    std::shared_ptr<BadgesStore> badgesStore()
    {
        // Asks the registry for the store under BadgesStore's key and passes a factory that builds
        // one from the fixture's userId and network, so badgesWithoutUserIdSendNothing can clear
        // userId first.
        return m_fixture.registry->store<BadgesStore>(QString::fromLatin1(BadgesStore::registryKey), [this] {
            return new BadgesStore(m_fixture.userId, *m_fixture.network);
        });
    }

    BadgesScreen::Context badgesContext()
    {
        return BadgesScreen::Context{nullptr, &m_fixture.opener, QStringLiteral("orvella.dev"),
                                     m_fixture.service->baseUrl(), true};
    }

    // Looks the label up by object name among every descendant; the result is null when no label
    // has that name.
    QLabel *label(QWidget *root, const char *name) { return root->findChild<QLabel *>(QLatin1String(name)); }

    // Lets rebuilt content and its layouts take their final geometry before it is looked at.
    static void settle()
    {
        // Each round delivers deferred deletes, then layout requests, then everything else. A
        // layout pass can post new requests, and the later rounds deliver those.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

private Q_SLOTS:
    void init() { QVERIFY(m_fixture.start()); }
    void cleanup() { m_fixture.stop(); }

    void sheetShowsAProfile()
    {
        auto sheet = openSheet(QStringLiteral("pnatarajan"));
        // The sheet opens at a fixed size, before its content has loaded.
        QCOMPARE(sheet->size(), QSize(560, 640));
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-loading"));
        QTRY_VERIFY(sheet->profileView()->contentWidget());
        QCOMPARE(label(sheet.get(), "profileLogin")->text(), QStringLiteral("@pnatarajan"));
        QVERIFY(sheet->findChild<QPushButton *>(QStringLiteral("profileLinkButton")));
        QVERIFY(sheet->openOnWebButton());
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-loaded"));
        // These states are set by hand only to take the empty-state screenshot; Loaded is restored
        // afterwards so the rest of the test sees real content.
        sheet->profileView()->loadStateView()->setState(PageStateKind::Empty);
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-empty"));
        sheet->profileView()->loadStateView()->setState(PageStateKind::Loaded);

        // Closed and opened again: the registry's store answers without a new request.
        sheet.reset();
        sheet = openSheet(QStringLiteral("pnatarajan"));
        QVERIFY(sheet->profileView()->contentWidget());
        // Two opens made one request, since the second sheet found the loaded value in the shared
        // store.
        QCOMPARE(m_fixture.requests("FetchPublicProfile").size(), 1);
    }

    void loadingShowsTheLayoutsSkeleton_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("statistics");

        QTest::newRow("sheet") << int(PublicProfileView::Layout::sheet) << true << 4;
        QTest::newRow("inspector") << int(PublicProfileView::Layout::inspector) << false << 2;
    }

    void loadingShowsTheLayoutsSkeleton()
    {
        QFETCH(int, layout);
        QFETCH(bool, header);
        QFETCH(int, statistics);

        // Only the first FetchPublicProfile answer comes 300 ms late, which keeps the Loading
        // state, and so the skeleton, on screen long enough to inspect.
        ServiceDouble::Failure slow;
        slow.delay = std::chrono::milliseconds(300);
        m_fixture.service->setFailure("FetchPublicProfile", slow, 1);
        PublicProfileView view(*m_fixture.profileStore(QStringLiteral("pnatarajan")),
                               PublicProfileView::Layout(layout), m_fixture.profileContext());
        // The sheet layout gets the sheet's width; the inspector layout gets a narrow column of
        // 300 px.
        view.resize(layout == int(PublicProfileView::Layout::sheet) ? 560 : 300, 640);
        view.show();
        QCOMPARE(view.loadStateView()->stateKind(), PageStateKind::Loading);
        auto *skeleton = view.findChild<PublicProfileSkeleton *>();
        QVERIFY(skeleton);
        QVERIFY(skeleton->isVisible());
        QCOMPARE(skeleton->findChildren<QLabel *>(QStringLiteral("profileSkeletonStatistic")).size(), statistics);
        // The skeleton's header is recognised by its placeholder name label, which only the sheet
        // layout has, as the data rows state.
        bool showsName = false;
        for (QLabel *text : skeleton->findChildren<QLabel *>())
            showsName = showsName || text->text() == QStringLiteral("Placeholder Name");
        QCOMPARE(showsName, header);
        Screenshots::save(&view, QStringLiteral("profile-%1-loading").arg(QTest::currentDataTag()));
        QTRY_VERIFY(view.contentWidget());
        // Once content arrives the skeleton is hidden, not left behind under the content.
        QVERIFY(!skeleton->isVisible());
    }

    void privateProfileAsksOnce()
    {
        auto sheet = openSheet(QStringLiteral("QuietDev"));
        QTRY_VERIFY(sheet->profileView()->showsPrivateState());
        auto *state = sheet->findChild<ContentUnavailableView *>(QStringLiteral("privateProfileState"));
        QCOMPARE(state->title(), QStringLiteral("Private Profile"));
        QCOMPARE(state->description(), QStringLiteral("@QuietDev keeps their profile private."));
        // The private state offers no button, so nothing invites the user to retry a load that
        // would only fail the same way again.
        QVERIFY(!state->findChild<QPushButton *>());
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-private"));

        sheet.reset();
        // The generation counts loads started on this store. If it is unchanged after reopening,
        // no load was started.
        const LoadCoordinator &loads = m_fixture.profileStore(QStringLiteral("QuietDev"))->resource().coordinator();
        const qint64 generation = loads.generation();
        sheet = openSheet(QStringLiteral("QuietDev"));
        QVERIFY(sheet->profileView()->showsPrivateState());
        // A second request would start as a new load at once; no need to wait for it to arrive.
        QCoreApplication::processEvents();
        QCOMPARE(loads.generation(), generation);
        QCOMPARE(m_fixture.requests("FetchPublicProfile").size(), 1);
    }

    void otherFailuresOfferRetry()
    {
        // Every answer is a status 500 with an empty JSON body. This is an error other than a
        // private profile.
        m_fixture.service->setFailure("FetchPublicProfile", ServiceDouble::Failure{500, "{}"});
        auto sheet = openSheet(QStringLiteral("pnatarajan"));
        QTRY_COMPARE(sheet->profileView()->loadStateView()->stateKind(), PageStateKind::Error);
        // A plain failure must not be shown as the private-profile state.
        QVERIFY(!sheet->profileView()->showsPrivateState());
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-error"));
    }

    // A profile that failed to load is asked for again when the view shows again; a loaded one
    // is not.
    void failedProfileLoadsAgainAtTheNextShow()
    {
        // The count of 1 makes only the first request fail, so the show after the hide can load.
        m_fixture.service->setFailure("FetchPublicProfile", ServiceDouble::Failure{500, "{}"}, 1);
        auto sheet = openSheet(QStringLiteral("pnatarajan"));
        LoadStateView *states = sheet->profileView()->loadStateView();
        QTRY_COMPARE(states->stateKind(), PageStateKind::Error);
        QCOMPARE(m_fixture.requests("FetchPublicProfile").size(), 1);
        sheet->hide();
        sheet->show();
        QTRY_COMPARE(states->stateKind(), PageStateKind::Loaded);
        QCOMPARE(m_fixture.requests("FetchPublicProfile").size(), 2);
        // The generation is read after the successful load; the next hide and show must leave it
        // unchanged.
        const LoadCoordinator &loads = m_fixture.profileStore(QStringLiteral("pnatarajan"))->resource().coordinator();
        const qint64 generation = loads.generation();
        sheet->hide();
        sheet->show();
        // A third request would start as a new load at once.
        QCoreApplication::processEvents();
        QCOMPARE(loads.generation(), generation);
    }

    void emptyLoginHasNoWebButton()
    {
        auto sheet = openSheet(QString());
        // With an empty login there is nothing to open on the web, so the sheet has no web button
        // and Done is the default button.
        QVERIFY(!sheet->openOnWebButton());
        QVERIFY(sheet->doneButton()->isDefault());
    }

    void badgesAskForTheSignedInUser()
    {
        auto store = badgesStore();
        BadgesScreen screen(*store, badgesContext());
        screen.resize(1000, 900);
        screen.show();
        // Copying the profile link stays disabled until the badges have loaded, since the link
        // comes from the loaded data.
        QVERIFY(!screen.copyProfileLinkButton()->isEnabled());
        Screenshots::save(&screen, QStringLiteral("badges-loading"));
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        const QList<ServiceDouble::RecordedRequest> requests = m_fixture.requests("FetchUserBadges");
        QCOMPARE(requests.size(), 1);
        // The request names the user by id and sends a null login.
        const QJsonObject expected{{"id", 1842}, {"login", QJsonValue::Null}};
        QCOMPARE(requests.first().json().value("variables").toObject(), expected);
        QVERIFY(screen.copyProfileLinkButton()->isEnabled());
        QVERIFY(screen.profileURL()->path().endsWith(QStringLiteral("/users/mchen")));
        Screenshots::save(&screen, QStringLiteral("badges-loaded"));

        auto *snippet = screen.findChild<QLabel *>(QStringLiteral("snippetText"));
        QVERIFY(snippet->text().startsWith(QStringLiteral("![Orvella Total Commands](")));
        QVERIFY(snippet->text().endsWith(QStringLiteral("/badge/mchen/count)")));
        // Each "moreBadge-" button is counted by a regular expression on object names: five for
        // the default badge kind here, six for the GitHub kind below.
        QCOMPARE(screen.findChildren<QAbstractButton *>(QRegularExpression("^moreBadge-")).size(), 5);
        // The format picker shows the chosen format, and a click chooses another.
        QVERIFY(screen.findChild<QAbstractButton *>(QStringLiteral("format-markdown"))->isChecked());
        screen.findChild<QAbstractButton *>(QStringLiteral("format-html"))->click();
        // The click changes the store at once. The checked state of the picker follows later,
        // which is why it is polled.
        QCOMPARE(store->embed().format, EmbedBadgeFormat::html);
        QTRY_VERIFY(screen.findChild<QAbstractButton *>(QStringLiteral("format-html"))->isChecked());

        // The GitHub badge with the cost hidden: the note, the first scope, tokens only.
        store->setEmbed(EmbedBadgeSelection{EmbedBadgeKind::githubUsage, EmbedBadgeFormat::html, std::nullopt});
        QTRY_VERIFY(screen.findChild<QWidget *>(QStringLiteral("hiddenCostNote")));
        QTRY_COMPARE(screen.findChildren<QAbstractButton *>(QRegularExpression("^moreBadge-")).size(), 6);
        auto *scope = screen.findChild<QComboBox *>(QStringLiteral("scopePicker"));
        QCOMPARE(scope->currentText(), QStringLiteral("desktop"));
        // The picker shows its first scope while the store's scopeID is still unset; the snippet
        // is built for that shown scope.
        QCOMPARE(store->embed().scopeID, std::nullopt);
        QTRY_VERIFY(screen.findChild<QLabel *>(QStringLiteral("snippetText"))->text().contains("/badge/mchen/github/desktop"));
        Screenshots::save(&screen, QStringLiteral("badges-github"));
        screen.loadStateView()->setState(PageStateKind::Empty);
        Screenshots::save(&screen, QStringLiteral("badges-empty"));
    }

    void appearances_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The header, the stats card's detail lines as text, "Open Ranking" in the Global Rank cell,
    // the hidden-cost note on its warning tint with a link-styled "Manage Visibility"; nothing
    // cut, in light and dark.
    void badgesRender_data() { appearances_data(); }
    void badgesRender()
    {
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        auto store = badgesStore();
        store->setEmbed(EmbedBadgeSelection{EmbedBadgeKind::githubUsage, EmbedBadgeFormat::markdown, std::nullopt});
        BadgesScreen screen(*store, badgesContext());
        // The signal is wired to set the router's category to commands, so the click below can be
        // checked through the router.
        connect(&screen, &BadgesScreen::openRankingRequested, this,
                [this] { m_fixture.router->setRankingCategory(RankingCategory::commands); });
        screen.resize(1000, 900);
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(screen.header()->title(), QStringLiteral("Badges"));
        QTRY_VERIFY(screen.header()->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
        QTRY_VERIFY(screen.findChild<QWidget *>(QStringLiteral("hiddenCostNote")));
        settle();

        QStringList details;
        for (QLabel *detail : screen.findChildren<QLabel *>(QStringLiteral("statDetail")))
            details << detail->text();
        QCOMPARE(details, (QStringList{"All Time", "Ranked users"}));
        // No clamped label on the page may be cut: what it shows must equal its full text.
        for (ClampedLabel *label : screen.findChildren<ClampedLabel *>())
            QCOMPARE(label->shownText(), label->text());
        auto *grid = screen.findChild<QWidget *>(QStringLiteral("badgeStatsGrid"));
        auto *openRanking = grid->findChild<QPushButton *>(QStringLiteral("openRankingButton"));
        QVERIFY(qobject_cast<LinkButton *>(openRanking));
        QCOMPARE(openRanking->parentWidget()->findChild<QLabel *>(QStringLiteral("statLabel"))->text(),
                 QStringLiteral("Global Rank"));
        // The category starts at cost, so a change to commands can only come from the button's
        // signal.
        m_fixture.router->setRankingCategory(RankingCategory::cost);
        openRanking->click();
        QCOMPARE(m_fixture.router->rankingCategory(), RankingCategory::commands);

        auto *note = screen.findChild<QWidget *>(QStringLiteral("hiddenCostNote"));
        QVERIFY(qobject_cast<LinkButton *>(note->findChild<QPushButton *>(QStringLiteral("manageVisibilityButton"))));
        // The corner pixel is the card behind the note and the pixel near the top middle is the
        // note's tint. The tint must differ from the card and have more red than blue, in both
        // appearances.
        const QImage image = note->grab().toImage();
        const QColor card = image.pixelColor(0, 0);
        const QColor tint = image.pixelColor(image.width() / 2, 2);
        QVERIFY2(tint != card && tint.red() > tint.blue(), qPrintable(tint.name()));
        Screenshots::save(&screen, QStringLiteral("badges-") + (dark ? "dark" : "light"));
        // Puts the light palette back so the next data row or test does not start dark.
        QApplication::setPalette(screenshotPalette(false));
    }

    // The sheet's stat labels end in an ellipsis where they do not fit, and the Daily Activity
    // chart has the height and the width for seven weekday labels side by side.
    void profileSheetRenders_data() { appearances_data(); }
    void profileSheetRenders()
    {
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        auto sheet = openSheet(QStringLiteral("pnatarajan"));
        QTRY_VERIFY(sheet->profileView()->contentWidget());
        settle();
        for (QLabel *label : sheet->findChildren<QLabel *>(QStringLiteral("statLabel"))) {
            auto *elided = qobject_cast<ClampedLabel *>(label);
            QVERIFY(elided);
            // Each stat label shows either its whole text or a shortened one ending in "…"
            // (U+2026), and the shown text must fit the label's content width.
            QVERIFY2(elided->shownText() == elided->text() || elided->shownText().endsWith(QChar(0x2026)),
                     qPrintable(elided->shownText()));
            QVERIFY(QFontMetrics(elided->font()).horizontalAdvance(elided->shownText()) <= elided->contentsRect().width());
        }
        auto *chart = sheet->findChild<ProfileActivityChart *>();
        QVERIFY(chart);
        QVERIFY(chart->height() >= 120);
        QCOMPARE(chart->days().size(), size_t(7));
        // The axis labels are measured with the chart's font at 11 px; each weekday's label,
        // produced for its slot width, must fit that slot.
        QFont axisFont = chart->font();
        axisFont.setPixelSize(11);
        for (int day = 0; day < 7; ++day) {
            const QRectF slot = chart->axisRect(day);
            const QString text = chart->axisLabel(chart->days()[size_t(day)].date.date(), slot.width());
            QVERIFY2(QFontMetricsF(axisFont).horizontalAdvance(text) <= slot.width(), qPrintable(text));
        }
        Screenshots::save(sheet.get(), QStringLiteral("profile-sheet-") + (dark ? "dark" : "light"));
        QApplication::setPalette(screenshotPalette(false));
    }

    // Each show asks for the badges that are not there yet: a failed load is tried again at the
    // next show, a loaded page sends nothing more. Refresh and the refresh on activation come
    // with the page.
    void badgesLoadAgainAtTheNextShow()
    {
        // This failure has no count and stays in place until clearFailures below.
        m_fixture.service->setFailure("FetchUserBadges", ServiceDouble::Failure{500, "{}"});
        auto store = badgesStore();
        BadgesScreen::Context context = badgesContext();
        context.storage = &m_fixture.defaults->defaults();
        BadgesScreen screen(*store, context);
        // The refresh modifiers are children of the screen from construction, before it is ever
        // shown.
        QVERIFY(screen.findChild<ActivationRefreshModifier *>());
        QVERIFY(screen.findChild<RefreshCommandModifier *>());
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Error);
        QCOMPARE(m_fixture.requests("FetchUserBadges").size(), 1);
        m_fixture.service->clearFailures();
        screen.hide();
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Loaded);
        QCOMPARE(m_fixture.requests("FetchUserBadges").size(), 2);
        screen.hide();
        screen.show();
        // A load would have started on the show: nothing is asking, nothing was asked.
        TestSupport::drainPostedEvents();
        // Both checks are needed: the store is neither refreshing nor loading, so the third show
        // started nothing at all.
        QVERIFY(!store->badges().isRefreshing() && !store->badges().state().isLoading());
        QCOMPARE(m_fixture.requests("FetchUserBadges").size(), 2);
        // The loaded page keeps its "Updated" subtitle after being hidden and shown again.
        QVERIFY(screen.header()->subtitleLabel()->text().startsWith(QStringLiteral("Updated ")));
    }

    void badgesWithoutUserIdSendNothing()
    {
        // Cleared before badgesStore() runs, so the new store has no user id; the screen then
        // shows its error state without sending anything.
        m_fixture.userId = std::nullopt;
        auto store = badgesStore();
        BadgesScreen screen(*store, badgesContext());
        screen.show();
        QTRY_COMPARE(screen.loadStateView()->stateKind(), PageStateKind::Error);
        QVERIFY(m_fixture.requests("FetchUserBadges").isEmpty());
        QStringList texts;
        for (QLabel *each : screen.findChildren<QLabel *>())
            texts << each->text();
        QVERIFY(texts.contains(QStringLiteral("No user information available.")));
        QStringList buttons;
        for (QAbstractButton *each : screen.loadStateView()->findChildren<QAbstractButton *>())
            buttons << each->text();
        QVERIFY(buttons.contains(QStringLiteral("Retry")));
        QVERIFY(buttons.contains(QStringLiteral("Copy Error")));
        Screenshots::save(&screen, QStringLiteral("badges-error"));
    }
};

QTEST_MAIN(tst_ProfileScreens)
#include "tst_ProfileScreens.moc"
