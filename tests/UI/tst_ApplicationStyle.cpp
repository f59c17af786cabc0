/*
 * Checks a proxy style over a base style in four ways. Toolbar extension icons it hands out are
 * read from the base only when first used, and other standard icons come from the base at once.
 * Scroll bars paint pixel for pixel as the base paints them, and keyboard focus shows a ring
 * widget. A counting proxy over Fusion records which icons are asked of the base, while a separate
 * plain Fusion supplies the expected pixels. Cases that install the style on the application rely
 * on cleanup() to put back a style of the name saved in init().
 */
#include "UI/ApplicationStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace ApplicationStyleTests {

// Counts the standard icons asked of it, by kind; the counts outlive the style, which the
// application deletes when another replaces it.
struct IconReads
{
    // Reads of either toolbar extension icon, horizontal or vertical.
    int extension = 0;
    // Reads of every other standard icon.
    int other = 0;
};

class CountingStyle : public QProxyStyle
{
public:
    // Wraps a new Fusion style; the counts are shared with the test through the shared pointer.
    explicit CountingStyle(std::shared_ptr<IconReads> reads)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))), m_reads(std::move(reads))
    {
    }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override
    {
        // Counts first, then answers exactly as Fusion would, so wrapping the counter changes no
        // pixels.
        if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)
            ++m_reads->extension;
        else
            ++m_reads->other;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }

private:
    std::shared_ptr<IconReads> m_reads;
};

// Renders at one square size in one fixed format, so two icons compare as images whatever their
// pixmaps' own formats.
QImage imageOf(const QIcon &icon, int side)
{
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class tst_ApplicationStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void extensionIconIsReadWhenFirstUsed_data();
    void extensionIconIsReadWhenFirstUsed();
    void otherIconsComeFromTheBaseAtOnce();
    void menuBarReadsItsExtensionIconOnlyToShowIt();
    void wrapsTheApplicationsStyle();
    void drawsScrollBarsAsItsBaseDoes_data();
    void drawsScrollBarsAsItsBaseDoes();
    void keyboardFocusGetsARing_data();
    void keyboardFocusGetsARing();

private:
    std::shared_ptr<IconReads> m_reads;
    // An uncounted Fusion used only to produce expected icons and scroll bars; reading from it
    // never touches m_reads.
    std::unique_ptr<QStyle> m_fusion;
    QString m_applicationStyle;
};

void tst_ApplicationStyle::init()
{
    m_reads = std::make_shared<IconReads>();
    m_fusion.reset(QStyleFactory::create(QStringLiteral("fusion")));
    // The name of the application's style before the case, restored in cleanup().
    m_applicationStyle = QApplication::style()->name();
}

void tst_ApplicationStyle::cleanup()
{
    // Restores when a case changed the style or left an ApplicationStyle installed. setStyle
    // deletes the replaced style, which is why the counts live in IconReads and not in the style.
    if (QApplication::style()->name() != m_applicationStyle || qobject_cast<ApplicationStyle *>(QApplication::style()))
        QApplication::setStyle(QStyleFactory::create(m_applicationStyle));
}

void tst_ApplicationStyle::extensionIconIsReadWhenFirstUsed_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("standardIcon");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
    // The right-to-left arrow points the other way: the option's direction is kept for later.
    QTest::newRow("horizontal, right to left") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
}

void tst_ApplicationStyle::extensionIconIsReadWhenFirstUsed()
{
    QFETCH(QStyle::StandardPixmap, standardIcon);
    QFETCH(Qt::LayoutDirection, direction);
    ApplicationStyle style(new CountingStyle(m_reads));
    QIcon icon;
    QStyleOption expectedOption;
    // The expected icon gets its own option with the same direction, because the call's option is
    // gone by the time it is used.
    expectedOption.direction = direction;
    {
        // This option dies at the end of the block, before the icon is used, so the icon must keep
        // the direction itself.
        QStyleOption option;
        option.direction = direction;
        icon = style.standardIcon(standardIcon, &option);
    }
    // Handing out the icon reads nothing from the base yet.
    QCOMPARE(m_reads->extension, 0);

    const QIcon copy = icon;
    const QIcon expected = m_fusion->standardIcon(standardIcon, &expectedOption);
    // isNull() is the first use here, and it alone brings about the single read checked next.
    QVERIFY(!icon.isNull());
    QCOMPARE(m_reads->extension, 1);
    QCOMPARE(imageOf(icon, 16), imageOf(expected, 16));
    QCOMPARE(imageOf(copy, 32), imageOf(expected, 32));
    // Available sizes and actual size match the base's, so the deferred icon measures like the
    // real one.
    QCOMPARE(copy.availableSizes(), expected.availableSizes());
    QCOMPARE(icon.actualSize(QSize(64, 64)), expected.actualSize(QSize(64, 64)));
    // Copies share what the first read, however the icon travels.
    QCOMPARE(m_reads->extension, 1);
}

void tst_ApplicationStyle::otherIconsComeFromTheBaseAtOnce()
{
    ApplicationStyle style(new CountingStyle(m_reads));
    const QIcon icon = style.standardIcon(QStyle::SP_DialogOkButton);
    QCOMPARE(m_reads->other, 1);
    QCOMPARE(imageOf(icon, 16), imageOf(m_fusion->standardIcon(QStyle::SP_DialogOkButton), 16));
    QCOMPARE(m_reads->extension, 0);
}

// A menu bar asks for the icon as it is built; the icon is read only once the menus no longer
// fit and the button shows, and then it is the base style's own.
void tst_ApplicationStyle::menuBarReadsItsExtensionIconOnlyToShowIt()
{
    // Installed on the application so the menu bar built below goes through it; cleanup() restores
    // the previous style.
    QApplication::setStyle(new ApplicationStyle(new CountingStyle(m_reads)));
    QMainWindow window;
    for (const QString &title : {QStringLiteral("Orvella"), QStringLiteral("File"), QStringLiteral("Edit"),
                                 QStringLiteral("View"), QStringLiteral("Go"), QStringLiteral("Window")})
        window.menuBar()->addMenu(title);
    window.resize(900, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab() forces layout and painting, so any read the menu bar would make has happened before
    // counting.
    window.grab();
    auto *extension = window.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QVERIFY(!extension->isVisible());
    QCOMPARE(m_reads->extension, 0);

    // Clearing the minimum size lets the 120-pixel width take effect, so the menus no longer fit.
    window.setMinimumSize(0, 0);
    window.resize(120, 300);
    // The extension button appears only after a relayout, hence the retry.
    QTRY_VERIFY(extension->isVisible());
    window.grab();
    QCOMPARE(m_reads->extension, 1);
    QCOMPARE(imageOf(extension->icon(), 16),
             imageOf(m_fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
}

void tst_ApplicationStyle::wrapsTheApplicationsStyle()
{
    // Owned by the test. Its base must be a style of its own with the application style's name, as
    // the next two checks require.
    const std::unique_ptr<ApplicationStyle> style(ApplicationStyle::wrappingApplicationStyle());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QApplication::style()->name());
    // Its own style, not the application's, which the application deletes when it is replaced.
    QVERIFY(style->baseStyle() != QApplication::style());
}

void tst_ApplicationStyle::drawsScrollBarsAsItsBaseDoes_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("short") << Qt::Vertical << QSize(15, 60) << 0 << false;
    // Tall bars put the handle at the top, middle and end, and one row uses a dark palette, so
    // banded and plain painting are compared over different handle places.
    QTest::newRow("tall, at the top") << Qt::Vertical << QSize(15, 701) << 0 << false;
    QTest::newRow("tall, in the middle") << Qt::Vertical << QSize(15, 701) << 450 << false;
    QTest::newRow("tall, at the end, dark") << Qt::Vertical << QSize(15, 701) << 1000 << true;
    QTest::newRow("band edge in the handle") << Qt::Vertical << QSize(15, 640) << 113 << true;
    QTest::newRow("horizontal") << Qt::Horizontal << QSize(701, 15) << 300 << false;
}

void tst_ApplicationStyle::drawsScrollBarsAsItsBaseDoes()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(bool, dark);
    // The ApplicationStyle wraps its own Fusion and is drawn against the plain Fusion with the
    // same palette, range 0 to 1000 and page step 120. A single differing pixel fails.
    ApplicationStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QPalette palette = m_fusion->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x1E1E1E));
        palette.setColor(QPalette::Button, QColor(0x2D2D2D));
        palette.setColor(QPalette::Base, QColor(0x161616));
    }
    const auto render = [&](QStyle *with) {
        QScrollBar bar(orientation);
        bar.setStyle(with);
        bar.setPalette(palette);
        bar.setRange(0, 1000);
        bar.setPageStep(120);
        bar.setValue(value);
        bar.resize(size);
        return bar.grab().toImage();
    };
    const QImage banded = render(&style);
    // The size check first catches a grab that lost part of the bar.
    QCOMPARE(banded.size(), size);
    const QImage plain = render(m_fusion.get());
    QCOMPARE(banded, plain);
}

} // namespace ApplicationStyleTests

using ApplicationStyleTests::tst_ApplicationStyle;

void tst_ApplicationStyle::keyboardFocusGetsARing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("ringed");
    // Only Tab and Shift+Tab reasons earn a ring; the mouse reason does not.
    QTest::newRow("a button by Tab") << "button" << Qt::TabFocusReason << true;
    QTest::newRow("a button by Shift+Tab") << "button" << Qt::BacktabFocusReason << true;
    QTest::newRow("a button by a click") << "button" << Qt::MouseFocusReason << false;
    // It shows its focus itself.
    QTest::newRow("a text field by Tab") << "field" << Qt::TabFocusReason << false;
    // It fills its parent: the ring goes over its edge.
    QTest::newRow("a filling control by Tab") << "filling" << Qt::TabFocusReason << true;
}

void tst_ApplicationStyle::keyboardFocusGetsARing()
{
    QFETCH(QString, control);
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, ringed);
    QApplication::setStyle(new ApplicationStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    // The 10-pixel margins leave room around each control for a ring drawn just outside it.
    row->setContentsMargins(10, 10, 10, 10);
    auto *button = new QPushButton(QStringLiteral("Skip for Now"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setFlat(true);
    row->addWidget(button);
    auto *field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("field"));
    row->addWidget(field);
    auto *box = new QWidget(&window);
    // The box's layout has zero margins, so this button fills its parent and leaves no room
    // outside it.
    auto *filling = new QPushButton(QStringLiteral("Tile"), box);
    filling->setObjectName(QStringLiteral("filling"));
    (new QHBoxLayout(box))->setContentsMargins(0, 0, 0, 0);
    box->layout()->addWidget(filling);
    row->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *target = window.findChild<QWidget *>(control);
    // The compared region is the control grown by 4 pixels on each side, so it catches a ring
    // drawn just outside.
    const QRect area = QRect(target->mapTo(&window, QPoint()), target->size()).adjusted(-4, -4, 4, 4);
    // The focus starts off every control, as the window itself holds it.
    window.setFocus(Qt::OtherFocusReason);
    // Focus moves through the event loop, so the check retries until the window holds it.
    QTRY_COMPARE(QApplication::focusWidget(), &window);
    const QImage before = window.grab(area).toImage();
    target->setFocus(reason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // The ring is found by object name; absent and hidden both count as no ring.
    const QWidget *ring = window.findChild<QWidget *>(QStringLiteral("focusRing"));
    QCOMPARE(ring && ring->isVisible(), ringed);
    // The field repaints its own focus, so its pixels change even though it gets no ring.
    QCOMPARE(window.grab(area).toImage() != before, ringed || control == QLatin1String("field"));
    if (!ringed)
        return;
    // Around the control, inside its parent.
    QVERIFY(ring->geometry().contains(target->geometry()) || target->geometry().contains(ring->geometry()));
    // Either containment passes, a ring around the control or one within it. The ring must also
    // lie inside its own parent, which rules out a ring around the filling button.
    QVERIFY(ring->parentWidget()->rect().contains(ring->geometry()));
    // A click elsewhere takes it away.
    field->setFocus(Qt::MouseFocusReason);
    // Mouse focus moved to another widget hides the ring, retried since the hiding may come later.
    QTRY_VERIFY(!ring->isVisible());
}

QTEST_MAIN(tst_ApplicationStyle)
#include "tst_ApplicationStyle.moc"
