/*
 * Tests SymbolPainter and SymbolTable, which turn symbol names into tinted drawings. Each painting
 * test renders into a transparent image and checks that every fully opaque pixel has exactly the
 * requested colour, so a symbol's own colours never show. Other tests check how names map to
 * resource paths in outline and filled weights, and that each brand mark comes from a bundled file
 * and differs from the other brand's. They also check that every symbol-like string literal in the
 * application sources resolves, and that the chevron link button takes its colour from the
 * application palette as it changes.
 */
#include "UI/ChevronLinkButton.h"
#include "UI/SymbolPainter.h"
#include "UI/SymbolTable.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QTest>

// Registers AgentBrand with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(AgentBrand)

class tst_SymbolPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsInTheRequestedColour_data();
    void drawsInTheRequestedColour();
    void drawsEachTimeInItsOwnColour();
    void filledWeightsComeFromTheirBaseName();
    void everySymbolNameInTheSourcesResolves();
    void chevronLinkFollowsTheAppearance();
    void agentMarksAreTheirBundledDrawings_data();
    void agentMarksAreTheirBundledDrawings();
};

void tst_SymbolPainter::drawsInTheRequestedColour_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("bundled");
    QTest::newRow("copy icon") << "doc.on.doc" << true;
    QTest::newRow("check icon") << "checkmark" << true;
    QTest::newRow("filled person") << "person.fill" << true;
    QTest::newRow("brand") << "github" << true;
    // An unknown name is not bundled, yet it must still paint more than four opaque pixels in the
    // requested colour.
    QTest::newRow("unknown name as a dot") << "no.such.symbol" << false;
}

void tst_SymbolPainter::drawsInTheRequestedColour()
{
    QFETCH(QString, symbol);
    QFETCH(bool, bundled);
    QCOMPARE(SymbolPainter::isBundled(symbol), bundled);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SymbolPainter::paint(painter, QRectF(0, 0, 32, 32), symbol, QColor(255, 0, 0));
    // Ends the painter so all drawing is flushed into the image before its pixels are read.
    painter.end();
    // Some pixels are fully covered and all of them are red: the icon's own grey is replaced.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully covered pixels are compared, since antialiased edge pixels hold
            // premultiplied partial colour.
            if (pixel.alpha() == 255) {
                ++opaque;
                QCOMPARE(pixel, QColor(255, 0, 0));
            }
        }
    }
    // More than four solid pixels rules out a blank or near-blank drawing.
    QVERIFY(opaque > 4);
}

void tst_SymbolPainter::agentMarksAreTheirBundledDrawings_data()
{
    QTest::addColumn<AgentBrand>("brand");
    QTest::addColumn<AgentBrand>("other");
    QTest::newRow("claude") << AgentBrand::claude << AgentBrand::codex;
    QTest::newRow("codex") << AgentBrand::codex << AgentBrand::claude;
}

// The agents' marks were plain coloured discs: each is now its own bundled drawing, tinted.
void tst_SymbolPainter::agentMarksAreTheirBundledDrawings()
{
    QFETCH(AgentBrand, brand);
    QFETCH(AgentBrand, other);
    // The brand's drawing must exist as a file at the path the painter reports for it.
    QVERIFY(QFile::exists(SymbolPainter::brandMarkPath(brand)));
    const auto render = [](AgentBrand agent) {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        SymbolPainter::paintBrandMark(painter, QRectF(0, 0, 48, 48), agent, QColor(0, 0, 255));
        return image;
    };
    const QImage mark = render(brand);
    int opaque = 0;
    int holes = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            const QColor pixel = mark.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++opaque;
                QCOMPARE(pixel, QColor(0, 0, 255));
            }
            // Inside the circle a disc would fill, a drawn mark leaves gaps.
            if (QLineF(QPointF(x + 0.5, y + 0.5), QPointF(24, 24)).length() < 18 && pixel.alpha() == 0)
                ++holes;
        }
    }
    // More than 100 solid pixels, plus more than 50 clear pixels within 18 of the centre of a
    // 48-pixel render, rules out both an empty image and a filled disc.
    QVERIFY(opaque > 100);
    QVERIFY2(holes > 50, qPrintable(QString::number(holes)));
    // The two brands must not render to identical images.
    QVERIFY(mark != render(other));
}

// A symbol drawn again at the same size comes from its earlier rendering, which keeps its shape
// and takes the new colour, not the one it was first drawn in.
void tst_SymbolPainter::drawsEachTimeInItsOwnColour()
{
    const auto draw = [](const QColor &color) {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        SymbolPainter::paint(painter, QRectF(0, 0, 24, 24), QStringLiteral("bell.fill"), color);
        return image;
    };
    const QImage red = draw(QColor(255, 0, 0));
    const QImage blue = draw(QColor(0, 0, 255));
    int opaque = 0;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            // Alpha must match pixel for pixel between the two colours, so the reused rendering
            // keeps its shape and only the solid pixels change colour.
            QCOMPARE(blue.pixelColor(x, y).alpha(), red.pixelColor(x, y).alpha());
            if (blue.pixelColor(x, y).alpha() == 255) {
                ++opaque;
                QCOMPARE(blue.pixelColor(x, y), QColor(0, 0, 255));
            }
        }
    }
    QVERIFY(opaque > 4);
}

void tst_SymbolPainter::filledWeightsComeFromTheirBaseName()
{
    // Dots in a name become hyphens in the file name under :/symbols, so the fill weight is the
    // -fill variant of the base file.
    QCOMPARE(SymbolTable::resourcePath(QStringLiteral("bell")), QStringLiteral(":/symbols/bell.svg"));
    QCOMPARE(SymbolTable::resourcePath(QStringLiteral("bell.fill")), QStringLiteral(":/symbols/bell-fill.svg"));
    QCOMPARE(SymbolTable::resourcePath(QStringLiteral("bell.slash.fill")), QStringLiteral(":/symbols/bell-slash-fill.svg"));
    // A fill of an unknown base name gives an empty path rather than a guessed file.
    QVERIFY(SymbolTable::resourcePath(QStringLiteral("no.such.fill")).isEmpty());
    // Every file of the table exists in both weights.
    for (const QString &name : SymbolTable::names()) {
        QVERIFY2(QFile::exists(SymbolTable::resourcePath(name)), qPrintable(name));
        QVERIFY2(QFile::exists(SymbolTable::resourcePath(name + QStringLiteral(".fill"))), qPrintable(name));
    }
}

// Symbol names are written as literals where a view or a model names its symbol; each one
// must have an icon (or a drawing of the kit), never the fallback dot.
void tst_SymbolPainter::everySymbolNameInTheSourcesResolves()
{
    // Literals on symbol lines that are not symbols.
    const QSet<QString> notSymbols = {
        QStringLiteral("orvella-symbol"),
        QStringLiteral("symbol"), // the property that carries a widget's symbol name
        QStringLiteral("sidebar.selection"), // a settings key
    };
    // Outside such lines, in tables of items, a dotted name that starts like a symbol is one.
    QSet<QString> roots;
    // The first dotted segment of each table name (bell for bell.slash) becomes a root for
    // spotting symbol names away from symbol lines.
    for (const QString &name : SymbolTable::names())
        roots.insert(name.section(QLatin1Char('.'), 0, 0));
    // Matches lines that mention symbol in either case of the s, icon as a word or a call, or
    // systemImage.
    static const QRegularExpression symbolLine(QStringLiteral(R"re(ymbol|[Ii]con\b|[Ii]con\(|systemImage)re"));
    // Captures quoted lower-case names made of dot-separated segments, such as "bell.fill", but
    // not "Bell" or "a-b".
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z][a-z0-9]*(?:\.[a-z0-9]+)*)")re"));
    QStringList unresolved;
    int checked = 0;
    // Walks every .cpp and .h file below the application directory, under the source root that the
    // macro supplies.
    QDirIterator files(QStringLiteral(ORVELLA_SOURCE_DIR "/OrvellaMac"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            // Whole-line comments are skipped so names in prose are not checked; names in trailing
            // comments on code lines still are.
            if (line.trimmed().startsWith(QStringLiteral("//")))
                continue;
            const bool onSymbolLine = line.contains(symbolLine);
            for (auto match = literal.globalMatch(line); match.hasNext();) {
                const QString name = match.next().captured(1);
                // Off a symbol line, a literal counts only if it is dotted and its first segment
                // is a known root, so a plain word such as "ok" is ignored.
                const bool symbolLike = name.contains(QLatin1Char('.')) && roots.contains(name.section(QLatin1Char('.'), 0, 0));
                if (notSymbols.contains(name) || !(onSymbolLine || symbolLike))
                    continue;
                ++checked;
                // Each miss is recorded with its file and line, so one run lists them all instead
                // of stopping at the first.
                if (!SymbolPainter::knows(name))
                    unresolved.append(QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(lineNumber).arg(name));
            }
        }
    }
    // Requiring more than 50 checked names catches a scan that silently matches nothing, for
    // example if the source path moves.
    QVERIFY(checked > 50);
    QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(QLatin1Char('\n'))));
}

void tst_SymbolPainter::chevronLinkFollowsTheAppearance()
{
    // Kept so the palette can be restored later and the link colour compared after the switch
    // back.
    const QPalette original = QApplication::palette();
    QWidget card;
    // Owned by card through the parent, so it is deleted with card at the end of the test.
    auto &button = *new ChevronLinkButton(QStringLiteral("Show All Sessions"), &card);
    QPalette dark = original;
    dark.setColor(QPalette::Link, QColor(0x64, 0xD2, 0xFF));
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    // Delivers the posted palette-change events so the button has updated before its palette is
    // read.
    QCoreApplication::sendPostedEvents();
    // The button's text follows the application's Link colour, not its ButtonText, which was set
    // to white.
    QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0x64, 0xD2, 0xFF));
    // Switching back checks that the colour follows every change, not only the first.
    QApplication::setPalette(original);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(button.palette().color(QPalette::ButtonText), original.color(QPalette::Link));
}

QTEST_MAIN(tst_SymbolPainter)
#include "tst_SymbolPainter.moc"
