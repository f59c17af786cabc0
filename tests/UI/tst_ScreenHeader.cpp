#include "UI/FocusedValues.h"
#include "UI/InspectorToggle.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace ScreenHeaderTests {

class tst_ScreenHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's title follows the screen in front: a screen kept hidden in the window (another
    // sidebar item's) must not leave its title behind.
    void titleIsPublishedWhileShown()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *devices = new ScreenHeader(QStringLiteral("Devices"));
        auto *projects = new ScreenHeader(QStringLiteral("Projects"));
        layout->addWidget(devices);
        layout->addWidget(projects);
        projects->hide();
        window.show();
        FocusedValues *values = FocusedValues::of(&window);
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("Devices")));

        devices->hide();
        QCOMPARE(values->screenTitle(), std::nullopt);
        projects->show();
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("Projects")));
        projects->setTitle(QStringLiteral("orvella-desktop"));
        QCOMPARE(values->screenTitle(), std::optional(QStringLiteral("orvella-desktop")));
        QCOMPARE(projects->titleLabel()->textFormat(), Qt::PlainText);
    }

    // The screen's own items come first and the standard ones keep their order, whatever order
    // the screen adds them in.
    void toolbarKeepsTheStandardOrder()
    {
        QWidget screen;
        ScreenHeader header(QStringLiteral("Shell Aliases"));
        auto *toggle = new InspectorToggle(&header);
        header.setInspectorToggle(toggle);
        auto *refresh = new RefreshCommandModifier(&screen, []() -> QCoro::Task<> { co_return; });
        header.setRefresh(refresh);
        auto *own = new QAction(QStringLiteral("Import"), &header);
        header.addToolAction(own);

        QList<QAction *> shown;
        for (QAction *action : header.toolbar()->actions()) {
            if (!action->isSeparator())
                shown.append(action);
        }
        QCOMPARE(shown, (QList<QAction *>{own, refresh->action(), toggle}));
    }

    void subtitleHidesWhileEmpty()
    {
        ScreenHeader header(QStringLiteral("Devices"));
        header.show();
        QVERIFY(!header.subtitleLabel()->isVisible());
        header.setSubtitle(QStringLiteral("5 devices · Updating…"));
        QVERIFY(header.subtitleLabel()->isVisible());
        header.setSubtitle(QString());
        QVERIFY(!header.subtitleLabel()->isVisible());
    }
};

} // namespace ScreenHeaderTests

using ScreenHeaderTests::tst_ScreenHeader;
QTEST_MAIN(tst_ScreenHeader)
#include "tst_ScreenHeader.moc"
