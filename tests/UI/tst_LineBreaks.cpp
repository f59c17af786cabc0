#include "UI/LineBreaks.h"

#include <QFont>
#include <QTest>
#include <QTextLayout>

namespace LineBreaksTests {

// The text with a bar at each position where a line may break.
QString marked(const QString &text, const QList<int> &positions)
{
    QString result = text;
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        result.insert(*it, QLatin1Char('|'));
    return result;
}

// Where Qt starts each line after the first when it lays `text` out `width` pixels wide, counted
// in the text without its word joiners.
QList<int> lineStarts(const QString &text, qreal width)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textStart() > 0)
            starts.append(int(LineBreaks::plain(text.left(line.textStart())).size()));
    }
    layout.endLayout();
    return starts;
}

} // namespace LineBreaksTests

using namespace LineBreaksTests;

class tst_LineBreaks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breaksFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("breaks");
        // Phrases, not kana: "う" never ends up alone.
        QTest::newRow("ja heading") << "ja" << "このコンピューターをセットアップしましょう"
                                    << "この|コンピューターを|セットアップ|しま|しょう";
        QTest::newRow("ja date") << "ja" << "作成日 2026年12月9日" << "作成|日 |2026年12月9日";
        QTest::newRow("ja date and time") << "ja" << "12月14日 9:40に開始" << "12月14日 |9:40に|開始";
        QTest::newRow("ja last phrase of one character") << "ja" << "コマンドラインツールをインストール中"
                                                         << "コマンドラインツールを|インストール中";
        // Words stay whole; the spaces of a date are not breaks.
        QTest::newRow("ko words") << "ko" << "이 컴퓨터를 설정해 보겠습니다" << "이 |컴퓨터를 |설정해 |보겠습니다";
        QTest::newRow("ko date") << "ko" << "2026년 12월 9일 오전 9:26" << "2026년 12월 9일 |오전 9:26";
        QTest::newRow("zh characters") << "zh_CN" << "让我们来设置这台电脑" << "让|我|们|来|设|置|这|台|电脑";
        QTest::newRow("zh date") << "zh_CN" << "创建于2026年12月9日" << "创|建|于|2026年12月9日";
        QTest::newRow("en") << "en" << "Let's set up this computer" << "Let's |set |up |this |computer";
    }

    void breaksFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, breaks);
        QCOMPARE(marked(text, LineBreaks::opportunities(text, QLocale(locale))), breaks);
        QCOMPARE(LineBreaks::plain(LineBreaks::joined(text, QLocale(locale))), text);
    }

    void qtBreaksOnlyWhereTheLanguageDoes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("ja heading") << "ja" << "このコンピューターをセットアップしましょう";
        QTest::newRow("ja date") << "ja" << "最終更新 2026年12月9日 午後 2:41 にエージェントが記録";
        QTest::newRow("ko date") << "ko" << "2026년 12월 14일 오전 9:26에 마지막으로 업데이트됨";
        QTest::newRow("zh date") << "zh_CN" << "最后更新于2026年12月9日下午 2:41，由智能体记录";
    }

    // Laid out by Qt at every width from a few characters up, the joined text starts its lines
    // only where the language breaks: the joiners hold everywhere else.
    void qtBreaksOnlyWhereTheLanguageDoes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const QList<int> allowed = LineBreaks::opportunities(text, QLocale(locale));
        const QString joined = LineBreaks::joined(text, QLocale(locale));
        QVERIFY(joined != text);
        const qreal em = QFontMetricsF(QFont()).height();
        int wrapped = 0;
        for (qreal width = 3 * em; width < 30 * em; width += em / 3) {
            const QList<int> starts = lineStarts(joined, width);
            wrapped += starts.isEmpty() ? 0 : 1;
            for (int start : starts)
                QVERIFY2(allowed.contains(start), qPrintable(QStringLiteral("%1 px: a line starts at %2 in %3")
                                                                 .arg(width).arg(start).arg(marked(text, starts))));
        }
        QVERIFY(wrapped > 0);
    }
};

QTEST_MAIN(tst_LineBreaks)
#include "tst_LineBreaks.moc"
