/*
 * Provides the shared machinery of the inspector pages. Sections get ascending places when a page
 * declares them. showHeader must run first, because it creates the pane that sections are inserted
 * into. Each show helper makes its section only when content first arrives and inserts it by
 * place. Later items update the section or hide its wrapper.
 */
#include "InspectorPage.h"

#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/TimelineEvent.h"
#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"
#include "UI/Layouts.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Code blocks grow no taller than this and scroll past it.
constexpr int codeMaxHeight = 260;

} // namespace

InspectorPage::InspectorPage(const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale), m_layout(Layouts::column(this))
{
    InspectorWidth::apply(this);
}

InspectorPage::TextSection InspectorPage::textSection(const QString &title, InspectorTexts::Tone tint)
{
    return {nextPlace(), title, tint};
}

InspectorPage::CodeSection InspectorPage::codeSection(const QString &title, const QString &name)
{
    return {nextPlace(), title, name};
}

InspectorPage::GridSection InspectorPage::gridSection(const QString &title, const QString &name)
{
    return {nextPlace(), title, name};
}

InspectorPage::AttributeSections InspectorPage::attributeSections()
{
    GridSection declared = gridSection(QObject::tr("Attributes"), QStringLiteral("attributesSection"));
    GridSection more = gridSection(QObject::tr("More Details"), QStringLiteral("moreDetailsSection"));
    return {std::move(declared), std::move(more)};
}

void InspectorPage::showHeader(const InspectorHeaderView::Fields &fields)
{
    if (m_header) {
        m_header->setFields(fields);
        return;
    }
    m_header = new InspectorHeaderView(fields, m_locale);
    m_pane = new InspectorPane(m_header);
    m_layout->addWidget(m_pane);
}

void InspectorPage::placeSection(int place, QWidget *section)
{
    // The insertion index counts the made sections with earlier places. Example: with placed {0,
    // 3, 5}, place 4 inserts at index 2 and placed becomes {0, 3, 4, 5}.
    const auto at = std::lower_bound(m_placed.begin(), m_placed.end(), place);
    // m_pane is used without a check, so showHeader must have run before any section is placed.
    m_pane->insertSection(int(at - m_placed.begin()), section);
    m_placed.insert(at, place);
}

void InspectorPage::showAttributes(AttributeSections &sections, const TimelineEvent *event)
{
    // With no event, both sections get empty rows, which hides any that were made.
    showRows(sections.declared, event ? attributeDetailRows(*event, m_locale) : std::vector<TimelineDetailRow>());
    showRows(sections.more, event ? InspectorTexts::moreDetailRows(*event, m_locale) : std::vector<TimelineDetailRow>());
}

void InspectorPage::scrollToTop()
{
    m_pane->body()->verticalScrollBar()->setValue(0);
}

void InspectorPage::setSectionShown(QWidget *content, bool shown)
{
    // The content sits in its section; the section takes no room while hidden.
    content->parentWidget()->setVisible(shown);
}

void InspectorPage::showText(TextSection &section, const std::optional<QString> &text)
{
    const bool shown = InspectorTexts::hasText(text);
    // If there is no text and no section yet, nothing is made.
    if (!section.block && !shown)
        return;
    if (!section.block) {
        section.block = new SelectableTextBlock(*text, section.tint);
        placeSection(section.place, new InspectorSection(section.title, section.block));
    } else if (shown) {
        section.block->setText(*text);
    }
    setSectionShown(section.block, shown);
}

void InspectorPage::showCode(CodeSection &section, const std::optional<QString> &text)
{
    const bool shown = InspectorTexts::hasText(text);
    if (!section.block && !shown)
        return;
    if (!section.block) {
        // The text goes through codeText before display, both here and on later updates.
        section.block = new CodeBlock(InspectorTexts::codeText(*text), CodeBlock::Language::plain, codeMaxHeight);
        section.block->setObjectName(section.name);
        placeSection(section.place, new InspectorSection(section.title, section.block));
    } else if (shown) {
        section.block->setCode(InspectorTexts::codeText(*text));
    }
    setSectionShown(section.block, shown);
}

template<typename Row>
void InspectorPage::showRows(GridSection &section, const std::vector<Row> &rows)
{
    const bool shown = !rows.empty();
    if (!section.grid && !shown)
        return;
    if (!section.grid) {
        section.grid = new TimelineDetailGrid;
        auto *made = new InspectorSection(section.title, section.grid);
        // A grid section is named only when its declaration gave a name.
        if (!section.name.isEmpty())
            made->setObjectName(section.name);
        placeSection(section.place, made);
    }
    // Hidden grids keep their old rows until an item with rows arrives.
    if (shown)
        section.grid->setRows(rows);
    setSectionShown(section.grid, shown);
}

// The template is defined in this file, so each row type the pages use must be instantiated here.
template void InspectorPage::showRows(GridSection &, const std::vector<TimelineDetailRow> &);
template void InspectorPage::showRows(GridSection &, const std::vector<InspectorTexts::Property> &);

#include "moc_InspectorPage.cpp"
