#include "RedactedView.h"

#include "Layouts.h"
#include "Palette.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Paints over the placeholder: its background, then a neutral block where each text or image is.
class RedactionCover : public QWidget
{
public:
    RedactionCover(QWidget *placeholder, QWidget *parent)
        : QWidget(parent)
        , m_placeholder(placeholder)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The placeholder's own surfaces show; its texts and images are not drawn, and a rounded
        // block in the placeholder tone stands where each one is.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::trackFill.resolved(palette()));
        for (QWidget *child : m_placeholder->findChildren<QWidget *>()) {
            if (!child->isVisible())
                continue;
            QRect area;
            if (auto *label = qobject_cast<QLabel *>(child)) {
                const QSize text = label->pixmap().isNull()
                    ? label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text()).size()
                    : label->pixmap().deviceIndependentSize().toSize();
                // Never wider than the label: a text cut by a narrow column is a shorter bar.
                area = QRect(label->contentsRect().topLeft(), text).intersected(label->contentsRect());
            } else if (qobject_cast<QAbstractButton *>(child)) {
                area = child->rect();
            } else {
                continue;
            }
            if (area.isEmpty())
                continue;
            const QRect mapped(child->mapTo(parentWidget(), area.topLeft()), area.size());
            painter.drawRoundedRect(QRectF(mapped).adjusted(0, 2, 0, -2), 4, 4);
        }
    }

private:
    QWidget *m_placeholder;
};

// Texts are drawn in a transparent colour and images and buttons not at all, so only the
// placeholder's surfaces and the cover's blocks are seen.
void hideContent(QWidget *placeholder)
{
    QPalette palette = placeholder->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
                      QPalette::BrightText, QPalette::HighlightedText, QPalette::Link})
        palette.setColor(role, Qt::transparent);
    placeholder->setPalette(palette);
    for (QWidget *child : placeholder->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(child);
        if (qobject_cast<QAbstractButton *>(child) || (label && !label->pixmap().isNull())) {
            auto *effect = new QGraphicsOpacityEffect(child);
            effect->setOpacity(0);
            child->setGraphicsEffect(effect);
        }
    }
}

} // namespace

RedactedView::RedactedView(QWidget *placeholder, QWidget *parent)
    : QWidget(parent)
    , m_placeholder(placeholder)
{
    setObjectName(QStringLiteral("redactedSkeleton"));
    setAccessibleName(tr("Loading"));
    auto *layout = Layouts::column(this);
    layout->addWidget(placeholder);
    // No clicks reach the skeleton's controls.
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder->setFocusPolicy(Qt::NoFocus);
    placeholder->setEnabled(false);
    hideContent(placeholder);
    m_cover = new RedactionCover(placeholder, this);
    m_cover->raise();
}

void RedactedView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Loading"));
}

void RedactedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cover->setGeometry(rect());
    m_cover->raise();
}

#include "moc_RedactedView.cpp"
