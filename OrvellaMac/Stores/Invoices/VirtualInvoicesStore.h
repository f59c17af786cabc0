#pragma once

#include "VirtualInvoiceListItem.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;
class QTemporaryDir;

// Runs the invoices query of one user: the last twelve months, in one request.
struct VirtualInvoicesLoader
{
    struct Answer
    {
        QList<VirtualInvoiceNode> nodes;
        qint64 total = 0;
    };

    GraphQLClient &client;

    // An id outside the 32-bit range fails with StoreError before anything is sent.
    QCoro::Task<Answer> fetch(qint64 userId, FetchPolicy policy, std::stop_token stop = {}) const;
};

// The signed-in user's virtual invoices, shared by the list and the detail screen. The store
// registry owns it under "virtualInvoices"; the user id is the one stored at its creation.
class VirtualInvoicesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "virtualInvoices";

    VirtualInvoicesStore(std::optional<qint64> userId, GraphQLClient &client, QObject *parent = nullptr);
    ~VirtualInvoicesStore() override;

    LoadableResource<VirtualInvoicesList> &invoices() const { return *m_invoices; }
    // The resource's fetch. Without a user id it fails with "No user information available."
    // and sends nothing.
    QCoro::Task<VirtualInvoicesList> fetchInvoices(FetchPolicy policy, std::stop_token stop = {});

    // The private folder the invoice PDFs of this account are written to: readable by the
    // owner alone, made on first use and removed with the store (at sign-out and at quit).
    // Empty when it cannot be made.
    QString temporaryFolder();

private:
    std::optional<qint64> m_userId;
    GraphQLClient &m_client;
    std::unique_ptr<LoadableResource<VirtualInvoicesList>> m_invoices;
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
};
