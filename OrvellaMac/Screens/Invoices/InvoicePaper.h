#pragma once

#include "Stores/Invoices/VirtualInvoiceListItem.h"

#include <QWidget>

class QGridLayout;

// A titled block of the invoice paper: the heading above its content.
class InvoiceSection : public QWidget
{
    Q_OBJECT

public:
    InvoiceSection(const QString &title, QWidget *content, QWidget *parent = nullptr);
};

// The printable-looking page of one invoice on screen: header, compensation, ratio bar,
// breakdown, careers, personal value and the footnote, on a card. Shows only; the screen
// that holds it decides its width.
class InvoicePaper : public QWidget
{
    Q_OBJECT

public:
    explicit InvoicePaper(const VirtualInvoiceListItem &row, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *header(const VirtualInvoiceListItem &row);
    QWidget *compensation(const VirtualInvoiceNode &invoice);
    QWidget *breakdown(const VirtualInvoiceListItem &row);
    QWidget *careers(const QList<VirtualInvoiceCareer> &careers);
    QWidget *personalValue(const VirtualInvoiceListItem &row);
};
