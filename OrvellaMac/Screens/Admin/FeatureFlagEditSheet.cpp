/*
 * Edits one feature flag, new or existing, in a sheet whose fields mirror a FeatureFlagDraft.
 * Every field change runs updateState, which rebuilds the draft from the widgets, switches the
 * scope field and footer on the global box, and enables confirm from the draft's own checks.
 * Confirming runs save(), which hands the draft to the store and closes the sheet only on success;
 * the store's save error reaches the user through the error alert.
 */
#include "FeatureFlagEditSheet.h"

#include "Stores/Admin/FeatureFlagsStore.h"
#include "UI/ErrorAlert.h"
#include "UI/Palette.h"
#include "UI/SharedVocabulary.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

FeatureFlagEditSheet::FeatureFlagEditSheet(FeatureFlagsStore &store, const FeatureFlagDraft &draft, QWidget *parent)
    : MacSheetForm([editing = draft.id.has_value()] { return editing ? tr("Edit Feature Flag") : tr("New Feature Flag"); },
                   [editing = draft.id.has_value()] { return editing ? tr("Save") : tr("Create"); }, new QWidget,
                   [this](std::stop_token) { return save(); }, parent),
      m_store(store), m_id(draft.id)
{
    setObjectName(QStringLiteral("featureFlagEditSheet"));
    setMinimumWidth(460);
    auto *column = new QVBoxLayout(form());
    auto *first = new QFormLayout;
    m_key = new QLineEdit(draft.key, form());
    m_key->setObjectName(QStringLiteral("flagKey"));
    m_key->setPlaceholderText(QStringLiteral("new_feature"));
    m_key->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // An existing flag's key cannot be changed; only a new flag's key is typed.
    m_key->setEnabled(!draft.id);
    first->addRow(QString(), m_key);
    m_description = new QLineEdit(draft.description, form());
    m_description->setObjectName(QStringLiteral("flagDescription"));
    first->addRow(QString(), m_description);
    column->addLayout(first);
    auto *second = new QFormLayout;
    m_enabled = new QCheckBox(form());
    m_enabled->setObjectName(QStringLiteral("flagEnabled"));
    m_enabled->setChecked(draft.enabled);
    second->addRow(m_enabled);
    m_global = new QCheckBox(form());
    m_global->setObjectName(QStringLiteral("flagGlobal"));
    m_global->setChecked(draft.isGlobal);
    second->addRow(m_global);
    m_scope = new QLineEdit(draft.scopeText, form());
    m_scope->setObjectName(QStringLiteral("flagScope"));
    m_scope->setPlaceholderText(QStringLiteral("1, 42, 1337"));
    m_scope->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    second->addRow(QString(), m_scope);
    column->addLayout(second);
    m_footer = new QLabel(form());
    m_footer->setObjectName(QStringLiteral("scopeFooter"));
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setWordWrap(true);
    column->addWidget(m_footer);
    column->addStretch(1);

    const QString alertTitle = draft.id ? tr("Couldn't Save Flag") : tr("Couldn't Create Flag");
    // The alert reads the error from the store and clears it there through the second callback.
    m_errorAlert = std::make_unique<StoreErrorAlert>(
        this, alertTitle, [&store] { return store.saveError(); }, [&store] { store.setSaveError(std::nullopt); });
    connect(&store, &FeatureFlagsStore::saveErrorChanged, this, [this] { m_errorAlert->sync(); });
    connect(&store, &FeatureFlagsStore::isSavingChanged, this, &FeatureFlagEditSheet::updateState);
    // Each edit re-runs updateState, so footer, confirm button and busy state track the fields.
    for (QLineEdit *field : {m_key, m_description, m_scope})
        connect(field, &QLineEdit::textChanged, this, &FeatureFlagEditSheet::updateState);
    connect(m_global, &QAbstractButton::toggled, this, &FeatureFlagEditSheet::updateState);
    connect(m_enabled, &QAbstractButton::toggled, this, &FeatureFlagEditSheet::updateState);
    keepTranslated([this, first, second] {
        setRowLabel(first, m_key, tr("Key"));
        setRowLabel(first, m_description, SharedVocabulary::description());
        m_enabled->setText(tr("Enabled"));
        m_global->setText(tr("Global (all users)"));
        setRowLabel(second, m_scope, tr("Scope"));
        // The scope's footer.
        updateState();
    });
}

FeatureFlagEditSheet::~FeatureFlagEditSheet() = default;

void FeatureFlagEditSheet::showEvent(QShowEvent *event)
{
    MacSheetForm::showEvent(event);
    // A failure of a save that outlived an earlier sheet is shown at once.
    m_errorAlert->sync();
}

FeatureFlagDraft FeatureFlagEditSheet::draft() const
{
    // The id is the one the sheet opened with; every other value is read live from the widgets.
    return FeatureFlagDraft{m_id, m_key->text(), m_description->text(), m_enabled->isChecked(), m_global->isChecked(),
                            m_scope->text()};
}

void FeatureFlagEditSheet::updateState()
{
    const FeatureFlagDraft current = draft();
    m_scope->setEnabled(!current.isGlobal);
    // A global flag skips the scope check: with Global ticked, the scope field is disabled and the
    // footer says it is ignored, whatever its text.
    const std::optional<QString> error = current.isGlobal ? std::nullopt : current.scopeError();
    if (error) {
        m_footer->setText(*error);
        m_footer->setStyleSheet(QStringLiteral("color: %1").arg(Palette::color(Palette::danger, palette()).name()));
    } else {
        m_footer->setText(current.isGlobal ? tr("The scope is ignored while the flag is global.")
                                           : tr("Comma- or space-separated user IDs."));
        m_footer->setStyleSheet(QString());
    }
    setCanConfirm(current.canSave());
    // Busy follows the store, so a save still running from an earlier sheet marks this one busy
    // too.
    setBusy(m_store.isSaving());
}

QCoro::Task<> FeatureFlagEditSheet::save()
{
    // The sheet can be closed and deleted while the store saves, so the store is held in a local
    // and the sheet's survival is checked through self after the await.
    QPointer<FeatureFlagEditSheet> self(this);
    FeatureFlagsStore *store = &m_store;
    const FeatureFlagDraft values = draft();
    const bool saved = co_await store->save(values);
    // A failed save leaves the sheet open with its values, for the alert to explain.
    if (saved && self)
        accept();
}

#include "moc_FeatureFlagEditSheet.cpp"
