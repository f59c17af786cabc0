/*
 * Tests an inline message widget. It checks how its type picks an icon symbol and tint, and how a
 * caller's own symbol and tint override them. It checks that title and text labels exist only once
 * set and show plain text, and how added actions and an optional close button are laid out and
 * signal a close. It also checks how the text height is capped at a number of lines.
 */
#include "UI/MessageWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class tst_MessageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeGivesSymbolAndTint_data()
    {
        QTest::addColumn<MessageWidget::Type>("type");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("lightTint");
        // Each row pairs a type with its symbol name and the tint expected under the light palette
        // set below. Warning and error share one symbol and differ only in tint.
        QTest::newRow("information") << MessageWidget::Type::Information << "info.circle" << QColor(0x1D4ED8);
        QTest::newRow("positive") << MessageWidget::Type::Positive << "checkmark.circle.fill" << QColor(0x15803D);
        QTest::newRow("warning") << MessageWidget::Type::Warning << "exclamationmark.triangle.fill" << QColor(0xB45309);
        QTest::newRow("error") << MessageWidget::Type::Error << "exclamationmark.triangle.fill" << QColor(0xDC2626);
    }

    void typeGivesSymbolAndTint()
    {
        QFETCH(MessageWidget::Type, type);
        QFETCH(QString, symbol);
        QFETCH(QColor, lightTint);
        // The widget always starts as Information and is then switched, so each row also checks
        // that setType replaces the earlier symbol and tint.
        MessageWidget message(MessageWidget::Type::Information);
        // Black window text on a white window, so the light tint is the one resolved.
        message.setPalette(QPalette(Qt::black, Qt::white));
        message.setType(type);
        QCOMPARE(message.symbol(), symbol);
        QCOMPARE(message.iconLabel()->property("symbol").toString(), symbol);
        QCOMPARE(message.tintColor(), lightTint);
        // A symbol and tint of the caller's own replace the type's.
        message.setSymbol(QString());
        message.setTint(QColor(Qt::magenta));
        QCOMPARE(message.tintColor(), QColor(Qt::magenta));
        // Even with its symbol cleared, the icon label still holds a pixmap drawn with the
        // caller's tint.
        QVERIFY(!message.iconLabel()->pixmap().isNull());
    }

    void textsActionsAndClose()
    {
        MessageWidget message(MessageWidget::Type::Warning);
        // Labels are created lazily: neither exists before setTitle or setText.
        QVERIFY(!message.titleLabel());
        QVERIFY(!message.textLabel());
        message.setText(QStringLiteral("<b>not markup</b>"));
        message.setTitle(QStringLiteral("Title"));
        QCOMPARE(message.textLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(message.text(), QStringLiteral("<b>not markup</b>"));
        auto *action = new QPushButton(QStringLiteral("Retry"));
        message.addAction(action);
        // addAction reparents the button into the message.
        QCOMPARE(action->parentWidget(), &message);
        // No close button exists until setCloseButtonVisible(true) asks for one.
        QVERIFY(!message.closeButton());

        message.setCloseButtonVisible(true);
        QSignalSpy closed(&message, &MessageWidget::closeRequested);
        message.resize(400, 80);
        message.show();
        // Positions are compared only after the widget is exposed, when the layout has placed its
        // children.
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        // The title comes first, then the text, then the actions and the close button.
        QVERIFY(message.titleLabel()->y() < message.textLabel()->y());
        QVERIFY(action->x() > message.textLabel()->x());
        QVERIFY(message.closeButton()->x() > action->x());
        QCOMPARE(message.closeButton()->accessibleName(), QStringLiteral("Dismiss"));
        message.closeButton()->click();
        QCOMPARE(closed.count(), 1);
    }

    // A long text is cut at the lines asked for, and grows again without the limit.
    void maximumTextLines()
    {
        MessageWidget message;
        message.setText(QStringLiteral("word ").repeated(200));
        message.resize(300, 400);
        message.setMaximumTextLines(2);
        const int line = message.textLabel()->fontMetrics().lineSpacing();
        // A two-line limit sets the label's maximum height to exactly two line spacings of its own
        // font.
        QCOMPARE(message.textLabel()->maximumHeight(), 2 * line);
        message.setMaximumTextLines(0);
        // Zero removes the limit, so the maximum height goes back to far above what the text could
        // fill.
        QVERIFY(message.textLabel()->maximumHeight() > 100 * line);
    }
};

QTEST_MAIN(tst_MessageWidget)
#include "tst_MessageWidget.moc"
