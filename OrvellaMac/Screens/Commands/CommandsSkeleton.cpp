/*
 * Builds the command list's loading placeholder: a card inside 20/10 margins holding kRowCount
 * identical sample rows, each with a time, a status dot, a command in the system's fixed-width
 * font and a duration. The texts are fixed samples and never real data.
 */
#include "CommandsSkeleton.h"

#include "UI/CardSurface.h"
#include "UI/SymbolIcon.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CommandsSkeleton::CommandsSkeleton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commandsSkeleton"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 10, 20, 10);
    auto *card = new CardSurface(14, this);
    auto *rows = new QVBoxLayout(card);
    rows->setContentsMargins(16, 16, 16, 16);
    rows->setSpacing(12);
    for (int i = 0; i < kRowCount; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        row->addWidget(new QLabel(QStringLiteral("Oct 11, 14:32"), card));
        auto *dot = new QLabel(card);
        // The dot takes the placeholder text colour from this widget's palette as it is at
        // construction, at 7 pixels.
        dot->setPixmap(SymbolIcon::dot(palette().color(QPalette::PlaceholderText), 7));
        row->addWidget(dot);
        auto *command = new QLabel(QStringLiteral("git commit -m \"placeholder command\""), card);
        command->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        row->addWidget(command);
        // The stretch pushes the duration to the card's right edge.
        row->addStretch();
        row->addWidget(new QLabel(QStringLiteral("1.2s"), card));
        rows->addLayout(row);
    }
    // The trailing stretch keeps the rows packed at the top when the card is taller than they
    // need.
    rows->addStretch();
    outer->addWidget(card);
}

#include "moc_CommandsSkeleton.cpp"
