#pragma once

#include "API/Operations/FetchUserVirtualInvoices.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <vector>

using VirtualInvoiceNode = OrvellaAPI::FetchUserVirtualInvoicesQuery::Data::FetchUser::VirtualInvoices::Node;
using VirtualInvoiceCareer = VirtualInvoiceNode::WorkingCareer;

// One activity share of an invoice: commands, AI coding or manual coding.
struct VirtualInvoiceActivity
{
    enum class Kind { commands, aiCoding, manualCoding };

    Kind kind = Kind::commands;
    double ratio = 0;
    double workSeconds = 0;
    double personalSeconds = 0;
    double personalCompensation = 0;

    // "commands", "aiCoding", "manualCoding".
    static QString rawValue(Kind kind);
    // Exact match of a raw value; any other text gives none.
    static std::optional<Kind> kindFromRawValue(const QString &raw);

    bool operator==(const VirtualInvoiceActivity &) const = default;
};

// One virtual invoice: the node as the service sent it, with the values its views derive.
struct VirtualInvoiceListItem
{
    VirtualInvoiceNode invoice{QJsonObject()};

    qint64 id() const { return invoice.id(); }
    // Always three, in the order commands, AI coding, manual coding.
    std::array<VirtualInvoiceActivity, 3> activities() const;
    // Personal compensation over the sum of both; none unless that sum is above 0.
    std::optional<double> personalShare() const;

    friend bool operator==(const VirtualInvoiceListItem &, const VirtualInvoiceListItem &) = default;
};

// The invoices of the last months and how many the service holds in all.
struct VirtualInvoicesList
{
    std::vector<VirtualInvoiceListItem> rows;
    qint64 total = 0;

    // The first row with the id, or none.
    const VirtualInvoiceListItem *row(qint64 id) const;

    friend bool operator==(const VirtualInvoicesList &, const VirtualInvoicesList &) = default;
};

// A point in time from seconds since 1970.
QDateTime invoiceDate(double secondsSince1970);
// The invoice's period, "Mar 1 – 31, 2026": from the start to the later of start and end, in
// local time, with the abbreviated month, the day and the year.
QString invoicePeriodText(const VirtualInvoiceNode &invoice, const QLocale &locale = QLocale());
// "March 2026": the start's full month name and year.
QString invoiceMonthText(const VirtualInvoiceNode &invoice, const QLocale &locale = QLocale());
