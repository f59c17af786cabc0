#pragma once

#include "ContentUnavailableView.h"

#include <functional>
#include <optional>
#include <variant>

class QPushButton;

// One of the four empty states a screen can show.
struct EmptyStatePreset
{
    // The Mac is not set up yet: "Set Up This Computer…" and "Open Docs".
    struct SetupNeeded { QString title; QString message; };
    // The search and filters match nothing: "Reset Filters" calls reset.
    struct Filtered { std::function<void()> reset; };
    struct Custom { QString title; QString systemImage; std::optional<QString> message; };
    struct SignedOut {};

    std::variant<SetupNeeded, Filtered, Custom, SignedOut> value;

    static EmptyStatePreset setupNeeded(QString title, QString message) { return {SetupNeeded{std::move(title), std::move(message)}}; }
    static EmptyStatePreset filtered(std::function<void()> reset) { return {Filtered{std::move(reset)}}; }
    static EmptyStatePreset custom(QString title, QString systemImage, std::optional<QString> message = std::nullopt)
    {
        return {Custom{std::move(title), std::move(systemImage), std::move(message)}};
    }
    static EmptyStatePreset signedOut() { return {SignedOut{}}; }
};

// The empty state of a screen, filled from its preset. Navigation is the application's: the
// set-up and docs actions are announced as signals, which the main window connects to the
// Settings window's This Computer pane and to the browser.
class EmptyStateView : public ContentUnavailableView
{
    Q_OBJECT

public:
    explicit EmptyStateView(const EmptyStatePreset &preset, QWidget *parent = nullptr);

Q_SIGNALS:
    void setUpThisMacRequested();
    void openDocsRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    static QString titleFor(const EmptyStatePreset &preset);
    static QString symbolFor(const EmptyStatePreset &preset);
    static std::optional<QString> descriptionFor(const EmptyStatePreset &preset);
    void addActions(const EmptyStatePreset &preset);
    // The built-in presets' texts and the action buttons; a caller's title and message stay.
    void retranslateUi();

    EmptyStatePreset m_preset;
    QPushButton *m_setUpButton = nullptr;
    QPushButton *m_docsButton = nullptr;
    QPushButton *m_resetButton = nullptr;
};
