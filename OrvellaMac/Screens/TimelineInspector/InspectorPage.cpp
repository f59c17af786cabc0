#include "InspectorPage.h"

#include "SelectableTextBlock.h"
#include "TimelineDetailGrid.h"

#include "Stores/Timeline/TimelineEvent.h"
#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int codeMaxHeight = 260;

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

InspectorPage::InspectorPage(const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    InspectorWidth::apply(this);
}

void InspectorPage::makePane(QWidget *header)
{
    m_pane = new InspectorPane(header);
    m_layout->addWidget(m_pane);
}

void InspectorPage::addSection(QWidget *section)
{
    section->hide();
    m_pane->addSection(section);
}

SelectableTextBlock *InspectorPage::addTextSection(const QString &title, InspectorTexts::Tone tint)
{
    auto *block = new SelectableTextBlock(QString(), tint);
    addSection(new InspectorSection(title, block));
    return block;
}

CodeBlock *InspectorPage::addCodeSection(const QString &title, const QString &name)
{
    auto *block = new CodeBlock(QString(), CodeBlock::Language::plain, codeMaxHeight);
    block->setObjectName(name);
    addSection(new InspectorSection(title, block));
    return block;
}

TimelineDetailGrid *InspectorPage::addGridSection(const QString &title, const QString &sectionName)
{
    auto *grid = new TimelineDetailGrid;
    auto *section = new InspectorSection(title, grid);
    if (!sectionName.isEmpty())
        section->setObjectName(sectionName);
    addSection(section);
    return grid;
}

InspectorPage::AttributeSections InspectorPage::addAttributeSections()
{
    TimelineDetailGrid *declared = addGridSection(QObject::tr("Attributes"), QStringLiteral("attributesSection"));
    TimelineDetailGrid *more = addGridSection(QObject::tr("More Details"), QStringLiteral("moreDetailsSection"));
    return {declared, more};
}

void InspectorPage::showAttributes(const AttributeSections &sections, const TimelineEvent *event)
{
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

void InspectorPage::showText(SelectableTextBlock *block, const std::optional<QString> &text)
{
    if (hasText(text))
        block->setText(*text);
    setSectionShown(block, hasText(text));
}

void InspectorPage::showCode(CodeBlock *block, const std::optional<QString> &text)
{
    if (hasText(text))
        block->setCode(InspectorTexts::codeText(*text));
    setSectionShown(block, hasText(text));
}

template<typename Row>
void InspectorPage::showRows(TimelineDetailGrid *grid, const std::vector<Row> &rows)
{
    if (!rows.empty())
        grid->setRows(rows);
    setSectionShown(grid, !rows.empty());
}

template void InspectorPage::showRows(TimelineDetailGrid *, const std::vector<TimelineDetailRow> &);
template void InspectorPage::showRows(TimelineDetailGrid *, const std::vector<InspectorTexts::Property> &);

#include "moc_InspectorPage.cpp"
