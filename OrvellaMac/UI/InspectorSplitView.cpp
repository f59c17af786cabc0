#include "InspectorSplitView.h"

#include "InspectorPane.h"
#include "InspectorPlaceholder.h"
#include "InspectorToggle.h"
#include "Layouts.h"

#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

InspectorSplitView::InspectorSplitView(QWidget *content, QString key, std::optional<SceneStorage> storage,
                                       QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_key(std::move(key))
    , m_storage(std::move(storage))
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_column(new QWidget)
    , m_columnLayout(new QVBoxLayout(m_column))
    , m_toggle(new InspectorToggle(this))
{
    setObjectName(QStringLiteral("inspectorSplitView"));
    m_column->setObjectName(QStringLiteral("inspectorColumn"));
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    InspectorWidth::apply(m_column);
    m_splitter->setObjectName(QStringLiteral("inspectorSplitter"));
    m_splitter->addWidget(content);
    m_splitter->addWidget(m_column);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setCollapsible(0, false);
    auto *layout = Layouts::column(this);
    layout->addWidget(m_splitter);

    if (m_storage)
        m_presented = m_storage->layoutFlag(m_key, true);
    syncColumn();
    m_toggle->setAvailable(true);
    m_toggle->setPresented(m_presented);
    m_toggle->publishTo(this);
    // The View menu flips the toggle without triggering it, so its checked state is the request.
    connect(m_toggle, &QAction::toggled, this, &InspectorSplitView::setInspectorPresented);
}

void InspectorSplitView::setInspectorPresented(bool presented)
{
    if (m_presented == presented || !m_available)
        return;
    m_presented = presented;
    syncColumn();
    m_toggle->setPresented(presented);
    if (m_storage)
        m_storage->setLayoutFlag(m_key, presented);
    Q_EMIT inspectorPresentedChanged(presented);
}

void InspectorSplitView::setInspectorAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    m_toggle->setAvailable(available);
    syncColumn();
}

void InspectorSplitView::setContentMinimumWidth(int width)
{
    m_contentMinimumWidth = width;
    syncColumn();
}

bool InspectorSplitView::isColumnShown() const
{
    return m_presented && m_available && hasRoomForColumn();
}

bool InspectorSplitView::hasRoomForColumn() const
{
    // Before the first layout the width is not known yet: the column counts as fitting.
    if (m_contentMinimumWidth <= 0 || !testAttribute(Qt::WA_Resized))
        return true;
    return width() >= m_contentMinimumWidth + m_splitter->handleWidth() + InspectorWidth::kMinimum;
}

void InspectorSplitView::syncColumn()
{
    m_column->setVisible(isColumnShown());
}

void InspectorSplitView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncColumn();
}

void InspectorSplitView::setInspector(QWidget *inspector)
{
    delete m_inspector;
    m_inspector = inspector;
    if (inspector)
        m_columnLayout->addWidget(inspector);
}

void InspectorSplitView::showPlaceholder(bool moreThanOne, const QString &message)
{
    setInspector(InspectorPlaceholder::selection(moreThanOne, message));
}

#include "moc_InspectorSplitView.cpp"
