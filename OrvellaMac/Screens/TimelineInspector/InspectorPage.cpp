#include "InspectorPage.h"

#include "InspectorTexts.h"

#include "UI/CodeBlock.h"
#include "UI/InspectorPane.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int codeMaxHeight = 260;
}

InspectorPage::InspectorPage(const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    InspectorWidth::apply(this);
}

InspectorPane *InspectorPage::newPane(QWidget *header)
{
    if (m_pane) {
        for (CodeBlock *block : m_pane->findChildren<CodeBlock *>())
            m_wraps.insert(block->objectName(), block->wraps());
    }
    return new InspectorPane(header);
}

void InspectorPage::setPane(InspectorPane *pane)
{
    if (m_pane) {
        // Out of the tree at once, so nothing finds the old item's widgets; deleted later in
        // case the update came from inside one of them.
        m_pane->hide();
        m_pane->setParent(nullptr);
        m_pane->deleteLater();
    }
    m_pane = pane;
    m_layout->addWidget(pane);
}

CodeBlock *InspectorPage::makeCodeBlock(const QString &name, const QString &text)
{
    auto *block = new CodeBlock(InspectorTexts::codeText(text), CodeBlock::Language::plain, codeMaxHeight);
    block->setObjectName(name);
    if (const auto it = m_wraps.constFind(name); it != m_wraps.constEnd() && !*it) {
        if (auto *toggle = block->findChild<QToolButton *>(QStringLiteral("wrapToggle")))
            toggle->setChecked(false);
    }
    return block;
}

#include "moc_InspectorPage.cpp"
