#include "KeyValueGrid.h"

#include "Labels.h"
#include "WrappingText.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace {

constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

void makeWrappingValue(QLabel *text)
{
    text->setWordWrap(true);
    // Its width comes from the column, never from the text: a long value wraps instead of
    // widening the grid past its pane, where it would be cut off.
    QSizePolicy policy = text->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    policy.setHeightForWidth(true);
    text->setSizePolicy(policy);
    if (qobject_cast<WrappingText *>(text))
        return; // It selects its own text.
    // The grid gives it the height of its wrapped lines, so its text starts at the top whether
    // it is centred or not; aligned there, it can wait to be pointed at to become selectable.
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labels::interactive(text, kSelectable);
}

} // namespace

KeyValueGrid::KeyValueGrid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("keyValueGrid"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(8);
    m_grid->setColumnMinimumWidth(0, 70);
    m_grid->setColumnStretch(1, 1);
}

QLabel *KeyValueGrid::addRow(const QString &label, QWidget *value, const std::optional<QString> &copyText)
{
    return addRowAt(m_grid->rowCount(), label, value, copyText);
}

QLabel *KeyValueGrid::addRowAt(int row, const QString &label, QWidget *value, const std::optional<QString> &copyText)
{
    auto *caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("propertyLabel"));
    caption->setForegroundRole(QPalette::PlaceholderText);
    m_grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
    value->setParent(this);
    // The texts inside a composed value wrap too: one that keeps to a single line would hold the
    // grid wider than its pane, and every value in it would be cut at the pane's edge.
    for (QLabel *text : value->findChildren<QLabel *>()) {
        text->setWordWrap(true);
        Labels::interactive(text, kSelectable);
    }
    if (auto *text = qobject_cast<QLabel *>(value))
        makeWrappingValue(text);
    // A text value takes the whole value column, so that it wraps at the column's edge and its
    // row grows to the height of the wrapped lines; anything else (a badge) keeps its own width.
    const bool fills = qobject_cast<QLabel *>(value) || value->hasHeightForWidth();
    m_grid->addWidget(value, row, 1, fills ? Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    if (!copyText) {
        value->setContextMenuPolicy(Qt::NoContextMenu);
        return caption;
    }
    value->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu copies the text the value holds when it opens: a row updated in place copies
    // its new value.
    connect(value, &QWidget::customContextMenuRequested, value, [value](const QPoint &position) {
        auto *menu = new QMenu(value);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *copy = menu->addAction(SharedVocabulary::copy());
        const QString copied = value->property("copyText").toString();
        connect(copy, &QAction::triggered, value, [copied] { QGuiApplication::clipboard()->setText(copied); });
        menu->popup(value->mapToGlobal(position));
    });
    setCopyText(value, *copyText);
    return caption;
}

void KeyValueGrid::setCopyText(QWidget *value, const QString &copyText)
{
    value->setProperty("copyText", copyText);
}

void KeyValueGrid::addTextRow(const QString &label, const QString &value, const std::optional<QString> &copyText)
{
    addRow(label, new WrappingText(value), copyText);
}

#include "moc_KeyValueGrid.cpp"
