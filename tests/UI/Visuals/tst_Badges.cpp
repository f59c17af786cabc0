/*
 * Exercises the badge and label widgets and the BadgeText helpers behind them: role titles, trend
 * arrows, model names with or without a provider prefix, capsule tints, outcome tooltips and
 * accessible names, and the tiles chosen for agents and models. Most tests check a text helper and
 * the widget built on it against the same expected value, then look inside the widget with
 * findChild by object name or type. One test paints a capsule onto a selection-coloured image,
 * measures its contrast and saves it through Screenshots::save. Tooltip tests first render the
 * tooltip the way Qt would show it.
 */
#include "UI/ClampedLabel.h"
#include "UI/BadgeText.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"

#include "ScreenshotAppearance.h"
#include <QPainter>
#include <QTest>
#include <QTextDocument>

class tst_Badges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roles_data();
    void roles();
    void trend_data();
    void trend();
    void modelNames_data();
    void modelNames();
    void capsuleFill();
    void capsuleStaysLegibleOnSelection_data();
    void capsuleStaysLegibleOnSelection();
    void outcomeHelpAndLabel();
    void serviceTextTooltipsShowVerbatim_data();
    void serviceTextTooltipsShowVerbatim();
    void agentGlyphChoice();
    void brandTileGeometry();
};

void tst_Badges::roles_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("neutral");
    // Roles are title-cased word by word whatever their input case; among these rows only "member"
    // is neutral, and unlisted roles still get a title.
    QTest::newRow("owner in capitals") << "OWNER" << "Owner" << false;
    QTest::newRow("member capitalised") << "Member" << "Member" << true;
    QTest::newRow("lead") << "lead" << "Lead" << false;
    QTest::newRow("unlisted two words") << "billing manager" << "Billing Manager" << false;
    QTest::newRow("unlisted mixed case") << "sUPPORT" << "Support" << false;
}

void tst_Badges::roles()
{
    QFETCH(QString, role);
    QFETCH(bool, neutral);
    const BadgeText::Role shown = BadgeText::role(role);
    QTEST(shown.title, "title");
    QCOMPARE(shown.isNeutral, neutral);
    // The widget is built from the raw role, so it has to reach the same title and neutrality as
    // BadgeText::role.
    RoleBadge badge(role);
    QTEST(badge.title(), "title");
    QCOMPARE(badge.isNeutral(), neutral);
}

void tst_Badges::trend_data()
{
    QTest::addColumn<double>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    // Zero counts as a rise; the arrow carries the direction and the percentage has no sign, so
    // -0.125 reads "↓ 12%".
    QTest::newRow("no change") << 0.0 << "↑ 0%" << "Up 0%";
    QTest::newRow("rise") << 0.12 << "↑ 12%" << "Up 12%";
    QTest::newRow("fall") << -0.125 << "↓ 12%" << "Down 12%";
}

void tst_Badges::trend()
{
    QFETCH(double, change);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTEST(BadgeText::trend(change, english), "text");
    QTEST(BadgeText::trendAccessibilityLabel(change, english), "spoken");
    QWidget parent;
    parent.setLocale(english);
    auto *label = new TrendText(change, &parent);
    QTEST(label->text(), "text");
    // Success colours a rise or no change and danger a fall, matching the arrow.
    const DualColor colour = change >= 0 ? VisualColors::success() : VisualColors::danger();
    QCOMPARE(label->palette().color(QPalette::WindowText), colour.resolved(label->palette()));
    // The colour follows the appearance of the parent.
    QPalette dark = parent.palette();
    // A black Window colour makes the parent palette read as dark, and the label, which was given
    // no palette of its own, switches to the dark half of its DualColor.
    dark.setColor(QPalette::Window, Qt::black);
    parent.setPalette(dark);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour.dark);
}

void tst_Badges::modelNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showsProvider");
    QTest::addColumn<QString>("shown");
    // Without the provider, the shown name is what follows the last slash: "a/b/c" shows "c", and
    // a trailing slash leaves an empty name.
    QTest::newRow("provider cut") << "anthropic/claude-opus-4" << false << "claude-opus-4";
    QTest::newRow("provider kept") << "anthropic/claude-opus-4" << true << "anthropic/claude-opus-4";
    QTest::newRow("two slashes") << "a/b/c" << false << "c";
    QTest::newRow("ends in a slash") << "openai/" << false << "";
    QTest::newRow("no slash") << "gpt-5" << false << "gpt-5";
}

void tst_Badges::modelNames()
{
    QFETCH(QString, name);
    QFETCH(bool, showsProvider);
    QTEST(BadgeText::modelName(name, showsProvider), "shown");
    AiModelLabel label(name, 14, showsProvider);
    auto *text = label.findChild<ClampedLabel *>(QStringLiteral("modelName"));
    QVERIFY(text);
    QTEST(text->text(), "shown");
    // The tooltip carries the full, uncut name, so a cut provider can still be read.
    QCOMPARE(text->toolTip(), name);
}

void tst_Badges::capsuleFill()
{
    // A secondary tint makes a capsule neutral and the accent does not; the named badges below are
    // checked against that rule.
    CapsuleBadge neutral(QStringLiteral("Archived"), VisualColors::secondary());
    CapsuleBadge accent(QStringLiteral("Default"), VisualColors::accent());
    QVERIFY(neutral.isNeutral());
    QVERIFY(!accent.isNeutral());
    ArchivedBadge archived;
    QCOMPARE(archived.title(), "Archived");
    QCOMPARE(archived.systemImage(), QStringLiteral("archivebox"));
    QVERIFY(archived.isNeutral());
    QVERIFY(!DefaultBadge().isNeutral());
    ExperimentalBadge compact(true);
    QCOMPARE(compact.toolTip(), "Experimental");
    QCOMPARE(compact.findChild<GlyphLabel *>()->systemImage(), "flask");
    ExperimentalBadge full(false);
    QCOMPARE(full.findChild<CapsuleBadge *>()->tint(), VisualColors::warning());
    // An empty model name shows an em dash and no tooltip instead of a blank label.
    AiModelLabel empty(QString(), 14, false);
    auto *dash = empty.findChild<QLabel *>(QStringLiteral("modelName"));
    QCOMPARE(dash->text(), QStringLiteral("—"));
    QVERIFY(dash->toolTip().isEmpty());
}

void tst_Badges::capsuleStaysLegibleOnSelection_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("green"); // the success tint, else the accent
    QTest::newRow("You, light") << false << QStringLiteral("You") << false;
    QTest::newRow("Success, light") << false << QStringLiteral("Success") << true;
    QTest::newRow("You, dark") << true << QStringLiteral("You") << false;
    QTest::newRow("Success, dark") << true << QStringLiteral("Success") << true;
}

// On a selected row the "You" and green "Success" capsules vanished (their tint on the selection's
// blue): there they are drawn in the selection's text colour, which stands out from it.
void tst_Badges::capsuleStaysLegibleOnSelection()
{
    QFETCH(bool, dark);
    QFETCH(QString, title);
    QFETCH(bool, green);
    const DualColor tint = green ? VisualColors::success() : VisualColors::accent();
    const QPalette palette = screenshotPalette(dark);
    const QColor selection = palette.color(QPalette::Highlight);
    const QFont font;
    const QSize size = CapsuleBadge::capsuleSize(font, title, false);
    // Four pixels of selection colour surround the capsule on each side, so its antialiased edges
    // are measured against the plain selection.
    QImage row(size + QSize(8, 8), QImage::Format_ARGB32);
    row.fill(selection);
    {
        // The painter lives in its own scope so it has finished with the image before the pixels
        // are read and the image saved.
        QPainter painter(&row);
        CapsuleBadge::paintCapsule(painter, QRectF(QPointF(4, 4), size), font, palette, title, tint, std::nullopt, true);
    }
    // The most contrasting pixel drawn is at least as far from the selection as the selection's
    // own text colour is from it, halved for antialiasing.
    const auto distance = [](const QColor &a, const QColor &b) {
        // Sum of the absolute channel differences, from 0 for equal colours up to 765 for black
        // against white.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    int farthest = 0;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            farthest = std::max(farthest, distance(row.pixelColor(x, y), selection));
    // The measured distance is printed on failure so a near miss shows how far it fell short.
    QVERIFY2(farthest >= distance(palette.color(QPalette::HighlightedText), selection) / 2, qPrintable(QString::number(farthest)));
    QVERIFY(Screenshots::save(row, QStringLiteral("capsule-on-selection-%1-%2").arg(title, dark ? u"dark" : u"light")));
}

void tst_Badges::outcomeHelpAndLabel()
{
    const auto badge = [](bool success, OutcomeBadge::Style style, std::optional<QString> detail) {
        // The success and failure texts are fixed, so each case varies only the outcome, the style
        // and the optional detail.
        return std::make_unique<OutcomeBadge>(success, style, QStringLiteral("Delivered"), QStringLiteral("Failed"), detail);
    };
    auto symbolFailure = badge(false, OutcomeBadge::Style::symbol, std::nullopt);
    QCOMPARE(symbolFailure->toolTip(), "Failed");
    QCOMPARE(symbolFailure->accessibleName(), "Failed");
    auto symbolDetail = badge(false, OutcomeBadge::Style::symbol, QStringLiteral("HTTP 500"));
    // A failure's detail replaces the failure text in the tooltip, while the accessible name keeps
    // "Failed".
    QCOMPARE(symbolDetail->toolTip(), "HTTP 500");
    QCOMPARE(symbolDetail->accessibleName(), "Failed");
    auto symbolSuccess = badge(true, OutcomeBadge::Style::symbol, QStringLiteral("HTTP 500"));
    // On success the detail is ignored and the tooltip shows the success text.
    QCOMPARE(symbolSuccess->toolTip(), "Delivered");
    auto capsule = badge(false, OutcomeBadge::Style::capsule, QStringLiteral("HTTP 500"));
    QCOMPARE(capsule->findChild<CapsuleBadge *>()->systemImage(), QStringLiteral("xmark.circle.fill"));
    QCOMPARE(capsule->toolTip(), "HTTP 500");
    auto label = badge(true, OutcomeBadge::Style::label, std::nullopt);
    QCOMPARE(label->findChild<GlyphLabel *>()->text(), "Delivered");
    // The label style shows the outcome text in a GlyphLabel and leaves the tooltip empty.
    QVERIFY(label->toolTip().isEmpty());
}

namespace {

// The text a tooltip shows: Qt reads a tooltip that looks like markup as rich text.
QString shownToolTip(const QString &toolTip)
{
    // Plain text passes through unchanged; anything Qt may treat as markup is rendered by
    // QTextDocument and its plain text returned, which is what a reader would see.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

void tst_Badges::serviceTextTooltipsShowVerbatim_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<b>x</b>";
    // An entity, tags and a bare "<": rendered as markup these would become "&", italics and
    // possibly dropped text.
    QTest::newRow("entity and angle brackets") << "a &amp; <i>b</i> < c";
    // Rendered as markup this tag would become an image rather than its text.
    QTest::newRow("image tag") << "<img src=\"https://example.com/x.png\">";
    QTest::newRow("plain") << "HTTP 500";
}

// A failure's detail and a model's name come from the service: the tooltip shows them as
// written, never as formatted markup.
void tst_Badges::serviceTextTooltipsShowVerbatim()
{
    QFETCH(QString, text);
    OutcomeBadge failure(false, OutcomeBadge::Style::symbol, QStringLiteral("Delivered"), QStringLiteral("Failed"), text);
    // Equality after rendering means the badge kept the text from being read as markup, so the
    // user sees exactly what the service sent.
    QCOMPARE(shownToolTip(failure.toolTip()), text);
    OutcomeBadge capsule(false, OutcomeBadge::Style::capsule, QStringLiteral("Delivered"), QStringLiteral("Failed"), text);
    QCOMPARE(shownToolTip(capsule.toolTip()), text);
    AiModelLabel model(text, 14, true);
    auto *name = model.findChild<QWidget *>(QStringLiteral("modelName"));
    QVERIFY(name);
    QCOMPARE(shownToolTip(name->toolTip()), text);
}

void tst_Badges::agentGlyphChoice()
{
    const SymbolTileSpec fallback {QStringLiteral("bolt.fill"), 24, VisualColors::accent(), VisualColors::track(), std::nullopt};
    // A known brand wins over the fallback spec and produces the brand tile.
    std::unique_ptr<QWidget> both(AgentGlyph::create(AgentBrand::codex, 24, fallback));
    QCOMPARE(both->objectName(), "agentBrandTile");
    std::unique_ptr<QWidget> onlyFallback(AgentGlyph::create(std::nullopt, 24, fallback));
    QCOMPARE(static_cast<SymbolTile *>(onlyFallback.get())->spec().systemImage, "bolt.fill");
    std::unique_ptr<QWidget> neither(AgentGlyph::create(std::nullopt, 24, std::nullopt));
    // With neither a brand nor a fallback, a terminal symbol is used.
    QCOMPARE(static_cast<SymbolTile *>(neither.get())->spec().systemImage, "terminal");
    std::unique_ptr<QWidget> model(AiModelTile::create(QStringLiteral("mistral-large"), 30));
    const SymbolTileSpec spec = static_cast<SymbolTile *>(model.get())->spec();
    QCOMPARE(spec.systemImage, "wind");
    // A model tile's background is its foreground at 15% opacity.
    QCOMPARE(spec.background, spec.foreground.withOpacity(0.15));
}

void tst_Badges::brandTileGeometry()
{
    AgentBrandTile claude(AgentBrand::claude, 40);
    AgentBrandTile codex(AgentBrand::codex, 40);
    // At size 40 these are fixed ratios of the side: 8.948 is 0.2237 × 40, and the marks are 0.64
    // × 40 and 0.58 × 40, so the codex mark is drawn smaller; QCOMPARE compares the doubles
    // fuzzily.
    QCOMPARE(claude.cornerRadius(), 8.948);
    QCOMPARE(claude.markSize(), 25.6);
    QCOMPARE(codex.markSize(), 23.2);
}

QTEST_MAIN(tst_Badges)
#include "tst_Badges.moc"
