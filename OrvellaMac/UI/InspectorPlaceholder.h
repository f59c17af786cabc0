#pragma once

#include "ContentUnavailableView.h"

#include <optional>

// The inspector's content while nothing, or more than one row, is selected.
class InspectorPlaceholder : public ContentUnavailableView
{
    Q_OBJECT

public:
    InspectorPlaceholder(const QString &title, const QString &systemImage, const std::optional<QString> &message,
                         QWidget *parent = nullptr);

    // "No Selection" or "Multiple Selection", with the screen's sentence.
    static InspectorPlaceholder *selection(bool moreThanOne, const std::optional<QString> &message,
                                           QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

// The redacted placeholder shown while the selected item's details load.
class InspectorSkeleton : public QWidget
{
    Q_OBJECT

public:
    explicit InspectorSkeleton(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};
