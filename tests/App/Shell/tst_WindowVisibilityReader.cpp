#include "App/Shell/WindowVisibilityReader.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class tst_WindowVisibilityReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsShowAndHide();
    void followsTheViewIntoAnotherWindow();
};

void tst_WindowVisibilityReader::followsShowAndHide()
{
    QWidget window;
    auto *view = new QWidget(&window);
    WindowVisibilityReader &reader = *new WindowVisibilityReader(view); // owned by the view
    QSignalSpy changes(&reader, &WindowVisibilityReader::isVisibleChanged);
    QVERIFY(!reader.isVisible());

    window.show();
    QTRY_VERIFY(reader.isVisible());
    window.hide();
    QTRY_VERIFY(!reader.isVisible());
    // One signal per real change, whatever the number of events.
    for (int i = 1; i < changes.size(); ++i)
        QVERIFY(changes.at(i).at(0) != changes.at(i - 1).at(0));
}

void tst_WindowVisibilityReader::followsTheViewIntoAnotherWindow()
{
    QWidget shown;
    QWidget hidden;
    shown.show();
    auto *view = new QWidget(&hidden);
    WindowVisibilityReader &reader = *new WindowVisibilityReader(view); // owned by the view
    QTest::qWait(0);
    QVERIFY(!reader.isVisible());
    view->setParent(&shown);
    QTRY_VERIFY(reader.isVisible());
    // The old window's events no longer reach the reader.
    view->setParent(&hidden);
    QTRY_VERIFY(!reader.isVisible());
    hidden.show();
    QTRY_VERIFY(reader.isVisible());
}

QTEST_MAIN(tst_WindowVisibilityReader)
#include "tst_WindowVisibilityReader.moc"
