/*
 * Builds a settings row: a text column that takes the row's spare width, with the accessory, if
 * any, at its own size on the trailing side, centred vertically.
 */
#include "FormActionRow.h"

#include "Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FormActionRow::FormActionRow(const QString &title, const std::optional<QString> &description, QWidget *accessory,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("formActionRow"));
    auto *row = Layouts::row(this, -1, QMargins(0, 4, 0, 4));
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(new QLabel(title, this));
    if (description) {
        auto *detail = new QLabel(*description, this);
        detail->setObjectName(QStringLiteral("rowDescription"));
        // Plain text so markup-like characters show as written; wrapping lets a long description
        // make the row taller rather than wider.
        detail->setTextFormat(Qt::PlainText);
        detail->setWordWrap(true);
        detail->setForegroundRole(QPalette::PlaceholderText);
        text->addWidget(detail);
    }
    // Stretch 1 gives the text all the spare width, which pushes the accessory to the end of the
    // row.
    row->addLayout(text, 1);
    if (accessory)
        row->addWidget(accessory, 0, Qt::AlignVCenter);
}

#include "moc_FormActionRow.cpp"
