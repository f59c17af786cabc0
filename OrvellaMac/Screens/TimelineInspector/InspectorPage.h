#pragma once

#include "InspectorHeaderView.h"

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

// The common frame of the turn, event and tool-call inspectors. A page makes its pane and
// header with its first item and each section when the first item that shows it arrives, at
// its place among the sections; then it gives them each next item's values: sections an item
// lacks are hidden, and code blocks keep their wrap choice.
class InspectorPage : public QWidget
{
    Q_OBJECT

protected:
    InspectorPage(const QLocale &locale, QWidget *parent);

    // A section before it is made: its place on the page, its title and what it will hold.
    struct TextSection
    {
        int place;
        QString title;
        InspectorTexts::Tone tint;
        SelectableTextBlock *block = nullptr;
    };
    struct CodeSection
    {
        int place;
        QString title;
        QString name; // of the code block, for tests and tools
        CodeBlock *block = nullptr;
    };
    struct GridSection
    {
        int place;
        QString title;
        QString name; // of the section, where it has one
        TimelineDetailGrid *grid = nullptr;
    };
    // The "Attributes" (declared by the event's kind, in its order) and "More Details" (every
    // other attribute, by name) sections of an event or a tool call's result.
    struct AttributeSections
    {
        GridSection declared;
        GridSection more;
    };

    // Each gives the next place on the page: a page declares its sections in the order shown.
    int nextPlace() { return m_places++; }
    TextSection textSection(const QString &title, InspectorTexts::Tone tint);
    CodeSection codeSection(const QString &title, const QString &name);
    GridSection gridSection(const QString &title, const QString &name = QString());
    AttributeSections attributeSections();

    // The header with the item's fields: with the first item it makes the header and the page's
    // pane, where sections are placed as they are made; later items update it.
    void showHeader(const InspectorHeaderView::Fields &fields);
    // Puts a section just made after the made ones with earlier places.
    void placeSection(int place, QWidget *section);

    // Each shows its section with the item's text or rows, making it if it was never shown, or
    // hides it when there are none.
    void showText(TextSection &section, const std::optional<QString> &text);
    void showCode(CodeSection &section, const std::optional<QString> &text);
    template<typename Row>
    void showRows(GridSection &section, const std::vector<Row> &rows);
    // Each section only when it has rows; none without an event.
    void showAttributes(AttributeSections &sections, const TimelineEvent *event);
    // A new item is shown from the top of the body.
    void scrollToTop();

    const QLocale &locale() const { return m_locale; }

private:
    static void setSectionShown(QWidget *content, bool shown);

    QLocale m_locale;
    QVBoxLayout *m_layout;
    InspectorHeaderView *m_header = nullptr;
    InspectorPane *m_pane = nullptr;
    int m_places = 0;
    std::vector<int> m_placed; // the places of the sections made, ascending
};
