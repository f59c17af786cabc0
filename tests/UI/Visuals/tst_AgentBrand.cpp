/*
 * Checks how model names and client types map to an agent brand, which symbol and colour each
 * model family gets, and how brand, fill and mark colours differ between light and dark
 * appearance. Each data function feeds rows to its same-named test through QFETCH and QTEST. The
 * tests call the AgentBrands and free functions directly and share no state.
 */
#include "UI/AgentBrand.h"

#include <QTest>

// Registers the optional brand with the meta-type system so QTest columns and QFETCH can carry it,
// including the empty optional that stands for no brand.
Q_DECLARE_METATYPE(std::optional<AgentBrand>)

class tst_AgentBrand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromModel_data();
    void fromModel();
    void fromClientType_data();
    void fromClientType();
    void modelFamily_data();
    void modelFamily();
    void colours();
    void categoricalPalette();
};

void tst_AgentBrand::fromModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<std::optional<AgentBrand>>("brand");
    // Matching ignores case and recognises a provider prefix as well as a model name, as the
    // mixed-case row with a slash shows.
    QTest::newRow("claude") << "claude-sonnet-4" << std::optional(AgentBrand::claude);
    QTest::newRow("anthropic provider") << "Anthropic/Claude" << std::optional(AgentBrand::claude);
    QTest::newRow("gpt") << "gpt-5" << std::optional(AgentBrand::codex);
    QTest::newRow("openai provider") << "openai/o3" << std::optional(AgentBrand::codex);
    QTest::newRow("codex") << "codex-mini" << std::optional(AgentBrand::codex);
    QTest::newRow("o3") << "o3" << std::optional(AgentBrand::codex);
    QTest::newRow("o4-mini") << "o4-mini" << std::optional(AgentBrand::codex);
    // A bare "o", and words such as "ollama" or "opus" that merely start with "o", give no brand;
    // among these rows only the names with a digit after the "o" resolve.
    QTest::newRow("o alone") << "o" << std::optional<AgentBrand>();
    QTest::newRow("ollama") << "ollama" << std::optional<AgentBrand>();
    QTest::newRow("opus") << "opus" << std::optional<AgentBrand>();
    QTest::newRow("empty") << "" << std::optional<AgentBrand>();
}

void tst_AgentBrand::fromModel()
{
    QFETCH(QString, model);
    QFETCH(std::optional<AgentBrand>, brand);
    QCOMPARE(AgentBrands::fromModel(model), brand);
}

void tst_AgentBrand::fromClientType_data()
{
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<std::optional<AgentBrand>>("brand");
    // Case is folded and a dash counts the same as an underscore, but the whole value must match:
    // a space inside, or an extra "-cli" suffix, gives no brand.
    QTest::newRow("case ignored") << "Claude_Code" << std::optional(AgentBrand::claude);
    QTest::newRow("dashed") << "claude-code" << std::optional(AgentBrand::claude);
    QTest::newRow("codex") << "codex" << std::optional(AgentBrand::codex);
    QTest::newRow("blank inside") << "claude code" << std::optional<AgentBrand>();
    QTest::newRow("codex-cli") << "codex-cli" << std::optional<AgentBrand>();
}

void tst_AgentBrand::fromClientType()
{
    QFETCH(QString, clientType);
    QFETCH(std::optional<AgentBrand>, brand);
    QCOMPARE(AgentBrands::fromClientType(clientType), brand);
}

void tst_AgentBrand::modelFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("color");
    QTest::newRow("gemini") << "gemini-2.5-pro" << "diamond.fill" << QColor::fromRgbF(0.26f, 0.52f, 0.96f);
    QTest::newRow("llama") << "meta-llama" << "circle.hexagongrid.fill" << QColor::fromRgbF(0.36f, 0.40f, 0.92f);
    // "qwen-deepseek" holds two family names; the expected style belongs to the family listed
    // earlier in the lookup table, not to the first name in the string.
    QTest::newRow("earlier row wins") << "qwen-deepseek" << "magnifyingglass" << QColor::fromRgbF(0.20f, 0.35f, 0.95f);
    QTest::newRow("unknown") << "mystery" << "sparkles" << accentPurple();
}

void tst_AgentBrand::modelFamily()
{
    QFETCH(QString, model);
    const ModelFamilyStyle style = modelFamilyStyle(model);
    QTEST(style.symbol, "symbol");
    QTEST(style.color.light, "color");
    // Families outside the agent brands, the unknown fallback included, leave brand unset.
    QVERIFY(!style.brand);
}

void tst_AgentBrand::colours()
{
    const ModelFamilyStyle claude = modelFamilyStyle(QStringLiteral("claude-opus-4"));
    QCOMPARE(claude.symbol, "sparkles");
    QCOMPARE(claude.brand, AgentBrand::claude);
    QCOMPARE(claude.color, AgentBrands::color(AgentBrand::claude));
    // The appearance switches the codex colour and the claude fill's opacity.
    QCOMPARE(AgentBrands::color(AgentBrand::codex).light, QColor(0x1D, 0x1D, 0x1F));
    QCOMPARE(AgentBrands::color(AgentBrand::codex).dark, QColor(Qt::white));
    // Alpha is scaled to a percentage and rounded so float error in alphaF cannot fail the
    // comparison: 0.12 becomes 12.
    QCOMPARE(qRound(AgentBrands::fillColor(AgentBrand::claude).light.alphaF() * 100), 12);
    QCOMPARE(qRound(AgentBrands::fillColor(AgentBrand::claude).dark.alphaF() * 100), 18);
    QCOMPARE(AgentBrands::markColor(AgentBrand::codex), AgentBrands::color(AgentBrand::codex));
    QCOMPARE(AgentBrands::markColor(AgentBrand::claude).light, QColor(0xD9, 0x77, 0x57));
}

void tst_AgentBrand::categoricalPalette()
{
    QCOMPARE(categoricalPaletteColor(0, true), QColor(0x39, 0x87, 0xE5));
    // Index 9 gives the same colour as index 1, so indices wrap around the palette; a negative
    // index still yields a colour.
    QCOMPARE(categoricalPaletteColor(9, false), categoricalPaletteColor(1, false));
    QCOMPARE(categoricalPaletteColor(-1, true), QColor(0xE6, 0x67, 0x67));
}

QTEST_GUILESS_MAIN(tst_AgentBrand)
#include "tst_AgentBrand.moc"
