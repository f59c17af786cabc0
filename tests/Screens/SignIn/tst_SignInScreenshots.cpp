/*
 * Each data row sets the light or dark appearance, builds its own auth fixture and widget, and
 * waits until the widget is exposed and settled. It then grabs the widget, checks the image and
 * writes it under a name taken from the row's data tag. cleanup returns the appearance to light
 * after every row, so the next row starts from a known state.
 */
#include "Screens/SignIn/EmailSignInSheet.h"
#include "Screens/SignIn/RegulationSheet.h"
#include "Screens/SignIn/WelcomeView.h"
#include "ScreenshotAppearance.h"
#include "Services/Auth/AuthFixture.h"
#include "TestDefaults.h"
#include "WelcomeViewMetaTypes.h"

#include <QLineEdit>

// Renders the sign-in screens, light and dark, into PNG files to be looked at: the welcome
// screen in each of its layouts at a window size that calls for it, and the two sign-in sheets.
class tst_SignInScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void welcome_data();
    void welcome();
    void sheets_data();
    void sheets();

private:
    void save(QWidget &widget, const QString &name);
};

void tst_SignInScreenshots::cleanup()
{
    setScreenshotAppearance(false);
}

void tst_SignInScreenshots::save(QWidget &widget, const QString &name)
{
    const QImage image = widget.grab().toImage();
    // The grab must match the widget size and draw something besides the background, so an empty
    // or unpainted capture fails the row instead of being saved.
    QCOMPARE(image.size(), widget.size());
    QVERIFY(drawsBesidesBackground(image));
    QVERIFY(Screenshots::save(image, name));
}

void tst_SignInScreenshots::welcome_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<WelcomeView::Variant>("variant");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *mode = dark ? "dark" : "light";
        // Each window size is chosen so the view settles on the layout named in its row, e.g. 900
        // by 420 for the scrolling layout.
        QTest::addRow("regular-%s", mode) << QSize(1240, 820) << WelcomeView::Variant::Regular << dark;
        QTest::addRow("compact-%s", mode) << QSize(900, 600) << WelcomeView::Variant::Compact << dark;
        QTest::addRow("scrolling-%s", mode) << QSize(900, 420) << WelcomeView::Variant::Scrolling << dark;
    }
}

void tst_SignInScreenshots::welcome()
{
    QFETCH(QSize, size);
    QFETCH(WelcomeView::Variant, variant);
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    AuthFixture fixture;
    TestDefaults defaults;
    auto auth = fixture.makeAuth();
    WelcomeView view(*auth, defaults.defaults(), fixture.browser);
    view.setAutoFillBackground(true);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // QTRY_ waits until the view has switched to the expected layout for its size; processEvents
    // then flushes pending layout and painting before the grab.
    QTRY_COMPARE(view.variant(), variant);
    QCoreApplication::processEvents();
    // The data tag names the file, e.g. welcome-compact-dark.
    save(view, QStringLiteral("welcome-%1").arg(QLatin1String(QTest::currentDataTag())));
}

void tst_SignInScreenshots::sheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *mode = dark ? "dark" : "light";
        QTest::addRow("email-sign-in-%s", mode) << QStringLiteral("email") << dark;
        QTest::addRow("regulation-%s", mode) << QStringLiteral("regulation") << dark;
    }
}

void tst_SignInScreenshots::sheets()
{
    QFETCH(QString, sheet);
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    AuthFixture fixture;
    // A stored session makes the auth service start signed in, as in the regulation tests.
    fixture.keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    auto auth = fixture.makeAuth();
    QWidget window;
    window.resize(900, 600);
    window.show();
    QDialog *dialog = nullptr;
    if (sheet == QStringLiteral("email")) {
        auto *email = new EmailSignInSheet(*auth, fixture.browser, &window);
        // The email field gets a sample address so the shot shows a filled field.
        email->findChild<QLineEdit *>(QStringLiteral("emailField"))->setText(QStringLiteral("ada@example.com"));
        dialog = email;
    } else {
        dialog = new RegulationSheet(RegulationChallenge::ByteDance, fixture.graphQL, *auth, &window);
    }
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    // Files are named after the row, e.g. sheet-regulation-light; the dialog is deleted with the
    // window when the function returns.
    save(*dialog, QStringLiteral("sheet-") + QLatin1String(QTest::currentDataTag()));
}

QTEST_MAIN(tst_SignInScreenshots)
#include "tst_SignInScreenshots.moc"
