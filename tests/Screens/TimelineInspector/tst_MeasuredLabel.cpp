#include "Screens/TimelineInspector/MeasuredLabel.h"

#include <QTest>

class tst_MeasuredLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The heights kept for one text and font are never given for another: each answer is the
    // one a plain label gives for the label's current text and font.
    void heightFollowsTextAndFont()
    {
        MeasuredLabel label(QStringLiteral("one two three four five six"));
        label.setWordWrap(true);
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        QLabel plain(label.text());
        plain.setWordWrap(true);
        plain.setTextInteractionFlags(Qt::TextSelectableByMouse);
        const auto sameAsPlain = [&](int width) {
            plain.setText(label.text());
            plain.setFont(label.font());
            return label.heightForWidth(width) == plain.heightForWidth(width);
        };
        const int wide = label.heightForWidth(400);
        QVERIFY(sameAsPlain(400));
        QVERIFY(label.heightForWidth(40) > wide); // wrapped: another width, another answer
        for (int width : {40, 400, 60, 80, 100, 120, 40})
            QVERIFY2(sameAsPlain(width), qPrintable(QString::number(width)));
        label.setText(QStringLiteral("one\ntwo\nthree"));
        QVERIFY(sameAsPlain(40)); // a width measured for the text before
        QVERIFY(sameAsPlain(120));
        QVERIFY(label.heightForWidth(400) >= wide + 2 * label.fontMetrics().height());
        QFont larger = label.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        label.setFont(larger);
        QVERIFY(sameAsPlain(400));
        QVERIFY(sameAsPlain(40));
    }
};

QTEST_MAIN(tst_MeasuredLabel)
#include "tst_MeasuredLabel.moc"
