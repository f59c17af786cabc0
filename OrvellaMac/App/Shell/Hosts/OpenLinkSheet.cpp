/*
 * A dialog that checks a pasted link. When the link is usable, it closes and hands the destination
 * to a freshly made navigator; otherwise it stays open with an error in the footer. The footer's
 * wording follows m_isInvalid, which a failed open sets and any edit resets. The translation
 * callback redraws the footer in the current language.
 */
#include "OpenLinkSheet.h"

#include "App/Links/DeepLinkRouter.h"
#include "App/Links/IncomingURL.h"
#include "Stores/WebLinks.h"
#include "UI/SharedVocabulary.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OpenLinkSheet::OpenLinkSheet(NavigatorFactory navigator, QWidget *parent)
    : SheetDialog(parent)
    , m_navigator(std::move(navigator))
    , m_field(new QLineEdit)
    , m_footer(new QLabel)
{
    setObjectName(QStringLiteral("openLinkSheet"));
    setFixedWidth(480);

    auto *section = new QGroupBox;
    section->setObjectName(QStringLiteral("openLinkSection"));
    auto *form = new QFormLayout(section);
    m_field->setObjectName(QStringLiteral("linkField"));
    m_field->setPlaceholderText(WebLinks::webSiteBaseURL().toString() + QStringLiteral("/\u2026"));
    form->addRow(QString(), m_field);
    m_footer->setObjectName(QStringLiteral("openLinkFooter"));
    // Plain text keeps the footer's messages from being read as markup.
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setWordWrap(true);

    auto *buttons = new QDialogButtonBox;
    // Button texts start empty and are set in the translation callback below.
    QPushButton *cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    m_openButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    // Return in the field runs openLink() itself (also while "Open" is disabled); no button
    // may take it as the dialog's default.
    m_openButton->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_openButton, &QPushButton::clicked, this, &OpenLinkSheet::openLink);
    connect(m_field, &QLineEdit::returnPressed, this, &OpenLinkSheet::openLink);
    connect(m_field, &QLineEdit::textChanged, this, &OpenLinkSheet::textChanged);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(section);
    layout->addWidget(m_footer);
    layout->addWidget(buttons);
    setInvalid(false);
    // Runs once so Open starts disabled for the empty field.
    textChanged();
    keepTranslated([this, section, form, cancel] {
        setWindowTitle(tr("Open Link"));
        section->setTitle(tr("Open Link"));
        setRowLabel(form, m_field, tr("Link"));
        cancel->setText(SharedVocabulary::cancel());
        m_openButton->setText(tr("Open"));
        // The footer keeps telling whether the link was refused.
        setInvalid(m_isInvalid);
    });
}

void OpenLinkSheet::openLink()
{
    const QString text = m_field->text().trimmed();
    // StrictMode makes malformed input invalid instead of repairing it. A field of only spaces
    // trims to empty and fails here too.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        setInvalid(true);
        return;
    }
    // Only a URL that IncomingURL accepts is parsed. A rejected URL and one DeepLinkRouter cannot
    // place both end as an error.
    const std::optional<DeepLinkDestination> destination =
        IncomingURL::isAccepted(url) ? DeepLinkRouter::parse(url) : std::nullopt;
    if (!destination) {
        setInvalid(true);
        return;
    }
    // Dismissed first: the navigator may bring another window forward.
    accept();
    m_navigator().open(*destination);
}

void OpenLinkSheet::textChanged()
{
    // Open follows the trimmed text, so a field of spaces disables it.
    m_openButton->setEnabled(!m_field->text().trimmed().isEmpty());
    // Any edit clears a shown error.
    setInvalid(false);
}

void OpenLinkSheet::setInvalid(bool invalid)
{
    m_isInvalid = invalid;
    if (invalid) {
        m_footer->setText(tr("Orvella can't open this link. Paste a %1 or orvella:// link.")
                              .arg(WebLinks::webSiteBaseURL().host()));
        m_footer->setStyleSheet(QStringLiteral("color: #DC2626;"));
    } else {
        m_footer->setText(tr("Paste a link to a session, command, report, profile or settings page."));
        // Clearing the style sheet drops the red colour so the placeholder role takes effect.
        m_footer->setStyleSheet({});
        m_footer->setForegroundRole(QPalette::PlaceholderText);
    }
}

#include "moc_OpenLinkSheet.cpp"
