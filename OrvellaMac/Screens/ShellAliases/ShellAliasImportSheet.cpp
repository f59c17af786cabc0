#include "ShellAliasImportSheet.h"

#include "UI/CodeBlock.h"
#include "UI/Labels.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *section(const QString &header, const QList<QWidget *> &content, const QString &footer)
{
    auto *group = new QWidget;
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (!header.isEmpty()) {
        auto *title = Labels::wrapping(Labels::plain(header));
        QFont font = title->font();
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
        layout->addWidget(title);
    }
    for (QWidget *widget : content)
        layout->addWidget(widget);
    if (!footer.isEmpty())
        layout->addWidget(Labels::secondary(Labels::wrapping(Labels::plain(footer))));
    return group;
}

QWidget *shellOption(const QString &shell, const QString &command)
{
    auto *option = new QWidget;
    auto *layout = new QVBoxLayout(option);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *name = Labels::secondary(Labels::wrapping(Labels::plain(shell)));
    QFont font = name->font();
    font.setWeight(QFont::Medium);
    name->setFont(font);
    layout->addWidget(name);
    layout->addWidget(new CopyableCommand(command, std::nullopt, true));
    return option;
}

} // namespace

ShellAliasImportSheet::ShellAliasImportSheet(std::function<void()> setUpThisMac, QWidget *parent) : SheetDialog(parent)
{
    setObjectName(QStringLiteral("shellAliasImportSheet"));
    setWindowTitle(tr("Import Shell Aliases"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(560, 560);

    auto *title = Labels::wrapping(Labels::plain(tr("Import Shell Aliases")));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);

    auto *note = Labels::secondary(Labels::wrapping(Labels::plain(tr("Commands that were already tracked aren't converted to aliases."))));
    m_setUp = new QPushButton(tr("Set Up This Computer…"));
    m_setUp->setObjectName(QStringLiteral("setUpThisMacButton"));
    connect(m_setUp, &QPushButton::clicked, this, [setUpThisMac = std::move(setUpThisMac)] {
        if (setUpThisMac)
            setUpThisMac();
    });

    auto *buttons = new QDialogButtonBox;
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    m_done->setObjectName(QStringLiteral("doneButton"));
    m_done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(18);
    layout->addWidget(title);
    layout->addWidget(section(tr("Import"), {new CopyableCommand(QStringLiteral("orvella alias import"), std::nullopt, true)},
                              tr("Reads the aliases from ~/.zshrc and ~/.config/fish/config.fish on this machine.")));
    layout->addWidget(section(tr("Other Config Files"),
                              {shellOption(QStringLiteral("zsh"), QStringLiteral("orvella alias import --zsh-config ~/.zshrc")),
                               shellOption(QStringLiteral("fish"),
                                           QStringLiteral("orvella alias import --fish-config ~/.config/fish/config.fish"))},
                              tr("Point the import at the file your shell actually loads.")));
    layout->addWidget(section(tr("Start Over"),
                              {new CopyableCommand(QStringLiteral("orvella alias import --fully-refresh"), std::nullopt, true)},
                              tr("Replaces every imported alias instead of adding the new ones.")));
    layout->addWidget(section(QString(), {note, m_setUp}, QString()), 0);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

#include "moc_ShellAliasImportSheet.cpp"
