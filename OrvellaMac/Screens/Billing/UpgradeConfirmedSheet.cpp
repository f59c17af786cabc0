/*
 * Builds a fixed-width, window-modal confirmation sheet with an indigo seal, a title, a renewal
 * line, a panel listing each feature the upgrade unlocks with its symbol, and a Done button. Every
 * text is set inside the keepTranslated callback, which also recomputes the renewal line. The
 * profile's stateChanged reruns that line as well, so it follows a profile that loads or changes
 * while the sheet is open.
 */
#include "UpgradeConfirmedSheet.h"

#include "Core/JsonNumber.h"

#include "BillingTexts.h"

#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/PlanCatalogue.h"
#include "UI/CardSurface.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpgradeConfirmedSheet::UpgradeConfirmedSheet(LoadableResource<ProfileSummary> &profile, QWidget *parent)
    : SheetDialog(parent), m_profile(&profile)
{
    setObjectName(QStringLiteral("upgradeConfirmedSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(460);
    const QColor indigo = Palette::color(Palette::accentIndigo, palette());
    auto *layout = Layouts::column(this, 20, QMargins(28, 28, 28, 28));

    auto *header = new QVBoxLayout;
    header->setSpacing(10);
    auto *seal = new QLabel(this);
    seal->setObjectName(QStringLiteral("sealSymbol"));
    seal->setPixmap(SymbolIcon::pixmap(QStringLiteral("checkmark.seal.fill"), 30, indigo, devicePixelRatioF()));
    seal->setAlignment(Qt::AlignCenter);
    seal->setFixedSize(56, 56);
    header->addWidget(seal, 0, Qt::AlignHCenter);
    // Texts start empty; the translation callback sets them.
    QLabel *title = Labels::pointSized(Labels::wrapping(Labels::plain(QString(), this, QStringLiteral("sheetTitle"))), 20, true);
    m_renewal = Labels::wrapping(Labels::plain(QString(), this, QStringLiteral("renewalLine")));
    // Centred across the sheet, at the top of their lines.
    for (QLabel *text : {title, m_renewal}) {
        text->setAlignment(Qt::AlignHCenter);
        header->addWidget(text);
    }
    layout->addLayout(header);

    // The panel behind the list of unlocked features.
    auto *panel = new CardSurface(12, this);
    panel->setFill(Palette::subtleBackground);
    panel->setBorder(std::nullopt);
    panel->setObjectName(QStringLiteral("featurePanel"));
    auto *features = Layouts::column(panel, 8, QMargins(16, 16, 16, 16));
    auto *unlocked = new QLabel(panel);
    unlocked->setTextFormat(Qt::PlainText);
    QFont unlockedFont = unlocked->font();
    unlockedFont.setWeight(QFont::DemiBold);
    unlocked->setFont(unlockedFont);
    features->addWidget(unlocked);
    // Each label is paired with its feature so the callback can set every title again after a
    // language change.
    std::vector<std::pair<QLabel *, PlanFeature>> featureTexts;
    for (PlanFeature feature : PlanFeatures::unlockedByUpgrade()) {
        auto *row = new QHBoxLayout;
        auto *icon = new QLabel(panel);
        icon->setPixmap(SymbolIcon::pixmap(PlanFeatures::symbol(feature), 14, indigo, devicePixelRatioF()));
        // Top-aligned so the icon stays beside the first line of a wrapped feature text.
        row->addWidget(icon, 0, Qt::AlignTop);
        auto *text = new QLabel(panel);
        featureTexts.emplace_back(text, feature);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setObjectName(QStringLiteral("unlockedFeature"));
        row->addWidget(text, 1);
        features->addLayout(row);
    }
    layout->addWidget(panel);

    auto *done = addDoneButton(layout);

    connect(&profile, &LoadableResourceBase::stateChanged, this, &UpgradeConfirmedSheet::updateRenewal);
    keepTranslated([this, title, unlocked, featureTexts, done] {
        title->setText(tr("You're on Pro"));
        unlocked->setText(tr("Now unlocked"));
        for (const auto &[label, feature] : featureTexts)
            label->setText(PlanFeatures::title(feature));
        done->setText(SharedVocabulary::done());
        updateRenewal();
    });
}

QString UpgradeConfirmedSheet::renewalText(const LoadableResource<ProfileSummary> &profile)
{
    const ProfileSummary *summary = profile.state().value();
    const std::optional<double> planEndAt = summary ? summary->user.planEndAt() : std::nullopt;
    // A missing profile, a missing end, zero, a negative value or NaN all give the thanks line;
    // the negated comparison also sends NaN there.
    if (!planEndAt || !(*planEndAt > 0))
        return tr("Thanks for supporting Orvella.");
    // The end is in seconds and is scaled to milliseconds, e.g. 1700000000 to 1700000000000,
    // passed through integerClamped into qint64 and read as UTC.
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(*planEndAt * 1000.0), Qt::UTC);
    return tr("Your plan renews on %1.").arg(BillingTexts::dayText(end));
}

void UpgradeConfirmedSheet::updateRenewal()
{
    // The profile is held through a QPointer; once it is destroyed the line keeps its last text.
    if (m_profile)
        m_renewal->setText(renewalText(*m_profile));
}

#include "moc_UpgradeConfirmedSheet.cpp"
