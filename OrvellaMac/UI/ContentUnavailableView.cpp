/*
 * Lays out a column with stretches above and below, so the symbol, title, optional description and
 * actions stay vertically centred. The symbol is a pixmap rendered from the system image name in
 * the palette's placeholder colour, and it is rendered again on palette changes. The description
 * label exists only when one was given at construction, and the accessors check for it. Actions go
 * into a hidden row between two stretches, and the row shows on the first addAction.
 */
#include "ContentUnavailableView.h"

#include "Labels.h"
#include "Layouts.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ContentUnavailableView::ContentUnavailableView(const QString &title, const QString &systemImage,
                                               const std::optional<QString> &description, QWidget *parent)
    : QWidget(parent)
    , m_systemImage(systemImage)
{
    auto *layout = Layouts::column(this, 10, QMargins(24, 24, 24, 24));
    layout->addStretch(1);

    m_symbol = new QLabel(this);
    m_symbol->setObjectName(QStringLiteral("symbol"));
    m_symbol->setAlignment(Qt::AlignCenter);
    paintSymbol();
    layout->addWidget(m_symbol);

    m_title = Labels::centered(Labels::plain(title, this, QStringLiteral("title")));
    m_title->setFont(titleFont(m_title->font()));
    layout->addWidget(m_title);

    if (description) {
        m_description = Labels::secondary(Labels::selectable(
            Labels::wrapping(Labels::centered(Labels::plain(*description, this, QStringLiteral("description"))))));
        layout->addWidget(m_description);
    }

    m_actions = new QWidget(this);
    m_actions->setObjectName(QStringLiteral("actions"));
    m_actionsLayout = Layouts::row(m_actions, -1, QMargins(0, 6, 0, 0));
    // These are two stretches with nothing between them yet. addAction inserts each control before
    // the last one, so controls stay centred and keep the order they were added in.
    m_actionsLayout->addStretch(1);
    m_actionsLayout->addStretch(1);
    m_actions->hide();
    layout->addWidget(m_actions);
    layout->addStretch(1);
}

void ContentUnavailableView::paintSymbol()
{
    // Rendered at size 44 in the placeholder colour of the current palette, which is why a palette
    // change repaints it.
    m_symbol->setPixmap(SymbolIcon::pixmap(m_systemImage, 44, palette().color(QPalette::PlaceholderText)));
}

void ContentUnavailableView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The symbol is drawn in the appearance's colour: drawn again after a switch of appearance.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        paintSymbol();
}

// For example, a 13-point base becomes an 18.2-point bold title.
QFont ContentUnavailableView::titleFont(QFont base)
{
    base.setPointSizeF(base.pointSizeF() * 1.4);
    base.setBold(true);
    return base;
}

QString ContentUnavailableView::title() const
{
    return m_title->text();
}

void ContentUnavailableView::setTitle(const QString &title)
{
    m_title->setText(title);
}

void ContentUnavailableView::setDescriptionText(const QString &description)
{
    // A view built without a description has no label, so the text is dropped.
    if (m_description)
        m_description->setText(description);
}

std::optional<QString> ContentUnavailableView::description() const
{
    if (!m_description)
        return std::nullopt;
    return m_description->text();
}

void ContentUnavailableView::addAction(QWidget *control)
{
    // Because count() - 1 is the index of the trailing stretch, each control goes just before it.
    m_actionsLayout->insertWidget(m_actionsLayout->count() - 1, control);
    m_actions->show();
}

#include "moc_ContentUnavailableView.cpp"
