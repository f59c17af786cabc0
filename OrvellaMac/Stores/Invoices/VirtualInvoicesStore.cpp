/*
 * Loads the signed-in user's virtual invoices and keeps them in a LoadableResource. The resource's
 * fetch goes through fetchInvoices, which builds a loader over the GraphQL client and turns the
 * answer's nodes into list rows. The store also owns a temporary folder for invoice PDFs. The
 * folder is made lazily and removed when the store is destroyed or the application is about to
 * quit.
 */
#include "VirtualInvoicesStore.h"

#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

QCoro::Task<VirtualInvoicesLoader::Answer> VirtualInvoicesLoader::fetch(qint64 userId, FetchPolicy policy,
                                                                        std::stop_token stop) const
{
    OrvellaAPI::FetchUserVirtualInvoicesQuery query;
    query.id = int32OrThrow(userId);
    query.pagination = OrvellaAPI::VirtualInvoicePagination{0, 12};
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), std::move(stop));
    const auto invoices = data.fetchUser().virtualInvoices();
    // The answer carries the page of nodes and the service's total count, which can be larger than
    // the page.
    co_return Answer{invoices.nodes(), invoices.total()};
}

VirtualInvoicesStore::VirtualInvoicesStore(std::optional<qint64> userId, GraphQLClient &client, QObject *parent)
    : QObject(parent), m_userId(userId), m_client(client)
{
    // The resource holds this fetch; the guard turns a call made after the store is gone into a
    // cancellation, so no dead object is used.
    QPointer<VirtualInvoicesStore> self(this);
    auto fetch = [self](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<VirtualInvoicesList>> {
        if (!self)
            throw CancellationError();
        co_return co_await self->fetchInvoices(policy, std::move(stop));
    };
    // A list with no rows counts as empty for the resource, even when total is above zero.
    m_invoices = std::make_unique<LoadableResource<VirtualInvoicesList>>(
        QStringLiteral("VirtualInvoicesList"), [](const VirtualInvoicesList &list) { return list.rows.empty(); },
        std::move(fetch));
}

VirtualInvoicesStore::~VirtualInvoicesStore() = default;

QCoro::Task<VirtualInvoicesList> VirtualInvoicesStore::fetchInvoices(FetchPolicy policy, std::stop_token stop)
{
    if (!m_userId)
        throw StoreError(QCoreApplication::translate("VirtualInvoicesStore", "No user information available."));
    // The loader holds only a reference to the client, so making one per fetch costs nothing.
    const VirtualInvoicesLoader loader{m_client};
    VirtualInvoicesLoader::Answer answer = co_await loader.fetch(*m_userId, policy, std::move(stop));
    VirtualInvoicesList list;
    list.total = answer.total;
    list.rows.reserve(answer.nodes.size());
    // Nodes are moved out of the answer, which is not used afterwards.
    for (VirtualInvoiceNode &node : answer.nodes)
        list.rows.push_back(VirtualInvoiceListItem{std::move(node)});
    co_return list;
}

QString VirtualInvoicesStore::temporaryFolder()
{
    // Made on first call only; later calls return the same folder.
    if (!m_temporaryFolder) {
        // QTemporaryDir makes its folder with owner-only permissions.
        m_temporaryFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvella-invoices-XXXXXX"));
        // The store may outlive the event loop at quit; the folder goes when the loop ends.
        if (QCoreApplication *application = QCoreApplication::instance())
            connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_temporaryFolder.reset(); });
    }
    // When making the folder failed, callers get an empty string and must not write there.
    return m_temporaryFolder->isValid() ? m_temporaryFolder->path() : QString();
}

#include "moc_VirtualInvoicesStore.cpp"
