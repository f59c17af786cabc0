/*
 * Shows and edits the signed-in user's preferences, loaded from and saved through a
 * PreferencesStore. Each picker, combo box and switch saves its field the moment the user changes
 * it. The AI context text is a draft that is saved only by the Save button or shortcut. Every
 * change in the store's load state runs syncFromStore, which copies the stored values back into
 * the controls, while syncButtons and syncStatus follow the draft, the store's saving flag and its
 * last save time. PreferencesPane puts the form in a store host, which takes the store from the
 * app's registry and keeps it alive.
 */
#include "PreferencesPane.h"

#include "SavePreference.h"
#include "SettingsContext.h"
#include "SettingsPaneSize.h"
#include "SettingsSection.h"
#include "UI/Labels.h"
#include "UI/SegmentedPicker.h"
#include "SettingsSwitch.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Core/ServiceConfiguration.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Preferences/PreferencesStore.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/WhileAlive.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorAlert.h"
#include "UI/LoadStateView.h"
#include "UI/Palette.h"
#include "UI/RedactedView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/StoreHost.h"
#include "UI/SharedVocabulary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace OrvellaAPI;

namespace {

// These orders must match the picker labels built in buildForm, since a picker index is used
// directly as an array index when saving and indexOf maps a stored value back to an index; for
// example theme index 2 saves ThemeType::dark.
constexpr ThemeType themes[] = {ThemeType::system, ThemeType::light, ThemeType::dark};
constexpr TimeFormat timeFormats[] = {TimeFormat::h12, TimeFormat::h24};
constexpr VisibilityType visibilities[] = {VisibilityType::public_, VisibilityType::protected_, VisibilityType::private_};
// Each size is stored as its combo item's data; syncFromStore finds the stored size by that data,
// so a stored size not in this list leaves the combo box with no selection (-1).
constexpr int pageSizes[] = {10, 20, 50, 100};

// A row's title with an optional description line under it, and its control.
QWidget *labeledRow(const QString &title, const QString &description, QWidget *control)
{
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, -1, QMargins(0, 2, 0, 2));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new QLabel(title, row));
    if (!description.isEmpty()) {
        auto *line = new QLabel(description, row);
        // Our own text: its code spans are drawn as code.
        line->setTextFormat(Qt::MarkdownText);
        line->setWordWrap(true);
        line->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(line);
    }
    // The text column takes stretch 1, which pushes the control to the row's trailing edge.
    layout->addLayout(texts, 1);
    // A null control gives a text-only row, as in the persona heading.
    if (control) {
        control->setParent(row);
        layout->addWidget(control);
    }
    return row;
}

// Returns the position of value among cases, or -1 when value is empty or not listed; an empty
// optional never equals a case. Example: indexOf(timeFormats, TimeFormat::h24) returns 1.
template<typename E, std::size_t N>
int indexOf(const E (&cases)[N], const std::optional<E> &value)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (value == cases[index])
            return int(index);
    }
    return -1;
}

} // namespace

const std::vector<std::pair<QString, QString>> &PreferencesForm::languages()
{
    // Built once on first call; the code is what gets saved and the native name is what the combo
    // box shows.
    static const std::vector<std::pair<QString, QString>> list = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
    };
    return list;
}

PreferencesForm::PreferencesForm(PreferencesStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("preferencesForm"));
    SettingsPaneSize::apply(this, SettingsPaneSize::preferencesHeight);
    auto *layout = Layouts::column(this);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), buildForm(),
                                    new RedactedView(buildSkeleton()), this);
    m_loadState->setResource(&store.preferences());
    m_loadState->retryWithCachedLoad();
    layout->addWidget(m_loadState);
    RefreshCommandModifier::attach(this, &store.preferences());
    // Both lambdas capture the store by reference, so the store must outlive this form; the host
    // keeps it alive through the shared pointer it holds.
    m_saveAlert = std::make_unique<StoreErrorAlert>(
        this, tr("Couldn't Save Preferences"), [&store] { return store.saves().error(); },
        [&store] { store.saves().setError(std::nullopt); });
    // The store is shared with the Notifications tab: only the tab in front shows its failure.
    connect(&store.saves(), &StoreMutations::errorChanged, this, [this] {
        if (isVisible())
            m_saveAlert->sync();
    });
    // Runs on every state change, and syncFromStore does nothing until a value exists.
    connect(&store.preferences(), &LoadableResourceBase::stateChanged, this, &PreferencesForm::syncFromStore);
    connect(&store, &PreferencesStore::isSavingChanged, this, [this] {
        syncButtons();
        syncStatus();
    });
    connect(&store, &PreferencesStore::lastSavedChanged, this, &PreferencesForm::syncStatus);
    // The resource may already hold data from an earlier load, so the controls are filled now
    // rather than waiting for a change.
    syncFromStore();
    syncStatus();
}

PreferencesForm::~PreferencesForm() = default;

QWidget *PreferencesForm::buildForm()
{
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("languagePicker"));
    for (const auto &[code, name] : languages())
        m_language->addItem(name, code);
    // QComboBox::activated fires only on a user's choice, so setCurrentIndex in syncFromStore does
    // not save the value back.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        savePreference(m_store, PreferenceField::language, m_language->itemData(index).toString());
    });
    m_theme = makeSettingsPicker(tr("Theme"), {tr("System"), tr("Light"), tr("Dark")});
    m_theme->setObjectName(QStringLiteral("themePicker"));
    connect(m_theme, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        // The index is used directly in themes, so the three labels must stay in the same order as
        // that array.
        savePreference(m_store, PreferenceField::theme, EnumValue<ThemeType>(themes[index]));
    });
    m_timeFormat = makeSettingsPicker(tr("Time Format"), {tr("12-hour"), tr("24-hour")});
    m_timeFormat->setObjectName(QStringLiteral("timeFormatPicker"));
    connect(m_timeFormat, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        savePreference(m_store, PreferenceField::timeFormat, EnumValue<TimeFormat>(timeFormats[index]));
    });
    m_itemsPerPage = new QComboBox;
    m_itemsPerPage->setObjectName(QStringLiteral("itemsPerPagePicker"));
    for (int size : pageSizes)
        m_itemsPerPage->addItem(QLocale().toString(size), size);
    connect(m_itemsPerPage, &QComboBox::activated, this, [this](int index) {
        // The item data holds the page size as an int, converted to qint32 for the preference
        // field.
        savePreference(m_store, PreferenceField::itemsPerPage, qint32(m_itemsPerPage->itemData(index).toInt()));
    });
    // Only the web service's host name appears in the section note.
    const QString host = ServiceConfiguration::webBaseUrl().host();
    auto *display = new SettingsSection(
        tr("Display"), tr("Language also changes this app. Theme, time format and page size apply on %1.").arg(host));
    display->addRow(labeledRow(tr("Language"), {}, m_language));
    display->addRow(labeledRow(tr("Theme"), {}, m_theme));
    display->addRow(labeledRow(tr("Time Format"), {}, m_timeFormat));
    display->addRow(labeledRow(tr("Items Per Page"), {}, m_itemsPerPage));

    m_visibility = makeSettingsPicker(tr("Profile Visibility"), {tr("Public"), tr("Protected"), tr("Private")});
    m_visibility->setObjectName(QStringLiteral("visibilityPicker"));
    connect(m_visibility, &SegmentedPicker::currentIndexChanged, this, [this](int index) {
        savePreference(m_store, PreferenceField::visible, EnumValue<VisibilityType>(visibilities[index]));
    });
    auto *privacy = new SettingsSection(tr("Privacy"));
    privacy->addRow(labeledRow(tr("Profile Visibility"), tr("Who can see your public profile and badges"), m_visibility));

    // Selectable so the persona can be copied; syncFromStore hides its whole row when the persona
    // is empty.
    m_persona = Labels::selectable(Labels::wrapping(Labels::plain({}, nullptr, QStringLiteral("aiPersona"))));
    m_personaRow = new QWidget;
    auto *personaLayout = Layouts::column(m_personaRow, -1, QMargins(0, 2, 0, 2));
    personaLayout->addWidget(labeledRow(
        tr("AI-Generated Persona"),
        tr("Automatically generated from your weekly activity reports. Updates weekly."), nullptr));
    personaLayout->addWidget(m_persona);
    m_queryHistory = new SettingsSwitch(tr("Save AI Query History"));
    m_queryHistory->setObjectName(QStringLiteral("queryHistorySwitch"));
    m_queryHistory->setCheckable(true);
    connect(m_queryHistory, &QAbstractButton::clicked, this, [this](bool on) {
        savePreference(m_store, PreferenceField::aiQueryHistoryEnabled, on);
    });
    auto *ai = new SettingsSection(tr("AI"));
    ai->addRow(m_personaRow);
    ai->addRow(labeledRow(tr("Save AI Query History"),
                          tr("Stores `orvella q` prompts with pwd, hostname and IP so you can browse them in AI Query History."),
                          m_queryHistory));

    // The section's footer label becomes the save status line that syncStatus updates.
    auto *context = new SettingsSection(tr("AI Context"), QString());
    m_status = context->footerLabel();
    m_status->setObjectName(QStringLiteral("preferencesStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_aiContext = new QPlainTextEdit;
    m_aiContext->setObjectName(QStringLiteral("aiContextEditor"));
    m_aiContext->setAccessibleName(tr("AI Context"));
    m_aiContext->setMinimumHeight(72);
    m_aiContext->setMaximumHeight(120);
    // Every keystroke re-checks whether the draft differs from the stored text, enabling or
    // disabling Save and Revert.
    connect(m_aiContext, &QPlainTextEdit::textChanged, this, &PreferencesForm::syncButtons);
    auto *editorBlock = new QWidget;
    auto *editorLayout = Layouts::column(editorBlock, 10, QMargins(0, 2, 0, 2));
    editorLayout->addWidget(m_aiContext);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    auto *hint = new QLabel(tr("Sent with every `orvella q` question, e.g. your stack or the shell you use."), editorBlock);
    hint->setTextFormat(Qt::MarkdownText);
    hint->setWordWrap(true);
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette()));
    hint->setPalette(hintPalette);
    actions->addWidget(hint, 1);
    m_revert = new QPushButton(tr("Revert"), editorBlock);
    m_revert->setObjectName(QStringLiteral("revertAiContext"));
    // Does nothing before a stored text is known; otherwise setPlainText fires textChanged, so
    // syncButtons then disables both buttons.
    connect(m_revert, &QPushButton::clicked, this, [this] {
        if (m_storedAiContext)
            m_aiContext->setPlainText(*m_storedAiContext);
    });
    actions->addWidget(m_revert);
    m_save = new QPushButton(tr("Save"), editorBlock);
    m_save->setObjectName(QStringLiteral("saveAiContext"));
    m_save->setDefault(true);
    m_save->setToolTip(tr("Save (%1)").arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    connect(m_save, &QPushButton::clicked, this, &PreferencesForm::saveAiContext);
    // With this context the shortcut works only while focus is inside this form; saveAiContext
    // ignores it unless Save is enabled.
    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &PreferencesForm::saveAiContext);
    actions->addWidget(m_save);
    editorLayout->addLayout(actions);
    context->addRow(editorBlock);

    QWidget *form = makeSettingsForm(nullptr, {display, privacy, ai, context});
    form->setObjectName(QStringLiteral("loadedPreferencesForm"));
    return form;
}

QWidget *PreferencesForm::buildSkeleton()
{
    // Plain text format keeps the sample strings from being read as rich text.
    const auto plain = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    // The skeleton repeats the real form's sections with sample values, so the loading placeholder
    // has the same shape.
    auto *display = new SettingsSection(tr("Display"));
    display->addLabeledRow(tr("Language"), plain(QStringLiteral("English")));
    display->addLabeledRow(tr("Theme"), plain(QStringLiteral("System")));
    display->addLabeledRow(tr("Time Format"), plain(QStringLiteral("24-hour")));
    display->addLabeledRow(tr("Items Per Page"), plain(QStringLiteral("20")));
    auto *privacy = new SettingsSection(tr("Privacy"));
    privacy->addLabeledRow(tr("Profile Visibility"), plain(QStringLiteral("Public")));
    auto *ai = new SettingsSection(tr("AI"));
    ai->addLabeledRow(tr("Save AI Query History"), plain(QStringLiteral("On")));
    auto *context = new SettingsSection(tr("AI Context"));
    QLabel *sample = plain(QStringLiteral("Placeholder context for every question you ask."));
    sample->setMinimumHeight(72);
    sample->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    context->addRow(sample);
    return makeSettingsForm(nullptr, {display, privacy, ai, context});
}

// A save error that arrived while another tab was in front is shown here once this form appears.
void PreferencesForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_saveAlert->sync();
    startLoadIfNeeded(m_store.preferences());
}

void PreferencesForm::syncFromStore()
{
    // Null until the preferences have loaded; the controls are left as they are.
    const PreferencesData *data = m_store.preferences().state().value();
    if (!data)
        return;
    const PreferenceValues &values = data->values;
    // A stored code that matches no item leaves -1, which clears the combo box selection.
    int language = -1;
    for (int index = 0; index < m_language->count(); ++index) {
        if (m_language->itemData(index).toString() == values.language)
            language = index;
    }
    m_language->setCurrentIndex(language);
    m_theme->setCurrentIndex(indexOf(themes, values.theme.knownCase()));
    m_timeFormat->setCurrentIndex(indexOf(timeFormats, values.timeFormat.knownCase()));
    // Matched by the int item data; an unlisted size gives -1.
    m_itemsPerPage->setCurrentIndex(m_itemsPerPage->findData(int(values.itemsPerPage)));
    m_visibility->setCurrentIndex(indexOf(visibilities, values.visible.knownCase()));
    m_queryHistory->setChecked(values.aiQueryHistoryEnabled);
    m_persona->setText(data->aiUserPersona);
    m_personaRow->setVisible(!data->aiUserPersona.isEmpty());
    // The draft is replaced whenever the stored text changes (and when it is first shown).
    if (m_storedAiContext != data->aiContext) {
        m_storedAiContext = data->aiContext;
        m_aiContext->setPlainText(data->aiContext);
    }
    syncButtons();
}

void PreferencesForm::syncButtons()
{
    // textChanged is connected before m_save is created, so this returns while buildForm has not
    // yet made the buttons.
    if (!m_save)
        return;
    // Edited means a stored text exists and the draft differs from it; Save is also off while any
    // save is running.
    const bool edited = m_storedAiContext && m_aiContext->toPlainText() != *m_storedAiContext;
    m_revert->setEnabled(edited);
    m_save->setEnabled(edited && !m_store.isSaving());
}

void PreferencesForm::syncStatus()
{
    // A running save takes precedence over the time of the last save, which is shown only when
    // idle.
    if (m_store.isSaving())
        m_status->setText(tr("Saving…"));
    else if (const auto saved = m_store.lastSaved())
        m_status->setText(tr("Saved at %1").arg(QLocale().toString(saved->toLocalTime().time(), QLocale::ShortFormat)));
    else
        m_status->setText(tr("Changes are saved as you make them."));
}

void PreferencesForm::saveAiContext()
{
    // The Save shortcut calls this directly, so this check stops a save with no edits or during
    // another save.
    if (!m_save->isEnabled())
        return;
    // The draft is copied into the lambda now, so text typed after the save starts is not part of
    // what is sent.
    startDetached(whileAlive(&m_store, [text = m_aiContext->toPlainText()](PreferencesStore &store) {
        return store.saveAiContext(text);
    }));
}

// The store is shared through the registry under PreferencesStore::registryKey; the factory builds
// one with the app's network and language services, the user id and the given clock.
std::shared_ptr<PreferencesStore> PreferencesPane::storeFor(MacAppModel &model, qint64 userId,
                                                            std::function<QDateTime()> clock)
{
    return model.registry().store<PreferencesStore>(QString::fromLatin1(PreferencesStore::registryKey),
                                                    [&model, userId, clock] {
                                                        AppServices &services = model.services();
                                                        return new PreferencesStore(services.network(), userId,
                                                                                    &services.language(), clock);
                                                    });
}

namespace {

// The form over the registry's preferences store, rebuilt for a new store.
QWidget *preferencesStoreHost(SettingsContext &context, qint64 userId, QWidget *parent)
{
    MacAppModel &model = context.environment.model();
    // Stores the shared pointer in keepAlive so the store lives as long as the host holds it, then
    // builds a form over that store.
    auto build = [&model, userId](std::shared_ptr<void> &keepAlive) -> QWidget * {
        std::shared_ptr<PreferencesStore> store = PreferencesPane::storeFor(model, userId);
        keepAlive = store;
        return new PreferencesForm(*store);
    };
    return new StoreHostBase(model.registry(), build, parent);
}

} // namespace

// AccountSettingsPane is given a factory that makes the store host for a user id.
PreferencesPane::PreferencesPane(SettingsContext &context, QWidget *parent)
    : AccountSettingsPane(
          context, SettingsPaneSize::preferencesHeight,
          [&context](qint64 userId, QWidget *parent) { return preferencesStoreHost(context, userId, parent); }, parent)
{
    setObjectName(QStringLiteral("preferencesPane"));
}

#include "moc_PreferencesPane.cpp"
