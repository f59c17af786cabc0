#pragma once

#include <QString>

// Shows an invoice PDF selected in the desktop's file manager, over D-Bus
// (org.freedesktop.FileManager1.ShowItems), without waiting for the answer. Without a file
// manager that answers, nothing is shown and the failure is logged.
namespace InvoiceFileReveal {

QString actionTitle();
void reveal(const QString &path);

} // namespace InvoiceFileReveal
