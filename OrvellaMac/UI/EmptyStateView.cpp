/*
 * Turns an EmptyStatePreset into a ContentUnavailableView. Static visitors pick the title, symbol
 * and optional description for each variant, and addActions adds buttons for the set-up and
 * filtered variants only. The preset is kept in m_preset so that retranslateUi can recompute the
 * texts whenever a LanguageChange arrives. The buttons are created before retranslateUi gives them
 * their labels.
 */
#include "EmptyStateView.h"

#include "Core/Overloaded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

// The base is built from the same visitors that retranslateUi calls again later, so a caller's
// title and message pass through unchanged while the built-in texts follow the language.
EmptyStateView::EmptyStateView(const EmptyStatePreset &preset, QWidget *parent)
    : ContentUnavailableView(titleFor(preset), symbolFor(preset), descriptionFor(preset), parent)
    , m_preset(preset)
{
    setObjectName(QStringLiteral("emptyStateView"));
    // The buttons must exist before retranslateUi runs, because it labels only the ones that are
    // non-null.
    addActions(preset);
    retranslateUi();
}

void EmptyStateView::changeEvent(QEvent *event)
{
    // The base class handles the event first; the texts are replaced afterwards.
    ContentUnavailableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void EmptyStateView::retranslateUi()
{
    setTitle(titleFor(m_preset));
    // When the preset gives no description (a Custom without a message), the current description
    // is left in place rather than cleared.
    if (const std::optional<QString> description = descriptionFor(m_preset))
        setDescriptionText(*description);
    // Only the buttons created for this preset are non-null; the others stay null and are skipped.
    if (m_setUpButton)
        m_setUpButton->setText(tr("Set Up This Computer…"));
    if (m_docsButton)
        m_docsButton->setText(tr("Open Docs"));
    if (m_resetButton)
        m_resetButton->setText(tr("Reset Filters"));
}

QString EmptyStateView::titleFor(const EmptyStatePreset &preset)
{
    // Each visitor needs a case for every variant, and all cases must return the same type for
    // std::visit to compile.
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
    // The explicit std::optional<QString> return types make the tr() and SetupNeeded cases match
    // the Custom case, which already returns an optional.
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
    // Custom and SignedOut presets get no buttons.
    if (std::holds_alternative<EmptyStatePreset::SetupNeeded>(preset.value)) {
        m_setUpButton = new QPushButton(this);
        m_setUpButton->setObjectName(QStringLiteral("setUpThisMacButton"));
        connect(m_setUpButton, &QPushButton::clicked, this, &EmptyStateView::setUpThisMacRequested);
        addAction(m_setUpButton);
        m_docsButton = new QPushButton(this);
        m_docsButton->setObjectName(QStringLiteral("openDocsButton"));
        m_docsButton->setFlat(true);
        connect(m_docsButton, &QPushButton::clicked, this, &EmptyStateView::openDocsRequested);
        addAction(m_docsButton);
    } else if (const auto *filtered = std::get_if<EmptyStatePreset::Filtered>(&preset.value)) {
        m_resetButton = new QPushButton(this);
        m_resetButton->setObjectName(QStringLiteral("resetFiltersButton"));
        // The reset function is captured by value, so the click keeps it after the preset argument
        // is gone. An empty function makes the click do nothing.
        connect(m_resetButton, &QPushButton::clicked, this, [action = filtered->reset] {
            if (action)
                action();
        });
        addAction(m_resetButton);
    }
}

#include "moc_EmptyStateView.cpp"
