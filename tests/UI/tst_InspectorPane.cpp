/*
 * Tests the inspector column's widgets by building them and, where layout or painting matters,
 * showing them before checking geometry, palette colours, pixels and text. The skeleton and header
 * tests grab rendered images or read a ClampedLabel's shown lines. The appearance test switches
 * appearance while a pane is shown and compares the label palettes with screenshotPalette for the
 * new appearance. Other tests read the placeholder's fields and sizes, the footer's presence, the
 * toggle's tooltip, and the text a key-value row's copy menu puts on the clipboard. cleanup
 * returns to light after each test.
 */
#include "UI/ClampedLabel.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/InspectorToggle.h"
#include "UI/KeyValueGrid.h"

#include "UI/Palette.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace InspectorPaneTests {

class tst_InspectorPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Several tests switch to dark; resetting here keeps the next test from starting in the
    // appearance the previous one left.
    void cleanup() { setScreenshotAppearance(false); }

    void skeletonBarsStayInside_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        // 260 is the narrowest column and 300 the ideal one, the same figures as the placeholder's
        // minimum width and size hint checked below.
        QTest::newRow("narrowest column, light") << 260 << false;
        QTest::newRow("narrowest column, dark") << 260 << true;
        QTest::newRow("ideal column, dark") << 300 << true;
    }

    // The placeholder lines are wider than a narrow column: their bars must end at the
    // skeleton's inset instead of running off its right edge.
    void skeletonBarsStayInside()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        QWidget window;
        window.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *skeleton = new InspectorSkeleton;
        layout->addWidget(skeleton);
        // With no margins, the skeleton spans the window, so its right inset lies at the window's
        // right edge.
        window.resize(width, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Confirms the layout gave the skeleton the full width, so pixel columns in the image are
        // the skeleton's columns.
        QCOMPARE(skeleton->width(), width);
        const QImage image = window.grab().toImage();
        const QColor background = window.palette().color(QPalette::Window);
        // Bars are drawn (left of the inset) ...
        bool drawn = false;
        // Column 40 must differ from the background in some row, proving that bars are painted;
        // otherwise the inset check could pass on an empty widget.
        for (int y = 0; y < image.height() && !drawn; ++y)
            drawn = image.pixelColor(40, y) != background;
        QVERIFY(drawn);
        // ... and nothing lies in the 16-point inset on the right.
        for (int x = width - 15; x < width; ++x) {
            // Each of the rightmost 15 pixel columns must be exactly the window colour in every
            // row.
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(image.pixelColor(x, y) == background, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void sectionAndHeaderFollowAppearanceSwitch_data()
    {
        QTest::addColumn<bool>("startDark");
        QTest::newRow("light to dark") << false;
        QTest::newRow("dark to light") << true;
    }

    // Switching the appearance while the inspector is shown recolours its texts: none keeps the
    // colour of the appearance it was built in.
    void sectionAndHeaderFollowAppearanceSwitch()
    {
        QFETCH(bool, startDark);
        // The pane is built in the starting appearance and switched only after it is exposed, so
        // the test sees recolouring rather than the initial colours.
        setScreenshotAppearance(startDark);
        InspectorPane pane(new InspectorHeader(QStringLiteral("Refactor"), QStringLiteral("session 7f3a"), true, nullptr,
                                               new InspectorMetrics({{QStringLiteral("Turns"), QStringLiteral("14")}})));
        pane.addSection(new InspectorSection(QStringLiteral("Details"), new QLabel(QStringLiteral("value"))));
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        setScreenshotAppearance(!startDark);
        // Lets the widgets handle the palette change before their colours are read.
        QCoreApplication::processEvents();
        // The expected colours come from the new appearance's palette: mutedText for the section
        // title, WindowText for the title and PlaceholderText for the subtitle.
        const QPalette now = screenshotPalette(!startDark);
        auto *section = pane.findChild<QLabel *>(QStringLiteral("inspectorSectionTitle"));
        QCOMPARE(section->palette().color(QPalette::WindowText), Palette::mutedText.resolved(now));
        auto *title = pane.findChild<QLabel *>(QStringLiteral("inspectorTitle"));
        QCOMPARE(title->palette().color(title->foregroundRole()), now.color(QPalette::WindowText));
        auto *subtitle = pane.findChild<QLabel *>(QStringLiteral("inspectorSubtitle"));
        QCOMPARE(subtitle->palette().color(subtitle->foregroundRole()), now.color(QPalette::PlaceholderText));
        const QImage image = pane.grab().toImage();
        // Each divider is sampled at its horizontal middle on its top row, and its lightness must
        // be within 40 of the window's.
        for (const QWidget *divider : pane.findChildren<QWidget *>(QStringLiteral("divider"))) {
            const QColor drawn = image.pixelColor(divider->mapTo(&pane, QPoint(divider->width() / 2, 0)));
            // A faint hairline: close to the window colour, never the strong text colour.
            QVERIFY2(std::abs(drawn.lightness() - now.color(QPalette::Window).lightness()) < 40, qPrintable(drawn.name()));
        }
    }

    // The header's title and subtitle keep every character they draw inside the column: a text
    // with no space to wrap at (a JSON detail, a path) breaks inside the word, and one past its
    // lines ends with an ellipsis. (A word-wrapped label lost the JSON title's end at the edge.)
    void headerTextsStayInsideTheColumn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("whole");
        // Three rows: an unbroken JSON title, a long path subtitle, and a title repeated eight
        // times to exceed the label's line limit; only the last is expected to lose text.
        QTest::newRow("json title") << QStringLiteral(R"({"reason":"user_requested","source":"settings","factor":"totp"})")
                                    << QStringLiteral("14 Dec 2026 04:09:00") << true;
        QTest::newRow("path subtitle") << QStringLiteral("Dotfile")
                                       << QStringLiteral("/home/maya/.config/orvella/profiles/work/aliases.zsh")
                                       << true;
        QTest::newRow("past its lines")
            << QString(QStringLiteral("A title that goes on and on ")).repeated(8) << QStringLiteral("subtitle") << false;
    }

    void headerTextsStayInsideTheColumn()
    {
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(bool, whole);
        InspectorPane pane(new InspectorHeader(title, subtitle, true));
        // The pane is held at InspectorWidth::kMinimum, the narrowest column, where breaking and
        // clipping are hardest.
        pane.resize(InspectorWidth::kMinimum, 500);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        for (const char *name : {"inspectorTitle", "inspectorSubtitle"}) {
            auto *label = pane.findChild<ClampedLabel *>(QString::fromLatin1(name));
            QVERIFY(label);
            // For both labels: no more lines than the maximum, every line's advance within the
            // contents width, a height at least its height for its width, and a right edge inside
            // the pane.
            const QStringList lines = label->shownLines();
            QVERIFY(lines.size() <= label->maximumLineCount());
            for (const QString &line : lines)
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
            QVERIFY(label->geometry().right() < pane.width());
        }
        auto *titleLabel = pane.findChild<ClampedLabel *>(QStringLiteral("inspectorTitle"));
        QCOMPARE(titleLabel->text(), title);
        // Spaces are stripped before comparing, since a line break at a space may drop it. A whole
        // title then equals the joined drawn lines, while a clipped one differs and ends with the
        // ellipsis.
        const auto squeezed = [](QString text) { return text.remove(QLatin1Char(' ')); };
        const QString drawn = titleLabel->shownLines().join(QString());
        QCOMPARE(squeezed(drawn) == squeezed(title), whole);
        QCOMPARE(drawn.endsWith(QStringLiteral("…")), !whole);
        auto *subtitleLabel = pane.findChild<ClampedLabel *>(QStringLiteral("inspectorSubtitle"));
        QCOMPARE(subtitleLabel->shownLines().join(QString()).remove(QLatin1Char(' ')), squeezed(subtitle));
        // Saves a screenshot named after the data tag with spaces turned into dashes, for example
        // inspector-header-json-title.
        QVERIFY(Screenshots::save(&pane, QStringLiteral("inspector-header-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }

    void placeholderForSelection_data()
    {
        QTest::addColumn<bool>("moreThanOne");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        // The title and symbol depend only on whether more than one item is selected; the
        // description is passed through unchanged.
        QTest::newRow("nothing selected") << false << "No Selection" << "sidebar.trailing";
        QTest::newRow("several selected") << true << "Multiple Selection" << "square.stack";
    }

    void placeholderForSelection()
    {
        QFETCH(bool, moreThanOne);
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        std::unique_ptr<InspectorPlaceholder> placeholder(
            InspectorPlaceholder::selection(moreThanOne, QStringLiteral("Select a device to see its details.")));
        QCOMPARE(placeholder->title(), title);
        QCOMPARE(placeholder->systemImage(), symbol);
        QCOMPARE(placeholder->description(), std::optional(QStringLiteral("Select a device to see its details.")));
        // Width bounds of 260 and 420, with a 300-point hint.
        QCOMPARE(placeholder->minimumWidth(), 260);
        QCOMPARE(placeholder->maximumWidth(), 420);
        QCOMPARE(placeholder->sizeHint().width(), 300);
    }

    void footerOnlyWhenGiven()
    {
        // Without a footer widget, the pane has no inspectorFooter child, and a nullopt subtitle
        // creates no inspectorSubtitle label.
        InspectorPane without(new InspectorHeader(QStringLiteral("T"), std::nullopt, false));
        QVERIFY(!without.hasFooter());
        QVERIFY(!without.findChild<QWidget *>(QStringLiteral("inspectorFooter")));
        QVERIFY(!without.findChild<QLabel *>(QStringLiteral("inspectorSubtitle")));
        InspectorPane with(new InspectorHeader(QStringLiteral("T"), QStringLiteral("id"), true), new QWidget);
        QVERIFY(with.hasFooter());
        QVERIFY(with.findChild<QWidget *>(QStringLiteral("inspectorFooter")));
        // With a footer, the pane holds two dividers.
        QCOMPARE(with.findChildren<QFrame *>(QStringLiteral("divider")).size(), 2);
    }

    void toggleTooltipFollowsPresentation()
    {
        InspectorToggle toggle;
        // The tooltip names what a click would do: Hide while presented, Show while not; making
        // the toggle unavailable hides it.
        toggle.setPresented(true);
        QCOMPARE(toggle.toolTip(), QStringLiteral("Hide Inspector"));
        toggle.setPresented(false);
        QCOMPARE(toggle.toolTip(), QStringLiteral("Show Inspector"));
        toggle.setAvailable(false);
        QVERIFY(!toggle.isVisible());
    }

    void copyMenuCopiesExactText()
    {
        KeyValueGrid grid;
        // The first row's third argument is the text to copy, distinct from the displayed text.
        // Only that row gets a custom context menu; the plain row has none.
        grid.addTextRow(QStringLiteral("Path"), QStringLiteral("~/src/api"), QStringLiteral("/home/ada/src/api"));
        grid.addTextRow(QStringLiteral("Model"), QStringLiteral("claude"));
        grid.show();
        const auto values = grid.findChildren<QLabel *>();
        QLabel *path = nullptr;
        QLabel *model = nullptr;
        for (QLabel *label : values) {
            if (label->text() == QStringLiteral("~/src/api"))
                path = label;
            if (label->text() == QStringLiteral("claude"))
                model = label;
        }
        QVERIFY(path && model);
        QCOMPARE(model->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(path->contextMenuPolicy(), Qt::CustomContextMenu);

        // Emitting the signal directly runs the grid's menu handler without a real right-click;
        // the menu is then found as a child of the label.
        Q_EMIT path->customContextMenuRequested(QPoint(2, 2));
        auto *menu = path->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Copy"));
        // Copy puts the full copy text on the clipboard rather than the shortened display text;
        // the menu is closed afterwards.
        menu->actions().front()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/home/ada/src/api"));
        menu->close();
    }
};

} // namespace InspectorPaneTests

using InspectorPaneTests::tst_InspectorPane;

QTEST_MAIN(tst_InspectorPane)
#include "tst_InspectorPane.moc"
