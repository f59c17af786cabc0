#include "ErrorBanner.h"

#include "DetachedTask.h"
#include "Layouts.h"
#include "Palette.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

ErrorBanner::ErrorBanner(const QString &message, Retry retry, Dismiss dismiss, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("errorBanner"));
    auto *layout = Layouts::row(this, 8, QMargins(12, 8, 12, 8));

    auto *symbol = new QLabel(this);
    symbol->setPixmap(SymbolIcon::pixmap(QStringLiteral("exclamationmark.triangle.fill"), 16,
                                         Palette::warning.resolved(palette())));
    symbol->setAccessibleName(QString());
    layout->addWidget(symbol, 0, Qt::AlignTop);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("bannerMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines at most: the rest of a long message is cut.
    m_message->setMaximumHeight(m_message->fontMetrics().lineSpacing() * 2);
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMessage(message);
    layout->addWidget(m_message, 1);
    layout->addSpacing(8);

    if (retry) {
        m_retryButton = new QPushButton(this);
        m_retryButton->setObjectName(QStringLiteral("bannerRetryButton"));
        connect(m_retryButton, &QPushButton::clicked, this, [retry] { startDetached(retry); });
        layout->addWidget(m_retryButton, 0, Qt::AlignTop);
    }
    if (dismiss) {
        m_dismissButton = new QToolButton(this);
        m_dismissButton->setObjectName(QStringLiteral("bannerDismissButton"));
        m_dismissButton->setIcon(SymbolIcon::icon(QStringLiteral("xmark")));
        m_dismissButton->setAutoRaise(true);
        connect(m_dismissButton, &QToolButton::clicked, this, [dismiss] { dismiss(); });
        layout->addWidget(m_dismissButton, 0, Qt::AlignTop);
    }
    retranslateUi();
}

void ErrorBanner::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ErrorBanner::retranslateUi()
{
    if (m_retryButton)
        m_retryButton->setText(tr("Retry"));
    if (m_dismissButton) {
        m_dismissButton->setText(tr("Dismiss"));
        m_dismissButton->setToolTip(tr("Dismiss"));
        m_dismissButton->setAccessibleName(tr("Dismiss"));
    }
}

QString ErrorBanner::message() const
{
    return m_message->text();
}

void ErrorBanner::setMessage(const QString &message)
{
    m_message->setText(message);
}

void ErrorBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = Palette::warning.resolved(palette());
    fill.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

#include "moc_ErrorBanner.cpp"
