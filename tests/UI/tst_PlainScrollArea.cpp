/*
 * Checks that plainScrollArea returns a frameless QScrollArea, parented to the given widget, that
 * stretches a short child to fill its viewport.
 */
#include "UI/PlainScrollArea.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>

class tst_PlainScrollArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsItsWidgetAtTheViewportsWidthWithoutAFrame();
};

void tst_PlainScrollArea::holdsItsWidgetAtTheViewportsWidthWithoutAFrame()
{
    QWidget parent;
    QScrollArea *scroll = plainScrollArea(&parent);
    QCOMPARE(scroll->parentWidget(), &parent);
    QCOMPARE(scroll->frameShape(), QFrame::NoFrame);
    auto *content = new QLabel(QStringLiteral("Short"));
    scroll->setWidget(content);
    scroll->resize(300, 200);
    parent.show();
    // Sizes are compared only once the window is on screen, and the comparison is retried while
    // events run, because layout settles only after showing.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // A short widget is stretched to the viewport instead of keeping its own size.
    QTRY_COMPARE(content->size(), scroll->viewport()->size());
}

QTEST_MAIN(tst_PlainScrollArea)
#include "tst_PlainScrollArea.moc"
