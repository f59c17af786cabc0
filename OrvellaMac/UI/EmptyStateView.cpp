#include "EmptyStateView.h"

#include "Core/Overloaded.h"

#include <QCoreApplication>
#include <QPushButton>

EmptyStateView::EmptyStateView(const EmptyStatePreset &preset, QWidget *parent)
    : ContentUnavailableView(titleFor(preset), symbolFor(preset), descriptionFor(preset), parent)
{
    setObjectName(QStringLiteral("emptyStateView"));
    addActions(preset);
}

QString EmptyStateView::titleFor(const EmptyStatePreset &preset)
{
    return std::visit(Overloaded{
                          [](const EmptyStatePreset::SetupNeeded &p) { return p.title; },
                          [](const EmptyStatePreset::Filtered &) { return tr("No Results"); },
                          [](const EmptyStatePreset::Custom &p) { return p.title; },
                          [](const EmptyStatePreset::SignedOut &) { return tr("Signed Out"); },
                      },
                      preset.value);
}

QString EmptyStateView::symbolFor(const EmptyStatePreset &preset)
{
    return std::visit(Overloaded{
                          [](const EmptyStatePreset::SetupNeeded &) { return QStringLiteral("tray"); },
                          [](const EmptyStatePreset::Filtered &) { return QStringLiteral("magnifyingglass"); },
                          [](const EmptyStatePreset::Custom &p) { return p.systemImage; },
                          [](const EmptyStatePreset::SignedOut &) {
                              return QStringLiteral("person.crop.circle.badge.questionmark");
                          },
                      },
                      preset.value);
}

std::optional<QString> EmptyStateView::descriptionFor(const EmptyStatePreset &preset)
{
    return std::visit(Overloaded{
                          [](const EmptyStatePreset::SetupNeeded &p) -> std::optional<QString> { return p.message; },
                          [](const EmptyStatePreset::Filtered &) -> std::optional<QString> {
                              return tr("Nothing matches the current search and filters.");
                          },
                          [](const EmptyStatePreset::Custom &p) { return p.message; },
                          [](const EmptyStatePreset::SignedOut &) -> std::optional<QString> {
                              return tr("Sign in from the Orvella window to see your data here.");
                          },
                      },
                      preset.value);
}

void EmptyStateView::addActions(const EmptyStatePreset &preset)
{
    if (std::holds_alternative<EmptyStatePreset::SetupNeeded>(preset.value)) {
        auto *setUp = new QPushButton(tr("Set Up This Computer…"), this);
        setUp->setObjectName(QStringLiteral("setUpThisMacButton"));
        connect(setUp, &QPushButton::clicked, this, &EmptyStateView::setUpThisMacRequested);
        addAction(setUp);
        auto *docs = new QPushButton(tr("Open Docs"), this);
        docs->setObjectName(QStringLiteral("openDocsButton"));
        docs->setFlat(true);
        connect(docs, &QPushButton::clicked, this, &EmptyStateView::openDocsRequested);
        addAction(docs);
    } else if (const auto *filtered = std::get_if<EmptyStatePreset::Filtered>(&preset.value)) {
        auto *reset = new QPushButton(tr("Reset Filters"), this);
        reset->setObjectName(QStringLiteral("resetFiltersButton"));
        connect(reset, &QPushButton::clicked, this, [action = filtered->reset] {
            if (action)
                action();
        });
        addAction(reset);
    }
}

#include "moc_EmptyStateView.cpp"
