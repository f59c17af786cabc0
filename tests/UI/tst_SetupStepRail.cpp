/*
 * Checks SetupStepRail, which shows a list of SetupStepItem values (key, title, detail, status) as
 * rows whose object name is setupStep- followed by the key. It covers what each row shows and
 * announces, and that rows are kept when the same steps come again, so a text selection survives.
 * It also covers rows built anew when the steps differ, an owner's status enum mapped by name, and
 * a language change that renames only the rail's own status words. Helpers at the top build two
 * sample items and find rows and detail labels by object name.
 */
#include "UI/SetupStepRail.h"

#include "PseudoTranslator.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>

// A namespace of its own: the test compiles as one with others of its batch.
namespace SetupStepRailTests {

using Status = SetupStepItem::Status;

// An owner's own step states, declared in another order than the rail's: the mapping goes by
// name, never by position.
enum class OwnerStatus { failed, attention, skipped, done, running, pending };

// A finished step and a running one, keyed cli and daemon; it returns a new vector on each call,
// so tests can edit their copy freely.
std::vector<SetupStepItem> twoSteps()
{
    return {{QStringLiteral("cli"), QStringLiteral("Command-line tool"), QStringLiteral("Installed"), Status::done},
            {QStringLiteral("daemon"), QStringLiteral("Background service"), QStringLiteral("Starting…"), Status::running}};
}

QWidget *row(const SetupStepRail &rail, const char *key)
{
    // Gives null when no row has that key, which the rebuild test relies on.
    return rail.findChild<QWidget *>(QStringLiteral("setupStep-") + QLatin1String(key));
}

QString detailOf(const QWidget *row)
{
    // Precondition: the row holds a QLabel named setupStepDetail.
    return row->findChild<QLabel *>(QStringLiteral("setupStepDetail"))->text();
}

class tst_SetupStepRail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsEachItemInARowNamedByItsKey()
    {
        SetupStepRail rail;
        rail.setItems(twoSteps());
        QWidget *daemon = row(rail, "daemon");
        QVERIFY(daemon);
        QCOMPARE(daemon->findChild<QLabel *>(QStringLiteral("setupStepTitle"))->text(), QStringLiteral("Background service"));
        QCOMPARE(detailOf(daemon), QStringLiteral("Starting…"));
        // The row carries its status's name as a property, running here.
        QCOMPARE(daemon->property("status").toString(), QStringLiteral("running"));
        QCOMPARE(daemon->findChild<SetupStepGlyph *>()->status(), Status::running);
        // The accessible name joins the title, the detail and the rail's own wording for the
        // status with commas.
        QCOMPARE(daemon->accessibleName(), QStringLiteral("Background service, Starting…, In progress"));
        QCOMPARE(row(rail, "cli")->findChild<SetupStepGlyph *>()->status(), Status::done);
    }

    void updatesRowsInPlaceWhileTheStepsStayTheSame()
    {
        SetupStepRail rail;
        rail.setItems(twoSteps());
        QWidget *cli = row(rail, "cli");
        QLabel *cliDetail = cli->findChild<QLabel *>(QStringLiteral("setupStepDetail"));
        // Selects the first four characters, Inst, so the test can tell whether this label was
        // kept.
        cliDetail->setSelection(0, 4);
        QWidget *daemon = row(rail, "daemon");
        std::vector<SetupStepItem> next = twoSteps();
        next[1].detail = QStringLiteral("Something went wrong");
        next[1].status = Status::failed;
        rail.setItems(next);
        // The same rows: a selection in an unchanged detail survives an update of another step.
        QCOMPARE(row(rail, "cli"), cli);
        QCOMPARE(row(rail, "daemon"), daemon);
        // The selection survives only if the cli row was left as it was.
        QCOMPARE(cliDetail->selectedText(), QStringLiteral("Inst"));
        QCOMPARE(detailOf(daemon), QStringLiteral("Something went wrong"));
        QCOMPARE(daemon->property("status").toString(), QStringLiteral("failed"));
        QVERIFY(rail.items() == next);
    }

    void buildsRowsAnewWhenTheStepsChange()
    {
        SetupStepRail rail;
        rail.setItems(twoSteps());
        rail.setItems({{QStringLiteral("account"), QStringLiteral("Account"), QStringLiteral("Signed in"), Status::done}});
        // QTRY lets the event loop run, so rows removed later than setItems returns are waited
        // for.
        QTRY_VERIFY(!row(rail, "cli"));
        QVERIFY(!row(rail, "daemon"));
        QVERIFY(row(rail, "account"));
        QCOMPARE(rail.findChildren<SetupStepGlyph *>().size(), 1);
        rail.setItems({});
        // An empty list leaves no glyph at all.
        QVERIFY(rail.findChildren<SetupStepGlyph *>().isEmpty());
    }

    void mapsAnOwnersStatusByName_data()
    {
        QTest::addColumn<OwnerStatus>("owner");
        QTest::addColumn<Status>("expected");
        QTest::newRow("pending") << OwnerStatus::pending << Status::pending;
        QTest::newRow("running") << OwnerStatus::running << Status::running;
        QTest::newRow("done") << OwnerStatus::done << Status::done;
        QTest::newRow("skipped") << OwnerStatus::skipped << Status::skipped;
        QTest::newRow("attention") << OwnerStatus::attention << Status::attention;
        QTest::newRow("failed") << OwnerStatus::failed << Status::failed;
    }

    void mapsAnOwnersStatusByName()
    {
        QFETCH(OwnerStatus, owner);
        QFETCH(Status, expected);
        // OwnerStatus lists its values in another order than Status, so only a mapping by name
        // passes every row.
        QCOMPARE(SetupStepItem::statusOf(owner), expected);
        // The data tag doubles as the expected name, so attention must be named attention.
        QCOMPARE(SetupStepRail::statusName(expected), QString::fromLatin1(QTest::currentDataTag()));
    }

    // The owner's texts stay as given; the status the rail names itself follows the language.
    void languageChangeRenamesTheStatusOnly()
    {
        SetupStepRail rail;
        rail.setItems(twoSteps());
        PseudoTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The guard removes the translator even when a check fails and returns early, so later
        // tests run untranslated.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QWidget *daemon = row(rail, "daemon");
        // Installing a translator sends a language change; QTRY waits until the rail has handled
        // it.
        QTRY_VERIFY(PseudoTranslator::isWrapped(daemon->accessibleName()));
        // The ⟦ ⟧ brackets mark what went through the translator: only the status wording, not the
        // title or detail.
        QCOMPARE(daemon->accessibleName(), QStringLiteral("Background service, Starting…, ⟦In progress⟧"));
        QCOMPARE(daemon->findChild<QLabel *>(QStringLiteral("setupStepTitle"))->text(), QStringLiteral("Background service"));
        QCOMPARE(daemon->findChild<SetupStepGlyph *>()->accessibleName(), QStringLiteral("⟦In progress⟧"));
    }
};

} // namespace SetupStepRailTests

using SetupStepRailTests::tst_SetupStepRail;
QTEST_MAIN(tst_SetupStepRail)
#include "tst_SetupStepRail.moc"
