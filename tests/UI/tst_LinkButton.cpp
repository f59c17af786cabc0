#include "ScreenshotAppearance.h"
#include "UI/LinkButton.h"
#include "UI/Palette.h"

#include <QTest>

// Link-style buttons drew their titles in the plain text colour, and a colour chosen when they
// were built stayed after a switch of appearance.
class tst_LinkButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setScreenshotAppearance(false); }

    void titleTakesTheAccentOfTheAppearance_data()
    {
        QTest::addColumn<bool>("startDark");
        QTest::newRow("light, then dark") << false;
        QTest::newRow("dark, then light") << true;
    }

    void titleTakesTheAccentOfTheAppearance()
    {
        QFETCH(bool, startDark);
        setScreenshotAppearance(startDark);
        QWidget window;
        auto *link = new LinkButton(QStringLiteral("Terms of Service"), &window);
        window.show();
        const auto shownLink = [link] { return link->palette().color(QPalette::ButtonText); };
        QCOMPARE(shownLink(), Palette::accentBlue.resolved(screenshotPalette(startDark)));

        setScreenshotAppearance(!startDark);
        QTRY_COMPARE(shownLink(), Palette::accentBlue.resolved(screenshotPalette(!startDark)));
        // The rest of the palette follows the window too.
        QCOMPARE(link->palette().color(QPalette::Window), screenshotPalette(!startDark).color(QPalette::Window));
    }
};

QTEST_MAIN(tst_LinkButton)
#include "tst_LinkButton.moc"
