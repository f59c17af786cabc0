#include "UI/MenuToolButton.h"
#include "UI/SymbolIcon.h"

#include <QMenu>
#include <QTest>

class tst_MenuToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelKeepsClearOfTheArrow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("title and icon") << "Share" << "square.and.arrow.up";
        QTest::newRow("title alone") << "September 2026" << "";
    }

    // The arrow has its own room after everything a plain button of the same title needs, so it
    // is never drawn over the end of the label.
    void labelKeepsClearOfTheArrow()
    {
        QFETCH(QString, text);
        QFETCH(QString, symbol);
        QWidget window;
        QToolButton plain(&window);
        MenuToolButton button(&window);
        for (QToolButton *each : {&plain, static_cast<QToolButton *>(&button)}) {
            each->setText(text);
            if (!symbol.isEmpty())
                each->setIcon(SymbolIcon::icon(symbol));
            each->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        button.setMenu(new QMenu(&button));
        button.resize(button.sizeHint());
        QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
        QVERIFY(button.arrowRect().left() >= plain.sizeHint().width());
        QVERIFY(button.rect().contains(button.arrowRect()));
        QVERIFY(button.minimumSizeHint().width() >= button.sizeHint().width());
    }
};

QTEST_MAIN(tst_MenuToolButton)
#include "tst_MenuToolButton.moc"
