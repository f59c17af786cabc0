#pragma once

#include "Stores/AiHistory/AiQueryFormatting.h"
#include "UI/CodeBlock.h"
#include "UI/ContentUnavailableView.h"

#include <QWidget>

#include <optional>

class CapsuleBadge;
class KeyValueGrid;

// The views the AI query pages share: the prompt or answer box, the context rows, the
// history's empty state and the credits text.

// A titled box with a prompt or an answer: the text in a code box, or the empty message.
class AiQueryConversationSection : public QWidget
{
    Q_OBJECT

public:
    AiQueryConversationSection(const QString &title, const QString &content, const QString &emptyMessage,
                               CodeBlock::Language language, std::optional<int> maxHeight, QWidget *parent = nullptr);
};

// The indigo capsule with what a query cost, `creditsText` the caller's "%1 credits" (each page
// keeps its own translation); none for a query that cost nothing.
CapsuleBadge *aiQueryCreditsBadge(double credits, const QString &creditsText);

// One context row: its label, what it shows and what its "Copy" copies.
struct AiQueryContextRow
{
    QString label;
    QString value;
    QString copyText;
    QString toolTip;        // empty: none
    bool monospaced = false;
    bool isModel = false;   // drawn as the model's label

    friend bool operator==(const AiQueryContextRow &, const AiQueryContextRow &) = default;
};

// The rows of a query's context, in their order, those without a value left out.
std::vector<AiQueryContextRow> aiQueryContextRows(const AiQueryHistoryItem &item);

// The context rows of a query as a labelled grid.
class AiQueryContextGrid : public QWidget
{
    Q_OBJECT

public:
    explicit AiQueryContextGrid(const AiQueryHistoryItem &item, QWidget *parent = nullptr);
};

// The history's empty state: how to make a first query, "Open Preferences…" and "Copy Command".
class AiQueryHistoryEmptyView : public ContentUnavailableView
{
    Q_OBJECT

public:
    static constexpr auto command = "orvella q \"\"";

    explicit AiQueryHistoryEmptyView(QWidget *parent = nullptr);

Q_SIGNALS:
    // "Open Preferences…": Settings on its Preferences pane.
    void openPreferencesRequested();
};
