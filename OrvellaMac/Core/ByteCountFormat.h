#pragma once

#include <QLocale>
#include <QString>

// A byte count in the file-size style: decimal units (1 KB is 1,000 bytes), every unit
// allowed, zero as "0 KB" like any other count, and no exact byte count appended. Kilobytes show no
// fraction, megabytes one digit and larger units two, without trailing zeros ("48.2 MB",
// "2 KB", "1 byte", "999 bytes"). Pure; any thread.
QString formatFileByteCount(qint64 bytes, const QLocale &locale = QLocale());
