/*
 * Builds the feature flags page and the screen that hosts it. The page constructor binds the
 * store's keyed list, whose key is the Show Archived state, to a frame, the admin gate, the
 * load-state view and the table. Each key change rebinds to the now current list and asks the gate
 * to start a load. Each gate change runs syncAccess, which enables or disables every control and,
 * once admin is lost, closes the sheet and the confirmation. Edit and archive requests from the
 * table come back to edit and requestArchive, and both return at once without admin.
 */
#include "FeatureFlagsScreen.h"

#include "App/Model/SceneStorage.h"

#include "AdminGate.h"
#include "FeatureFlagEditSheet.h"
#include "FeatureFlagsTable.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Stores/Admin/FeatureFlagsStore.h"
#include "Stores/MacStoreRegistry.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/DetachedTask.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorAlert.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/SymbolIcon.h"
#include "UI/TableSupport.h"
#include "UI/WhileAlive.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

FeatureFlagsPage::FeatureFlagsPage(FeatureFlagsStore &store, MacEnvironment &environment, const SceneStorage &scene,
                                   Clock clock, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_frame(this, ListScreenContext{&environment.defaults(), environment.resourceUsage(), std::nullopt},
              QStringLiteral("featureFlags"), tr("Feature Flags"), QStringLiteral("featureFlagsPage"))
{
    m_table = new FeatureFlagsTable(store, scene, std::move(clock));
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Feature Flags"), QStringLiteral("flag"),
                                                             tr("Create one with New Flag (+).")),
                                    m_table);
    m_gate = new AdminGate(environment.model(), m_loadState, this);
    // The refresh and load actions pass through m_gate->forAdmin, as the retry does in bindList;
    // the leading text is the flag count, or nothing while the list has no value.
    m_frame.bind(store.lists(),
                 {.leading = [this] { return flagCount(); },
                  .refresh = m_gate->forAdmin([this] { return m_store.refresh(); }),
                  .loadAction = m_gate->forAdmin([this] { return loadIfNeededAction(m_store.currentList())(); })});
    buildToolbar();
    m_frame.place(m_gate, m_loadState);

    m_confirmation = new DestructiveConfirmation(this);
    m_errorAlert = std::make_unique<StoreErrorAlert>(this, tr("Couldn't Update Feature Flag"), store.changes());
    // The rebind comes before the load, so the rows and the load-state view follow the list that
    // is about to load rather than the one for the old key.
    connect(&store.lists(), &KeyedResourceBase::keyChanged, this, [this] {
        bindList();
        loadIfAllowed();
    });
    connect(m_gate, &AdminGate::accessChanged, this, &FeatureFlagsPage::syncAccess);
    connect(m_table, &FeatureFlagsTable::editRequested, this,
            [this](const FeatureFlagItem &flag) { edit(FeatureFlagDraft::fromItem(flag)); });
    connect(m_table, &FeatureFlagsTable::archiveRequested, this, &FeatureFlagsPage::requestArchive);
    // This order matters. buildToolbar and the confirmation must exist before syncAccess, which
    // enables the toolbar controls and may dismiss the confirmation. bindList first fills the
    // table from whatever the current list already holds.
    bindList();
    syncAccess();
}

FeatureFlagsPage::~FeatureFlagsPage()
{
    // m_sheet is a QPointer, so it reads null once the sheet has closed and deleted itself.
    if (m_sheet)
        m_sheet->deleteLater();
}

QLabel *FeatureFlagsPage::subtitle() const
{
    return m_frame.subtitleLabel();
}

void FeatureFlagsPage::buildToolbar()
{
    ScreenHeader *header = m_frame.header();
    QWidget *bar = header;
    m_showArchived = new QToolButton(bar);
    m_showArchived->setObjectName(QStringLiteral("showArchived"));
    m_showArchived->setText(tr("Show Archived"));
    m_showArchived->setIcon(SymbolIcon::icon(QStringLiteral("archivebox")));
    m_showArchived->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_showArchived->setToolTip(tr("Show Archived Flags"));
    m_showArchived->setCheckable(true);
    // The list key is the archived filter as a bool, so the toggle starts from the store's current
    // key.
    m_showArchived->setChecked(m_store.lists().key());
    connect(m_showArchived, &QToolButton::toggled, this, [this](bool on) {
        // Without admin a toggle leaves the key alone; syncAccess also keeps the button disabled
        // then.
        if (m_gate->isAdmin())
            m_store.lists().setKey(on);
    });
    header->addToolWidget(m_showArchived);
    // The refresh button is the widget the header toolbar made for the frame's refresh action;
    // syncAccess enables it together with that action.
    m_refreshButton = qobject_cast<QToolButton *>(header->toolbar()->widgetForAction(m_frame.refresh()->action()));
    m_newFlag = new QPushButton(SymbolIcon::icon(QStringLiteral("plus")), tr("New Flag"), bar);
    m_newFlag->setObjectName(QStringLiteral("newFlag"));
    m_newFlag->setToolTip(tr("New Flag"));
    connect(m_newFlag, &QPushButton::clicked, this, [this] { edit(FeatureFlagDraft{}); });
    header->addToolWidget(m_newFlag);
}

void FeatureFlagsPage::bindList()
{
    LoadableResource<FeatureFlagsStore::Flags> &list = m_store.currentList();
    // Each of the three list signals resyncs the rows. The set replaces the one from the previous
    // bind, so only the list bound last drives syncRows.
    m_listConnections.replace({
        connect(&list, &LoadableResourceBase::stateChanged, this, &FeatureFlagsPage::syncRows),
        connect(&list, &LoadableResourceBase::isRefreshingChanged, this, &FeatureFlagsPage::syncRows),
        connect(&list, &LoadableResourceBase::lastUpdatedChanged, this, &FeatureFlagsPage::syncRows),
    });
    m_loadState->setResource(&list);
    // The retry is tied to the list shown at bind time through whileAlive and runs its cached load
    // behind the gate.
    m_loadState->setRetry(m_gate->forAdmin(whileAlive(&list, [](LoadableResourceBase &shown) { return shown.loadCached(); })));
    syncRows();
}

void FeatureFlagsPage::syncRows()
{
    LoadableResource<FeatureFlagsStore::Flags> &list = m_store.currentList();
    const auto *flags = list.state().value();
    // With no value yet (loading or failed) the table is emptied rather than keeping rows from
    // another list.
    m_table->setFlags(flags ? *flags : FeatureFlagsStore::Flags());
}

std::optional<QString> FeatureFlagsPage::flagCount() const
{
    const auto *flags = m_store.currentList().state().value();
    // For a value of 3 flags this gives "3 flags" through the plural-aware %Ln; with no value the
    // frame gets nullopt.
    return flags ? std::optional(tr("%Ln flags", nullptr, int(flags->size()))) : std::nullopt;
}

void FeatureFlagsPage::syncAccess()
{
    const bool admin = m_gate->isAdmin();
    m_showArchived->setEnabled(admin);
    m_newFlag->setEnabled(admin);
    m_refreshButton->setEnabled(admin);
    m_frame.refresh()->action()->setEnabled(admin);
    if (!admin) {
        // Losing the role takes the content away at once, sheets and dialogs included.
        if (m_sheet)
            m_sheet->reject();
        m_confirmation->dismiss();
        return;
    }
    // Regaining admin, or the first call from the constructor, loads the current list if it still
    // needs it.
    loadIfAllowed();
}

void FeatureFlagsPage::loadIfAllowed()
{
    // loadIfNeededAction builds the load for the current list, and the gate decides whether to
    // start it.
    m_gate->startIfShown(loadIfNeededAction(m_store.currentList()));
}

void FeatureFlagsPage::edit(const FeatureFlagDraft &draft)
{
    if (!m_gate->isAdmin())
        return;
    // An open sheet is hidden at once and deleted later, so only the new sheet is visible.
    if (m_sheet) {
        m_sheet->hide();
        m_sheet->deleteLater();
    }
    // Every opening is a new sheet from the given draft.
    m_sheet = new FeatureFlagEditSheet(m_store, draft, this);
    // The sheet deletes itself when closed, and the QPointer then reads null for later edits,
    // syncAccess and the destructor.
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

void FeatureFlagsPage::requestArchive(const FeatureFlagItem &flag)
{
    if (!m_gate->isAdmin())
        return;
    // The flag is captured by copy. The archive runs detached and only from the confirm callback,
    // tied to the store's lifetime by whileAlive.
    const auto archive = whileAlive(&m_store, [flag](FeatureFlagsStore &store) { return store.setArchived(flag, true); });
    m_confirmation->present([] { return tr("Archive this flag?"); }, [] { return tr("Archive"); },
                            [] { return tr("Archived flags stop applying and are hidden unless Show Archived is on."); },
                            [archive] { startDetached(archive); });
}

// The registry keeps the store under registryKey. The first factory builds the store on the
// model's network service, and the second builds the page over a given store.
FeatureFlagsScreen::FeatureFlagsScreen(MacEnvironment &environment, const SceneStorage &scene, QWidget *parent)
    : StoreHost<FeatureFlagsStore>(
          environment.model().registry(), QString::fromLatin1(FeatureFlagsStore::registryKey),
          [model = &environment.model()] { return new FeatureFlagsStore(model->services().network()); },
          [env = &environment, scene](FeatureFlagsStore &store) { return new FeatureFlagsPage(store, *env, scene); },
          parent)
{
    setObjectName(QStringLiteral("featureFlagsScreen"));
    setWindowTitle(tr("Feature Flags"));
}

FeatureFlagsPage *FeatureFlagsScreen::page() const
{
    // This is null when the hosted content is not a FeatureFlagsPage.
    return qobject_cast<FeatureFlagsPage *>(content());
}

#include "moc_FeatureFlagsScreen.cpp"
