#include "InspectorSplitView.h"

#include "InspectorPane.h"
#include "InspectorPlaceholder.h"
#include "InspectorToggle.h"
#include "Layouts.h"

#include <QFrame>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// What a screen's table needs to show its leading columns readably; a screen whose content needs
// more (or less) says so with setContentMinimumWidth.
constexpr int kDefaultContentMinimumWidth = 520;

} // namespace

InspectorSplitView::InspectorSplitView(QWidget *content, QString key, std::optional<SceneStorage> storage,
                                       QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_key(std::move(key))
    , m_storage(std::move(storage))
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_column(new QWidget)
    , m_columnLayout(new QVBoxLayout(m_column))
    , m_overlay(new QFrame(this))
    , m_toggle(new InspectorToggle(this))
    , m_contentMinimumWidth(kDefaultContentMinimumWidth)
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
    // Outside the layout: it lies over the content's trailing edge while open there.
    m_overlay->setObjectName(QStringLiteral("inspectorOverlay"));
    m_overlay->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_overlay->setAutoFillBackground(true);
    m_overlay->setBackgroundRole(QPalette::Window);
    Layouts::column(m_overlay, 0);
    m_overlay->hide();

    if (m_storage)
        m_presented = m_storage->layoutFlag(m_key, true);
    syncColumn();
    m_toggle->setAvailable(true);
    m_toggle->publishTo(this);
    // The View menu flips the toggle without triggering it, so its checked state is the request.
    connect(m_toggle, &QAction::toggled, this, [this](bool shown) {
        if (!m_syncingToggle)
            requestColumn(shown);
    });
}

void InspectorSplitView::setInspectorPresented(bool presented)
{
    if (!m_available)
        return;
    if (!presented)
        m_overContent = false;
    const bool changed = m_presented != presented;
    m_presented = presented;
    syncColumn();
    if (!changed)
        return;
    if (m_storage)
        m_storage->setLayoutFlag(m_key, presented);
    Q_EMIT inspectorPresentedChanged(presented);
}

void InspectorSplitView::requestColumn(bool shown)
{
    if (!m_available)
        return;
    // Where the column has no room the request opens or closes it over the content; either way
    // it is the user's latest choice, which the column follows once it fits.
    if (!hasRoomForColumn())
        m_overContent = shown;
    setInspectorPresented(shown);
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
    if (!m_available)
        return false;
    return hasRoomForColumn() ? m_presented : m_overContent;
}

bool InspectorSplitView::isColumnOverContent() const
{
    return isColumnShown() && !hasRoomForColumn();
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
    const bool fits = hasRoomForColumn();
    // A column opened over the content settles beside it once there is room.
    if (fits)
        m_overContent = false;
    const bool shown = isColumnShown();
    placeColumn(shown && !fits);
    m_column->setVisible(shown);
    // The toggle is lit exactly while the column is on screen, so a click always changes something.
    m_syncingToggle = true;
    m_toggle->setFitsBesideContent(fits);
    m_toggle->setPresented(shown);
    m_syncingToggle = false;
}

void InspectorSplitView::placeColumn(bool overContent)
{
    if (overContent) {
        if (m_column->parentWidget() != m_overlay)
            m_overlay->layout()->addWidget(m_column);
        placeOverlay();
        m_overlay->show();
        m_overlay->raise();
        return;
    }
    m_overlay->hide();
    if (m_column->parentWidget() != m_splitter)
        m_splitter->insertWidget(1, m_column);
}

void InspectorSplitView::placeOverlay()
{
    const int width = std::min(InspectorWidth::kIdeal + 2 * m_overlay->frameWidth(), this->width());
    m_overlay->setGeometry(this->width() - width, 0, width, height());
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
