#include "RedactedView.h"

#include "Palette.h"

#include <QAbstractButton>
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
        // Let the placeholder's own surfaces show; cover only what carries content.
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor block = Palette::trackFill.resolved(palette());
        const QColor ground = palette().color(QPalette::Window);
        for (QWidget *child : m_placeholder->findChildren<QWidget *>()) {
            if (!child->isVisible())
                continue;
            QRect area;
            if (auto *label = qobject_cast<QLabel *>(child)) {
                const QSize text = label->pixmap().isNull()
                    ? label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text()).size()
                    : label->pixmap().deviceIndependentSize().toSize();
                area = QRect(label->contentsRect().topLeft(), text);
            } else if (qobject_cast<QAbstractButton *>(child)) {
                area = child->rect();
            } else {
                continue;
            }
            const QRect mapped(child->mapTo(parentWidget(), area.topLeft()), area.size());
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            painter.drawRect(mapped);
            painter.setBrush(block);
            painter.drawRoundedRect(QRectF(mapped).adjusted(0, 2, 0, -2), 4, 4);
        }
    }

private:
    QWidget *m_placeholder;
};

} // namespace

RedactedView::RedactedView(QWidget *placeholder, QWidget *parent)
    : QWidget(parent)
    , m_placeholder(placeholder)
{
    setObjectName(QStringLiteral("redactedSkeleton"));
    setAccessibleName(tr("Loading"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder);
    // No clicks reach the skeleton's controls.
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder->setFocusPolicy(Qt::NoFocus);
    placeholder->setEnabled(false);
    m_cover = new RedactionCover(placeholder, this);
    m_cover->raise();
}

void RedactedView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cover->setGeometry(rect());
    m_cover->raise();
}
