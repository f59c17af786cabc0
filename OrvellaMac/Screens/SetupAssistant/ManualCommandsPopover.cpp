/*
 * Builds the terminal set-up popup from SetupPresentation::manualCommands for the given web base.
 * Each command gets a row with its title, the selectable monospaced command and a copy button,
 * followed by an Open Terminal button. Nothing is reported back to the caller: the popup only
 * copies text and opens the terminal app.
 */
#include "ManualCommandsPopover.h"

#include "Stores/LocalSetup/SetupPresentation.h"
#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SharedVocabulary.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// As a Qt::Popup window the frame closes when the user clicks outside it, and its width is fixed
// at 440.
ManualCommandsPopover::ManualCommandsPopover(const QUrl &webBase, QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("manualCommandsPopover"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(440);
    auto *layout = Layouts::column(this, 12, QMargins(20, 20, 20, 20));
    auto *title = new QLabel(tr("Set Up in Terminal"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    layout->addWidget(title);
    auto *hint = new QLabel(tr("Run these commands in order. Orvella checks again when you come back."), this);
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(hint);
    for (const auto &command : SetupPresentation::manualCommands(webBase)) {
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("manualCommand"));
        auto *rowLayout = new QGridLayout(row);
        rowLayout->setContentsMargins(10, 6, 10, 6);
        auto *name = new QLabel(command.title, row);
        QLabel *text = Labels::selectable(Labels::monospaced(Labels::plain(command.command, row, QStringLiteral("manualCommandText"))));
        // Copied by value into the button's action, so each row copies its own command after the
        // loop has moved on.
        const QString copied = command.command;
        auto *copy = new CopyButton(SharedVocabulary::copyCommand(), [copied] { QApplication::clipboard()->setText(copied); }, row);
        rowLayout->addWidget(name, 0, 0);
        rowLayout->addWidget(text, 1, 0);
        // The copy button spans both grid rows on the right, beside the title and the command
        // text.
        rowLayout->addWidget(copy, 0, 1, 2, 1);
        layout->addWidget(row);
    }
    auto *open = new QPushButton(tr("Open Terminal"), this);
    open->setObjectName(QStringLiteral("openTerminal"));
    connect(open, &QPushButton::clicked, this, [] { SetupPresentation::openTerminalApp(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    layout->addLayout(buttons);
}

#include "moc_ManualCommandsPopover.cpp"
