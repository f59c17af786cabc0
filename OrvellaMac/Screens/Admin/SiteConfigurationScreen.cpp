/*
 * Shows the site's AI settings as a form the signed-in administrator edits as a draft, plus a
 * screen that hosts that page over a store the registry keeps. Checkbox and field edits go into
 * the store's draft values, and only while the gate reports admin access. Save, Revert, the Save
 * shortcut and Return all act through the store. Store, resource and gate signals all call back
 * into syncForm, which rewrites the fields, the status line and every control's enabled state. So
 * the page holds no editing state of its own.
 */
#include "SiteConfigurationScreen.h"

#include "AdminGate.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Admin/SiteConfigurationStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorAlert.h"
#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/Palette.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

SiteConfigurationPage::SiteConfigurationPage(SiteConfigurationStore &store, MacEnvironment &environment,
                                             QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("siteConfiguration"), tr("Site Configuration"), QStringLiteral("siteConfigurationPage"))
{
    // The form is built first because the load-state view below takes it as its content. Without
    // it, m_loadState would have nothing to show once data arrives.
    m_form = buildForm();
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), m_form);
    m_loadState->setResource(&store.resource());
    // The gate wraps the load-state view and is what the frame places. It is set before syncForm
    // first runs, so syncControls sees a real gate.
    m_gate = new AdminGate(environment.model(), m_loadState, this);
    // The same gated callable serves the frame's Refresh command and the load-state view's refresh
    // retry. That way both paths pass through forAdmin.
    const auto refresh = m_gate->forAdmin([this] { return m_store.refresh(); });
    // Retries go through the store, so what they load is adopted as the baseline.
    const auto adminLoad = m_gate->forAdmin([this] { return m_store.load(); });
    m_loadState->setRetry(adminLoad);
    m_loadState->setRefreshRetry(refresh);
    // Only Refresh reloads the configuration: the page has no refresh on activation.
    m_frame.bind(m_store.resource(),
                 {.leading = [this]() -> std::optional<QString> {
                      // The header's leading text reads "Unsaved Changes" only while the store
                      // says the draft differs from what it holds as saved. Otherwise the header
                      // gets nullopt and shows no text.
                      return m_store.hasUnsavedChanges() ? std::optional(tr("Unsaved Changes")) : std::nullopt;
                  },
                  .refresh = refresh,
                  .loadAction = adminLoad,
                  .refreshesOnActivation = false});
    // Runs after bind because buildToolbar looks up the tool button for m_frame.refresh()'s
    // action.
    buildToolbar();
    m_frame.place(m_gate, m_loadState);

    // The alert reads the store's save error. When dismissed, it clears that error by setting
    // nullopt.
    m_errorAlert = std::make_unique<StoreErrorAlert>(
        this, tr("Couldn't Save Site Configuration"), [&store] { return store.saveError(); },
        [&store] { store.setSaveError(std::nullopt); });
    // Each change to the save error re-syncs the alert, so it can appear or close.
    connect(&store, &SiteConfigurationStore::saveErrorChanged, this, [this] { m_errorAlert->sync(); });
    // Draft edits, resource state, the refreshing flag and the last-updated time all route to
    // syncForm. The form and controls therefore follow both the user's edits and reloads.
    connect(&store, &SiteConfigurationStore::editingStateChanged, this, &SiteConfigurationPage::syncForm);
    connect(&store.resource(), &LoadableResourceBase::stateChanged, this, &SiteConfigurationPage::syncForm);
    connect(&store.resource(), &LoadableResourceBase::isRefreshingChanged, this, &SiteConfigurationPage::syncForm);
    connect(&store.resource(), &LoadableResourceBase::lastUpdatedChanged, this, &SiteConfigurationPage::syncForm);
    // A change of access resyncs the controls and tries the load again. Before access is known,
    // nothing is loaded.
    connect(m_gate, &AdminGate::accessChanged, this, [this] {
        syncForm();
        load();
    });
    // The initial sync sets every control from the store and gate as they are at construction.
    syncForm();
}

SiteConfigurationPage::~SiteConfigurationPage() = default;

QLabel *SiteConfigurationPage::subtitle() const
{
    return m_frame.subtitleLabel();
}

void SiteConfigurationPage::buildToolbar()
{
    ScreenHeader *header = m_frame.header();
    QWidget *bar = header;
    m_revert = new QPushButton(tr("Revert"), bar);
    m_revert->setObjectName(QStringLiteral("revert"));
    m_revert->setToolTip(tr("Revert to the saved configuration"));
    // The button is disabled for non-admins anyway. This check also guards clicks that arrive by
    // other means.
    connect(m_revert, &QPushButton::clicked, this, [this] {
        if (m_gate->isAdmin())
            m_store.revert();
    });
    header->addToolWidget(m_revert);
    m_save = new QPushButton(tr("Save"), bar);
    m_save->setObjectName(QStringLiteral("save"));
    m_save->setDefault(true);
    // The tooltip shows the platform's native text for the standard Save key sequence.
    m_save->setToolTip(tr("Save (%1)").arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    connect(m_save, &QPushButton::clicked, this, &SiteConfigurationPage::save);
    // WidgetWithChildrenShortcut makes the Save keys fire only while focus is inside this page.
    // They reach the same guarded save().
    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &SiteConfigurationPage::save);
    header->addToolWidget(m_save);
    // This is the tool button the header's toolbar created for the refresh action. qobject_cast
    // yields null if that widget isn't a QToolButton, and syncControls calls it without a check.
    m_refreshButton = qobject_cast<QToolButton *>(header->toolbar()->widgetForAction(m_frame.refresh()->action()));
}

// A row with fixed margins holds the form, capped at 720 px, followed by a stretch. On wide
// windows the form stays at the left and the extra width stays empty.
QWidget *SiteConfigurationPage::buildForm()
{
    auto *outer = new QWidget;
    auto *outerLayout = Layouts::row(outer, -1, QMargins(20, 10, 20, 16));
    auto *form = new QWidget(outer);
    form->setObjectName(QStringLiteral("siteConfigurationForm"));
    form->setMaximumWidth(720);
    auto *column = new QVBoxLayout(form);
    auto *header = new QLabel(tr("AI Service"), form);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);
    auto *rows = new QFormLayout;
    m_enabled = new QCheckBox(tr("AI Enabled"), form);
    m_enabled->setObjectName(QStringLiteral("aiEnabled"));
    // This uses clicked, not toggled, because clicked fires only for user clicks. The setChecked
    // call in syncForm therefore doesn't write back into the draft.
    connect(m_enabled, &QAbstractButton::clicked, this, [this](bool on) {
        if (m_gate->isAdmin())
            m_store.setDraftEnabled(on);
    });
    auto *switchBlock = new QVBoxLayout;
    switchBlock->addWidget(m_enabled);
    auto *switchHint = new QLabel(tr("Turns orvella q, summaries and reports on for every user."), form);
    switchHint->setForegroundRole(QPalette::PlaceholderText);
    switchBlock->addWidget(switchHint);
    rows->addRow(switchBlock);
    m_model = new QLineEdit(form);
    m_model->setObjectName(QStringLiteral("aiModel"));
    m_model->setAccessibleName(tr("AI Model"));
    m_model->setPlaceholderText(tr("Model ID"));
    m_model->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_model->setMaximumWidth(260);
    // This uses textEdited rather than textChanged for the same reason. The setText in syncForm
    // must not loop back into setDraftModel.
    connect(m_model, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_gate->isAdmin())
            m_store.setDraftModel(text);
    });
    // Return in the model field saves through the same admin and canSave checks.
    connect(m_model, &QLineEdit::returnPressed, this, &SiteConfigurationPage::save);
    rows->addRow(tr("AI Model"), m_model);
    m_updated = new QLabel(form);
    m_updated->setObjectName(QStringLiteral("updated"));
    m_updated->setTextFormat(Qt::PlainText);
    rows->addRow(tr("Updated"), m_updated);
    column->addLayout(rows);
    m_status = new QLabel(form);
    m_status->setObjectName(QStringLiteral("siteConfigurationStatus"));
    m_status->setTextFormat(Qt::PlainText);
    column->addWidget(m_status);
    auto *note = new QLabel(tr("Changes apply to the server as soon as you save. Clients pick them up on their next request."), form);
    note->setWordWrap(true);
    QPalette notePalette = note->palette();
    notePalette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette()));
    note->setPalette(notePalette);
    column->addWidget(note);
    column->addStretch(1);
    outerLayout->addWidget(form);
    outerLayout->addStretch(1);
    return outer;
}

void SiteConfigurationPage::load()
{
    // The store goes through whileAlive rather than being captured directly. The gate's
    // startIfShown decides whether the load starts now.
    m_gate->startIfShown(whileAlive(&m_store, [](SiteConfigurationStore &store) { return store.load(); }));
}

void SiteConfigurationPage::save()
{
    // These are the same conditions that enable the Save button, so the shortcut and Return can't
    // save when the button couldn't.
    if (!m_gate->isAdmin() || !m_store.canSave())
        return;
    // The page doesn't wait for the save. Progress and failure come back through the store signals
    // connected in the constructor.
    startDetached(whileAlive(&m_store, [](SiteConfigurationStore &store) { return store.save(); }));
}

void SiteConfigurationPage::syncForm()
{
    // QLineEdit::setText resets the cursor and the undo history. Skipping it when the text already
    // matches keeps the cursor where the user is typing.
    if (m_model->text() != m_store.draftModel())
        m_model->setText(m_store.draftModel());
    m_enabled->setChecked(m_store.draftEnabled());
    // No value is loaded yet, or the load failed, so updatedAt stays empty and the label shows a
    // dash.
    const SiteConfigData *loaded = m_store.resource().state().value();
    const QString updatedAt = loaded ? loaded->updatedAt : QString();
    // The millisecond ISO form is tried first, then plain ISO. A string neither form parses is
    // shown as it is, with no tooltip.
    QDateTime date = QDateTime::fromString(updatedAt, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(updatedAt, Qt::ISODate);
    if (date.isValid()) {
        m_updated->setText(QLocale().toString(date.toLocalTime(), QLocale::ShortFormat));
        m_updated->setToolTip(formatRelativeDate(date));
    } else {
        m_updated->setText(updatedAt.isEmpty() ? QStringLiteral("—") : updatedAt);
        m_updated->setToolTip(QString());
    }
    QString statusStyle;
    // Saving takes precedence over unsaved, and unsaved over saved. Only the unsaved state gets
    // the warning colour. The empty style sheet in the other states clears any colour left from
    // before.
    if (m_store.isSaving()) {
        m_status->setText(tr("Saving…"));
    } else if (!m_store.hasUnsavedChanges()) {
        m_status->setText(tr("All changes saved."));
    } else {
        m_status->setText(QStringLiteral("● ") + tr("Unsaved changes"));
        statusStyle = QStringLiteral("color: %1").arg(Palette::color(Palette::warning, palette()).name());
    }
    m_status->setStyleSheet(statusStyle);
    m_frame.header()->syncRefreshStatus();
    syncControls();
}

void SiteConfigurationPage::syncControls()
{
    // A missing gate counts as no admin access.
    const bool admin = m_gate && m_gate->isAdmin();
    // The whole form is locked while a save runs, so the draft can't change under it.
    m_form->setEnabled(admin && !m_store.isSaving());
    // Revert needs admin access, a draft that differs, and no save in progress.
    m_revert->setEnabled(admin && m_store.hasUnsavedChanges() && !m_store.isSaving());
    m_save->setEnabled(admin && m_store.canSave());
    // Both the toolbar button and its action are disabled, which also covers the action's
    // shortcut.
    m_refreshButton->setEnabled(admin);
    m_frame.refresh()->action()->setEnabled(admin);
}

// The host finds or creates the store under registryKey, building it on the network service. It
// builds a page for whichever store it holds.
SiteConfigurationScreen::SiteConfigurationScreen(MacEnvironment &environment, QWidget *parent)
    : StoreHost<SiteConfigurationStore>(
          environment.model().registry(), QString::fromLatin1(SiteConfigurationStore::registryKey),
          [model = &environment.model()] { return new SiteConfigurationStore(model->services().network()); },
          [env = &environment](SiteConfigurationStore &store) { return new SiteConfigurationPage(store, *env); },
          parent)
{
    setObjectName(QStringLiteral("siteConfigurationScreen"));
    setWindowTitle(tr("Site Configuration"));
}

SiteConfigurationPage *SiteConfigurationScreen::page() const
{
    // Returns null when the host's content isn't a SiteConfigurationPage.
    return qobject_cast<SiteConfigurationPage *>(content());
}

#include "moc_SiteConfigurationScreen.cpp"
