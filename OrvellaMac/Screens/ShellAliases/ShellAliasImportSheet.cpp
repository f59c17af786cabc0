/*
 * Builds a window-modal dialog that lists the CLI commands for importing shell aliases, each in a
 * copyable block. The commands are grouped in three titled sections, followed by a note and a "Set
 * Up This Computer…" button. All visible text is empty at construction and is set by one
 * keepTranslated callback, so each label has to be reachable from that callback. The sheet never
 * runs a command; the set-up button only emits a signal, and Done accepts the dialog.
 */
#include "ShellAliasImportSheet.h"

#include "UI/CodeBlock.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SharedVocabulary.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A section's header and footer; their texts are set in the language of the moment.
struct SectionTexts
{
    // Each SectionTexts value builds its own pair of labels in these initializers, so three
    // declared values give three separate headers and footers. Both start empty.
    QLabel *header = Labels::wrapping(Labels::plain(QString()));
    QLabel *footer = Labels::secondary(Labels::wrapping(Labels::plain(QString())));
};

// Bolds the header in place, then stacks header, content and footer in a column with 6 px spacing;
// the new widget takes over the labels.
QWidget *section(const SectionTexts &texts, const QList<QWidget *> &content)
{
    auto *group = new QWidget;
    auto *layout = Layouts::column(group, 6);
    QFont font = texts.header->font();
    font.setWeight(QFont::DemiBold);
    texts.header->setFont(font);
    layout->addWidget(texts.header);
    for (QWidget *widget : content)
        layout->addWidget(widget);
    layout->addWidget(texts.footer);
    return group;
}

// Same as section but without header or footer; it keeps the note and the set-up button together
// as one block.
QWidget *column(const QList<QWidget *> &content)
{
    auto *group = new QWidget;
    auto *layout = Layouts::column(group, 6);
    for (QWidget *widget : content)
        layout->addWidget(widget);
    return group;
}

// A medium-weight secondary label with the shell's name above the command it runs, as one item of
// the "Other Config Files" section.
QWidget *shellOption(const QString &shell, const QString &command)
{
    auto *option = new QWidget;
    auto *layout = Layouts::column(option, 6);
    auto *name = Labels::secondary(Labels::wrapping(Labels::plain(shell)));
    QFont font = name->font();
    font.setWeight(QFont::Medium);
    name->setFont(font);
    layout->addWidget(name);
    layout->addWidget(new CopyableCommand(command, std::nullopt, true));
    return option;
}

} // namespace

ShellAliasImportSheet::ShellAliasImportSheet(QWidget *parent) : SheetDialog(parent)
{
    setObjectName(QStringLiteral("shellAliasImportSheet"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(560, 560);

    auto *title = Labels::wrapping(Labels::plain(QString()));
    QFont font = title->font();
    // Scales the default size, so a 13 pt font becomes 18.2 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);

    auto *note = Labels::secondary(Labels::wrapping(Labels::plain(QString())));
    m_setUp = new QPushButton;
    m_setUp->setObjectName(QStringLiteral("setUpThisMacButton"));
    // Clicking only re-emits the signal; the sheet is not accepted, so it stays open.
    connect(m_setUp, &QPushButton::clicked, this, &ShellAliasImportSheet::setUpThisMacRequested);

    auto *buttons = new QDialogButtonBox;
    // The AcceptRole makes the button box emit accepted, which is wired to accept() just below;
    // the button's text is filled in later by the callback.
    m_done = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_done->setObjectName(QStringLiteral("doneButton"));
    m_done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = Layouts::column(this, 18, QMargins(20, 20, 20, 16));
    layout->addWidget(title);
    // The three values are const; their members are pointers, so the callback can still set the
    // labels' text through copies of these structs.
    const SectionTexts import, otherFiles, startOver;
    layout->addWidget(section(import, {new CopyableCommand(QStringLiteral("orvella alias import"), std::nullopt, true)}));
    layout->addWidget(section(otherFiles,
                              {shellOption(QStringLiteral("zsh"), QStringLiteral("orvella alias import --zsh-config ~/.zshrc")),
                               shellOption(QStringLiteral("fish"),
                                           QStringLiteral("orvella alias import --fish-config ~/.config/fish/config.fish"))}));
    layout->addWidget(section(startOver,
                              {new CopyableCommand(QStringLiteral("orvella alias import --fully-refresh"), std::nullopt, true)}));
    // Stretch 0 here and stretch 1 after it keep the sections at their natural height and push the
    // Done button to the bottom.
    layout->addWidget(column({note, m_setUp}), 0);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // Captures the label pointers and the three structs by value, and this for m_setUp and m_done.
    keepTranslated([=, this] {
        setWindowTitle(tr("Import Shell Aliases"));
        // The title reads windowTitle(), so it must come after setWindowTitle in this callback.
        title->setText(windowTitle());
        import.header->setText(tr("Import"));
        import.footer->setText(tr("Reads the aliases from ~/.zshrc and ~/.config/fish/config.fish on this machine."));
        otherFiles.header->setText(tr("Other Config Files"));
        otherFiles.footer->setText(tr("Point the import at the file your shell actually loads."));
        startOver.header->setText(tr("Start Over"));
        startOver.footer->setText(tr("Replaces every imported alias instead of adding the new ones."));
        note->setText(tr("Commands that were already tracked aren't converted to aliases."));
        m_setUp->setText(tr("Set Up This Computer…"));
        m_done->setText(SharedVocabulary::done());
    });
}

#include "moc_ShellAliasImportSheet.cpp"
