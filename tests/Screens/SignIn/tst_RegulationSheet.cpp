/*
 * Exercises the regulation sheet for each challenge kind against a fake GraphQL client and an auth
 * service that starts with a stored session. Because the challenge comes from each row's data,
 * setup happens in open() rather than init, and cleanup releases the window, auth and fixture in
 * that order. The sheet moves from a question step either to an accepted close that sends a
 * confirmation mutation, or to a blocked step that offers account deletion. Tests check texts,
 * recorded requests and their variables, alerts on injected failures, and the vertical gaps of
 * each step's layout.
 */
#include "Screens/SignIn/RegulationSheet.h"
#include "Services/Auth/AuthFixture.h"
#include "Services/NetworkError.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>

// Lets the challenge enum be stored in QTest data columns.
Q_DECLARE_METATYPE(RegulationChallenge)

class tst_RegulationSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void questionTexts_data();
    void questionTexts();
    void confirmSendsMutation_data();
    void confirmSendsMutation();
    void failedConfirmationShowsAlert();
    void blockingAnswerSendsNothing();
    void stepsKeepTheirSpacing_data();
    void stepsKeepTheirSpacing();
    void deletion_data();
    void deletion();
    void cancelledDeletionSendsNothing();
    void failedDeletionShowsAlert();

private:
    void open(RegulationChallenge challenge);
    template<typename T>
    T *child(const char *name) const
    {
        auto *widget = m_sheet->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    QPushButton *confirmDeletion(bool destroy);

    std::unique_ptr<AuthFixture> m_fixture;
    std::unique_ptr<AuthService> m_auth;
    std::unique_ptr<QWidget> m_window;
    QPointer<RegulationSheet> m_sheet;
};

void tst_RegulationSheet::open(RegulationChallenge challenge)
{
    m_fixture = std::make_unique<AuthFixture>();
    // Stores a session before the auth service is made, so the service starts signed in; the
    // failed-deletion test relies on this, since it never signs in yet expects isAuthenticated.
    m_fixture->keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    m_auth = m_fixture->makeAuth();
    m_window = std::make_unique<QWidget>();
    m_window->show();
    // Parented to the shown window, which owns the sheet and later deletes it.
    m_sheet = new RegulationSheet(challenge, m_fixture->graphQL, *m_auth, m_window.get());
    m_sheet->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet));
}

void tst_RegulationSheet::cleanup()
{
    // Deleting the window takes the sheet with it first, so the sheet does not outlive the auth
    // service and fixture it was built with.
    m_window.reset();
    m_auth.reset();
    m_fixture.reset();
}

// Opens the delete confirmation and presses its confirm or cancel button. The lookup right after
// the click only finds the box if the sheet creates it as its child and returns without running a
// nested event loop.
QPushButton *tst_RegulationSheet::confirmDeletion(bool destroy)
{
    child<QPushButton>("deleteAccountButton")->click();
    auto *dialog = m_sheet->findChild<QMessageBox *>(QStringLiteral("deleteConfirmation"));
    Q_ASSERT(dialog);
    auto *button = dialog->findChild<QPushButton *>(destroy ? QStringLiteral("confirmDeleteButton") : QStringLiteral("cancelDeleteButton"));
    button->click();
    return button;
}

void tst_RegulationSheet::questionTexts_data()
{
    QTest::addColumn<RegulationChallenge>("challenge");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    // Each challenge has its own title and pair of level answers; the answer below the threshold
    // confirms, and the one at or above it blocks.
    QTest::newRow("bytedance") << RegulationChallenge::ByteDance << "ByteDance Employment Verification"
                               << "My level is below L5" << "My level is L5 or above";
    QTest::newRow("alibaba") << RegulationChallenge::Alibaba << "Alibaba Employment Verification"
                             << "My level is below P9" << "My level is P9 or above";
}

void tst_RegulationSheet::questionTexts()
{
    QFETCH(RegulationChallenge, challenge);
    QFETCH(QString, title);
    QFETCH(QString, below);
    QFETCH(QString, above);
    open(challenge);
    QCOMPARE(child<QLabel>("regulationTitle")->text(), title);
    QVERIFY(child<QLabel>("regulationExplanation")->text().startsWith(QStringLiteral("Applicable regulations require us")));
    QCOMPARE(child<QLabel>("regulationRequest")->text(),
             QStringLiteral("Please formally confirm your current employment level to continue using Orvella."));
    QCOMPARE(child<QPushButton>("confirmingAnswer")->text(), below);
    // As the default button, the confirming answer is what Return presses.
    QVERIFY(child<QPushButton>("confirmingAnswer")->isDefault());
    QCOMPARE(child<QPushButton>("blockingAnswer")->text(), above);
    QCOMPARE(child<QPushButton>("dismissButton")->text(), QStringLiteral("Not Now"));
    // Escape does not dismiss the sheet.
    QTest::keyClick(m_sheet, Qt::Key_Escape);
    QVERIFY(m_sheet->isVisible());
}

void tst_RegulationSheet::confirmSendsMutation_data()
{
    QTest::addColumn<RegulationChallenge>("challenge");
    QTest::addColumn<QString>("kind");
    QTest::newRow("bytedance") << RegulationChallenge::ByteDance << "BYTEDANCE";
    QTest::newRow("alibaba") << RegulationChallenge::Alibaba << "ALIBABA";
}

void tst_RegulationSheet::confirmSendsMutation()
{
    QFETCH(RegulationChallenge, challenge);
    QFETCH(QString, kind);
    open(challenge);
    child<QPushButton>("confirmingAnswer")->click();
    QTRY_VERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    // A single recorded request shows that confirming sends one mutation and nothing else.
    QCOMPARE(m_fixture->graphQL.requests.size(), 1);
    const auto &request = m_fixture->graphQL.requests.at(0);
    QCOMPARE(request.name, QStringLiteral("ConfirmRegulationChallenge"));
    // Timezone and locale are read from the system at test time, so the expected input matches on
    // any machine that runs the test.
    const QJsonObject expected{{QStringLiteral("challenge"), kind},
                               {QStringLiteral("timezone"), QString::fromUtf8(QTimeZone::systemTimeZoneId())},
                               {QStringLiteral("locale"), QLocale::system().name()},
                               {QStringLiteral("source"), QStringLiteral("macos")}};
    QCOMPARE(request.variables->value(QStringLiteral("input")).toObject(), expected);
    QVERIFY(m_auth->isAuthenticated());
}

void tst_RegulationSheet::failedConfirmationShowsAlert()
{
    open(RegulationChallenge::ByteDance);
    // The failure is registered after open and before the click, so it affects only the
    // confirmation mutation.
    m_fixture->graphQL.failures.insert(QStringLiteral("ConfirmRegulationChallenge"),
                                       std::make_exception_ptr(NetworkError::serverError(500)));
    child<QPushButton>("confirmingAnswer")->click();
    QTRY_VERIFY(m_sheet->presentedError().has_value());
    QCOMPARE(m_sheet->presentedError()->title(), QStringLiteral("Couldn't Submit Your Confirmation"));
    QCOMPARE(m_sheet->presentedError()->message(), QStringLiteral("Unable to submit your confirmation. Please try again."));
    QVERIFY(m_sheet->isVisible());
    // A failed confirmation leaves the sheet on the question step with the answer enabled for a
    // retry.
    QCOMPARE(m_sheet->step(), RegulationSheet::Step::Question);
    QVERIFY(child<QPushButton>("confirmingAnswer")->isEnabled());
    // A second attempt sends the mutation again.
    m_fixture->graphQL.failures.clear();
    child<QPushButton>("confirmingAnswer")->click();
    QTRY_VERIFY(!m_sheet->isVisible());
    // The count of two shows that the failed attempt was recorded as a request too.
    QCOMPARE(m_fixture->graphQL.requests.size(), 2);
}

void tst_RegulationSheet::blockingAnswerSendsNothing()
{
    open(RegulationChallenge::Alibaba);
    child<QPushButton>("blockingAnswer")->click();
    // The step changes at once, with no waiting, because choosing the blocking answer involves no
    // request.
    QCOMPARE(m_sheet->step(), RegulationSheet::Step::Blocked);
    QCOMPARE(child<QLabel>("blockedTitle")->text(), QStringLiteral("Service Unavailable"));
    QCOMPARE(child<QPushButton>("dismissButton")->text(), QStringLiteral("Close"));
    QCOMPARE(child<QPushButton>("deleteAccountButton")->text(), QStringLiteral("Delete Account…"));
    QCOMPARE(child<QLabel>("deletionConsequence")->text(),
             QStringLiteral("Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel."));
    // Toggling the switch rewrites the consequence text at once, from the grace-period wording to
    // the immediate one.
    child<QCheckBox>("deleteImmediatelySwitch")->click();
    QCOMPARE(child<QLabel>("deletionConsequence")->text(),
             QStringLiteral("Your account and all of its data are deleted right away. This can't be undone."));
    child<QPushButton>("dismissButton")->click();
    QVERIFY(!m_sheet->isVisible());
    // Dismissing from the blocked step rejects the dialog, whereas a confirmation accepts it.
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QVERIFY(m_fixture->graphQL.requests.isEmpty());
}

void tst_RegulationSheet::stepsKeepTheirSpacing_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<QString>("firstControl");
    QTest::addColumn<int>("groupSpacing");
    QTest::addColumn<QString>("lastControl");
    // Each row names the last text of one group, the first and last controls of the next group,
    // and the gap between them: 24 on the question step, 20 on the blocked one.
    QTest::newRow("question") << false << "regulationRequest" << "confirmingAnswer" << 24 << "blockingAnswer";
    QTest::newRow("blocked") << true << "blockedApology" << "deletionOption" << 20 << "deleteAccountButton";
}

// The question step sat in the taller blocked step's height, spread into large gaps between
// its groups and above the dismiss button.
void tst_RegulationSheet::stepsKeepTheirSpacing()
{
    QFETCH(bool, blocked);
    QFETCH(QString, lastText);
    QFETCH(QString, firstControl);
    QFETCH(int, groupSpacing);
    QFETCH(QString, lastControl);
    open(RegulationChallenge::ByteDance);
    if (blocked)
        child<QPushButton>("blockingAnswer")->click();
    // Maps a widget's top-left corner into sheet coordinates, so widgets in different nested
    // layouts can be compared on one axis.
    const auto rectOf = [this](const QString &name) {
        auto *widget = m_sheet->findChild<QWidget *>(name);
        Q_ASSERT(widget);
        return QRect(widget->mapTo(m_sheet, QPoint(0, 0)), widget->size());
    };
    // QRect::bottom() is top + height - 1, so top - bottom - 1 counts the empty rows between the
    // two widgets: a text spanning 100 to 119 and a control starting at 144 give 144 - 119 - 1 =
    // 24. QTRY_ waits for the layout to settle after a step change.
    QTRY_COMPARE(rectOf(firstControl).top() - rectOf(lastText).bottom() - 1, groupSpacing);
    const QRect dismiss = rectOf(QStringLiteral("dismissButton"));
    // The gap above the dismiss button is 20 on both steps.
    QCOMPARE(dismiss.top() - rectOf(lastControl).bottom() - 1, 20);
    // The sheet is as tall as its content: 32 points above the icon, 24 below the button row.
    QCOMPARE(m_sheet->height() - dismiss.bottom() - 1, 24);
    QCOMPARE(m_sheet->width(), 480);
}

void tst_RegulationSheet::deletion_data()
{
    QTest::addColumn<bool>("immediately");
    QTest::newRow("after the grace period") << false;
    QTest::newRow("immediately") << true;
}

void tst_RegulationSheet::deletion()
{
    QFETCH(bool, immediately);
    open(RegulationChallenge::ByteDance);
    child<QPushButton>("blockingAnswer")->click();
    // The switch is set before Delete is pressed, so the confirmation must show the immediate
    // wording.
    if (immediately)
        child<QCheckBox>("deleteImmediatelySwitch")->click();
    child<QPushButton>("deleteAccountButton")->click();
    auto *dialog = m_sheet->findChild<QMessageBox *>(QStringLiteral("deleteConfirmation"));
    QVERIFY(dialog);
    QCOMPARE(dialog->text(), QStringLiteral("Delete your Orvella account?"));
    QCOMPARE(dialog->informativeText(), immediately
                 ? QStringLiteral("Your account and all of its data are deleted right away. This can't be undone.")
                 : QStringLiteral("Your account is scheduled for deletion after a 30-day grace period. Sign in again before then to cancel."));
    dialog->findChild<QPushButton *>(QStringLiteral("confirmDeleteButton"))->click();
    QTRY_VERIFY(!m_sheet->isVisible());
    QCOMPARE(m_fixture->graphQL.requests.size(), 1);
    QCOMPARE(m_fixture->graphQL.requests.at(0).name, QStringLiteral("DeleteAccount"));
    // The variables carry only the immediate flag, matching the switch state of the row.
    QCOMPARE(m_fixture->graphQL.requests.at(0).variables,
             std::optional<QJsonObject>(QJsonObject{{QStringLiteral("immediate"), immediately}}));
    // In both rows a confirmed deletion ends signed out and leaves nothing in the fixture's
    // backend.
    QVERIFY(!m_auth->isAuthenticated());
    QVERIFY(m_fixture->backend.items().isEmpty());
}

void tst_RegulationSheet::cancelledDeletionSendsNothing()
{
    open(RegulationChallenge::ByteDance);
    child<QPushButton>("blockingAnswer")->click();
    confirmDeletion(false);
    // The fake client records a request when it is asked, so posted events are all there is
    // to run.
    QCoreApplication::processEvents();
    QVERIFY(m_fixture->graphQL.requests.isEmpty());
    QVERIFY(m_sheet->isVisible());
    // Cancelling keeps the sheet on the blocked step rather than returning it to the question.
    QCOMPARE(m_sheet->step(), RegulationSheet::Step::Blocked);
}

void tst_RegulationSheet::failedDeletionShowsAlert()
{
    open(RegulationChallenge::ByteDance);
    // Unlike the confirmation failure, this server error carries its own message, and the alert
    // shows that message word for word.
    m_fixture->graphQL.failures.insert(QStringLiteral("DeleteAccount"),
                                       std::make_exception_ptr(NetworkError::serverError(503, QStringLiteral("Try later"))));
    child<QPushButton>("blockingAnswer")->click();
    child<QCheckBox>("deleteImmediatelySwitch")->click();
    confirmDeletion(true);
    QTRY_VERIFY(m_sheet->presentedError().has_value());
    QCOMPARE(m_sheet->presentedError()->title(), QStringLiteral("Couldn't Delete Account"));
    QCOMPARE(m_sheet->presentedError()->message(), QStringLiteral("Try later"));
    QVERIFY(m_sheet->isVisible());
    // The failed deletion keeps the immediate choice checked and the session signed in, so the
    // choice survives for another attempt.
    QVERIFY(child<QCheckBox>("deleteImmediatelySwitch")->isChecked());
    QVERIFY(m_auth->isAuthenticated());
}

QTEST_MAIN(tst_RegulationSheet)
#include "tst_RegulationSheet.moc"
