/*
 * Builds one row of two icon-only tool buttons, plus and then minus, split by a short vertical
 * line, with any trailing control pushed to the far end. Clicks are forwarded unchanged as
 * addRequested and removeRequested. The minus button starts disabled, and only setCanRemove
 * changes that.
 */
#include "SettingsTableActionBar.h"

#include "UI/CopyButton.h"
#include "UI/Layouts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Makes an auto-raised, icon-only button whose icon is drawn against the parent's palette, so
// `parent` must not be null; the title is the accessible name and, HTML-escaped, the tooltip,
// because a tooltip may be read as rich text.
QToolButton *iconButton(const QString &title, const QString &symbol, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(symbolIcon(symbol, parent->palette()));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(title);
    button->setToolTip(title.toHtmlEscaped());
    return button;
}

} // namespace

SettingsTableActionBar::SettingsTableActionBar(const QString &addTitle, const QString &removeTitle,
                                               QWidget *trailing, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = Layouts::row(this, 2);
    m_add = iconButton(addTitle, QStringLiteral("plus"), this);
    m_add->setObjectName(QStringLiteral("addButton"));
    layout->addWidget(m_add);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(14);
    layout->addWidget(divider);
    m_remove = iconButton(removeTitle, QStringLiteral("minus"), this);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    // Stays disabled until the form reports through setCanRemove that something can be removed.
    m_remove->setEnabled(false);
    layout->addWidget(m_remove);
    // The stretch keeps both buttons at the start and puts a trailing control at the far end.
    layout->addStretch(1);
    if (trailing)
        layout->addWidget(trailing);
    connect(m_add, &QToolButton::clicked, this, &SettingsTableActionBar::addRequested);
    connect(m_remove, &QToolButton::clicked, this, &SettingsTableActionBar::removeRequested);
}

void SettingsTableActionBar::setCanRemove(bool canRemove)
{
    m_remove->setEnabled(canRemove);
}

#include "moc_SettingsTableActionBar.cpp"
