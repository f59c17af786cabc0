#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class CodeBlock;
class InspectorPane;
class QVBoxLayout;
class SelectableTextBlock;
class TimelineDetailGrid;
struct TimelineEvent;

namespace InspectorTexts {
enum class Tone;
}

// The common frame of the turn, event and tool-call inspectors. A page makes its pane, header
// and every section once, with its first item, and then gives them each next item's values:
// sections an item lacks are hidden, and code blocks keep their wrap choice.
class InspectorPage : public QWidget
{
    Q_OBJECT

public:
    InspectorPane *pane() const { return m_pane; }

protected:
    InspectorPage(const QLocale &locale, QWidget *parent);

    // The page's pane with its header; its sections are added in order, each hidden until shown.
    void makePane(QWidget *header);
    void addSection(QWidget *section);
    SelectableTextBlock *addTextSection(const QString &title, InspectorTexts::Tone tint);
    // A code block of the item's input or output, named for tests and tools.
    CodeBlock *addCodeSection(const QString &title, const QString &name);
    TimelineDetailGrid *addGridSection(const QString &title, const QString &sectionName = QString());
    // The "Attributes" (declared by the event's kind, in its order) and "More Details" (every
    // other attribute, by name) sections of an event or a tool call's result.
    struct AttributeSections
    {
        TimelineDetailGrid *declared;
        TimelineDetailGrid *more;
    };
    AttributeSections addAttributeSections();
    // Each section only when it has rows; none without an event.
    void showAttributes(const AttributeSections &sections, const TimelineEvent *event);
    // A new item is shown from the top of the body.
    void scrollToTop();

    // Each shows its section with the item's text or rows, or hides it when there are none.
    static void showText(SelectableTextBlock *block, const std::optional<QString> &text);
    static void showCode(CodeBlock *block, const std::optional<QString> &text);
    template<typename Row>
    static void showRows(TimelineDetailGrid *grid, const std::vector<Row> &rows);

    const QLocale &locale() const { return m_locale; }

private:
    static void setSectionShown(QWidget *content, bool shown);

    QLocale m_locale;
    QVBoxLayout *m_layout;
    InspectorPane *m_pane = nullptr;
};
