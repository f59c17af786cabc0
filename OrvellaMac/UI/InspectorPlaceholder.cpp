#include "InspectorPlaceholder.h"

#include "HairlineGround.h"
#include "InspectorPane.h"
#include "Layouts.h"
#include "RedactedView.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

InspectorPlaceholder::InspectorPlaceholder(const QString &title, const QString &systemImage,
                                           const std::optional<QString> &message, QWidget *parent)
    : ContentUnavailableView(title, systemImage, message, parent)
{
    setObjectName(QStringLiteral("inspectorPlaceholder"));
    InspectorWidth::apply(this);
}

// `moreThanOne` picks the stack symbol with "Multiple Selection", otherwise the trailing-sidebar
// symbol with "No Selection"; the message is passed on unchanged either way.
InspectorPlaceholder *InspectorPlaceholder::selection(bool moreThanOne, const std::optional<QString> &message,
                                                      QWidget *parent)
{
    if (moreThanOne)
        return new InspectorPlaceholder(tr("Multiple Selection"), QStringLiteral("square.stack"), message, parent);
    return new InspectorPlaceholder(tr("No Selection"), QStringLiteral("sidebar.trailing"), message, parent);
}

QSize InspectorPlaceholder::sizeHint() const
{
    // The width is pinned at kIdeal (300), so the placeholder asks for the same column width as a
    // real inspector.
    return QSize(InspectorWidth::kIdeal, ContentUnavailableView::sizeHint().height());
}

InspectorSkeleton::InspectorSkeleton(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("inspectorSkeleton"));
    InspectorWidth::apply(this);
    auto *placeholder = new QWidget;
    auto *column = Layouts::column(placeholder, 12, QMargins(16, 16, 16, 16));
    // The texts never widen the column: in a narrow column a line is cut, and so is its bar.
    const auto line = [column](const QString &text) {
        auto *label = new QLabel(text);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(label);
        return label;
    };
    QLabel *title = line(QStringLiteral("Placeholder title"));
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    line(QStringLiteral("Placeholder subtitle line"));
    column->addWidget(new HairlineDivider);
    // Four identical lines stand in for the body's rows; only their shape matters once redacted.
    for (int i = 0; i < 4; ++i)
        line(QStringLiteral("Placeholder content for a detail that is still loading."));
    // The stretch keeps the lines at the top when the skeleton is taller than its content.
    column->addStretch(1);
    auto *layout = Layouts::column(this);
    // The dummy column is handed to RedactedView, which alone fills the skeleton's own layout.
    layout->addWidget(new RedactedView(placeholder, this));
}

QSize InspectorSkeleton::sizeHint() const
{
    return QSize(InspectorWidth::kIdeal, QWidget::sizeHint().height());
}

#include "moc_InspectorPlaceholder.cpp"
