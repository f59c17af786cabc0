/*
 * Builds a fixed-width, window-modal sheet around one token: a key icon, a bold title and a
 * warning, a framed monospaced selectable label with a copy button, and Done. The whole token is
 * kept in m_fullToken. The label shows a middle-elided copy of it that is recomputed on every
 * resize, while the tooltip and the copy button use the whole value. All translated texts are set
 * in one lambda handed to keepTranslated.
 */
#include "ApiTokenRevealSheet.h"

#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

ApiTokenRevealSheet::ApiTokenRevealSheet(const QString &token, QWidget *parent) : SheetDialog(parent), m_fullToken(token)
{
    setObjectName(QStringLiteral("apiTokenRevealSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(480);
    auto *layout = Layouts::column(this, 16, QMargins(20, 20, 20, 20));

    auto *heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto *key = new QLabel(this);
    key->setPixmap(SymbolIcon::pixmap(QStringLiteral("key.fill"), 24, palette().color(QPalette::Highlight)));
    heading->addWidget(key, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *title = new QLabel(this);
    title->setAccessibleDescription(QStringLiteral("heading"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);
    texts->addWidget(title);
    auto *warning = new QLabel(this);
    warning->setWordWrap(true);
    warning->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(warning);
    heading->addLayout(texts, 1);
    layout->addLayout(heading);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_token = Labels::selectable(Labels::monospaced(Labels::plain({}, this, QStringLiteral("newToken"))));
    m_token->setFrameShape(QFrame::StyledPanel);
    m_token->setContentsMargins(8, 6, 8, 6);
    // Escaped so that a token with markup-like characters shows literally in the tooltip.
    m_token->setToolTip(token.toHtmlEscaped());
    m_token->setAccessibleDescription(QString());
    // The Ignored horizontal policy keeps a long token from pushing the sheet past its fixed 480
    // pixels; elision fits the text to the width that is left.
    m_token->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_token, 1);
    // The lambda holds its own copy of the token, so copying never depends on the label's text,
    // which may be elided.
    m_copy = new CopyButton(QString(), [token] { copySecret(token); }, this);
    m_copy->setObjectName(QStringLiteral("copyToken"));
    row->addWidget(m_copy);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_done = addDoneButton(buttons);
    layout->addLayout(buttons);
    keepTranslated([this, title, warning] {
        setWindowTitle(tr("Copy Your New Token"));
        title->setText(windowTitle());
        warning->setText(tr("You won't see this token again. Store it somewhere safe, like a password manager."));
        // Read aloud as what it is, never as its value.
        m_token->setAccessibleName(tr("New API token"));
        m_copy->setTitle(SharedVocabulary::copy());
        m_done->setText(SharedVocabulary::done());
    });
    // Before layout the label's width is 0, so the full token is set here; the first resize
    // replaces it with the elided form.
    elideToken();
}

void ApiTokenRevealSheet::copySecret(const QString &token)
{
    // QClipboard::setMimeData takes ownership of the data, so it is not deleted here.
    auto *data = new QMimeData;
    data->setText(token);
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ApiTokenRevealSheet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    elideToken();
}

void ApiTokenRevealSheet::elideToken()
{
    const int width = m_token->contentsRect().width();
    const QFontMetrics metrics(m_token->font());
    // Example: a 60-character token in a label about 30 characters wide shows its first and last
    // characters around an ellipsis; a width of 0 or less shows it whole.
    m_token->setText(width > 0 ? metrics.elidedText(m_fullToken, Qt::ElideMiddle, width) : m_fullToken);
}

#include "moc_ApiTokenRevealSheet.cpp"
