#include "TableSupport.h"

#include "App/Model/SceneStorage.h"

#include "BandedPainting.h"
#include "BusyIndicator.h"
#include "DetachedTask.h"
#include "ClampedLabel.h"
#include "Layouts.h"
#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// The width a header section needs to show its title whole in the current language: the title
// between the style's header margins, beside the sort mark when the section shows it.
int titleWidth(const QHeaderView *header, int logical)
{
    const QAbstractItemModel *model = header->model();
    if (!model)
        return 0;
    const QString title = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
    if (title.isEmpty())
        return 0;
    const QVariant font = model->headerData(logical, header->orientation(), Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int width = metrics.horizontalAdvance(title) + 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
        width += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    return width;
}

} // namespace

QString ColumnCustomizationStorage::rawValue() const
{
    QJsonArray columns;
    for (const ColumnState &column : customization.columns) {
        QJsonObject object{{QStringLiteral("id"), column.id}, {QStringLiteral("visible"), column.visible}};
        if (column.width)
            object.insert(QStringLiteral("width"), *column.width);
        columns.append(object);
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("columns"), columns}}).toJson(QJsonDocument::Compact));
}

std::optional<ColumnCustomizationStorage> ColumnCustomizationStorage::fromRawValue(const QString &raw)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(raw.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue columns = document.object().value(QStringLiteral("columns"));
    if (!columns.isArray())
        return std::nullopt;
    ColumnCustomizationStorage storage;
    std::set<QString> seen;
    for (const QJsonValue &value : columns.toArray()) {
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(QStringLiteral("id"));
        const QJsonValue visible = object.value(QStringLiteral("visible"));
        const QJsonValue width = object.value(QStringLiteral("width"));
        if (!value.isObject() || !id.isString() || id.toString().isEmpty() || !visible.isBool())
            return std::nullopt;
        if (!width.isUndefined() && (!width.isDouble() || width.toDouble() < 1 || width.toDouble() > 100000))
            return std::nullopt;
        if (!seen.insert(id.toString()).second)
            return std::nullopt;
        ColumnState column{id.toString(), visible.toBool(), std::nullopt};
        if (!width.isUndefined())
            column.width = int(width.toDouble());
        storage.customization.columns.push_back(column);
    }
    return storage;
}

ColumnStateBinder::ColumnStateBinder(QHeaderView *header, QStringList columnIds, UserDefaults &storage, QString key)
    : ColumnStateBinder(header, std::move(columnIds), storage, key, storage.stringValue(key))
{
}

ColumnStateBinder::ColumnStateBinder(QHeaderView *header, QStringList columnIds, const SceneStorage &storage,
                                     const QString &key)
    : ColumnStateBinder(header, std::move(columnIds), storage.defaults(), storage.storedKey(key),
                        storage.layoutValue(key))
{
}

ColumnStateBinder::ColumnStateBinder(QHeaderView *header, QStringList columnIds, UserDefaults &storage, QString key,
                                     const QString &stored)
    : QObject(header)
    , m_header(header)
    , m_columnIds(std::move(columnIds))
    , m_storage(storage)
    , m_key(std::move(key))
{
    header->setSectionsMovable(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    if (const auto customization = ColumnCustomizationStorage::fromRawValue(stored))
        apply(customization->customization);
    connect(header, &QHeaderView::sectionMoved, this, &ColumnStateBinder::scheduleSave);
    connect(header, &QHeaderView::sectionResized, this, &ColumnStateBinder::scheduleSave);
    connect(header, &QHeaderView::customContextMenuRequested, this, &ColumnStateBinder::showMenu);
}

ColumnCustomization ColumnStateBinder::capture() const
{
    ColumnCustomization customization;
    // Widths a narrow window took from the columns are not kept: the stored width is the one
    // a column returns to when there is room.
    const auto *sizing = m_header->findChild<ColumnWidths *>(QString(), Qt::FindDirectChildrenOnly);
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (logical < 0 || logical >= m_columnIds.size())
            continue;
        const bool hidden = m_header->isSectionHidden(logical);
        const int width = sizing ? sizing->preferredWidth(logical) : m_header->sectionSize(logical);
        customization.columns.push_back({m_columnIds.at(logical), !hidden, hidden ? std::nullopt : std::optional(width)});
    }
    return customization;
}

void ColumnStateBinder::apply(const ColumnCustomization &customization)
{
    m_restoring = true;
    int target = 0;
    for (const ColumnState &column : customization.columns) {
        const int logical = int(m_columnIds.indexOf(column.id));
        // A column the table no longer declares is skipped; new columns keep their place.
        if (logical < 0 || logical >= m_header->count())
            continue;
        m_header->moveSection(m_header->visualIndex(logical), target++);
        m_header->setSectionHidden(logical, !column.visible && !m_alwaysShown.contains(column.id));
        if (column.width && column.visible)
            m_header->resizeSection(logical, *column.width);
    }
    m_restoring = false;
}

void ColumnStateBinder::setAlwaysShown(const QStringList &columnIds)
{
    m_alwaysShown = columnIds;
    for (const QString &id : columnIds) {
        const int logical = int(m_columnIds.indexOf(id));
        if (logical >= 0 && logical < m_header->count())
            m_header->setSectionHidden(logical, false);
    }
}

void ColumnStateBinder::scheduleSave()
{
    if (m_restoring || m_savePending)
        return;
    // A drag resizes many times; the layout is written once the event loop is idle.
    m_savePending = true;
    QTimer::singleShot(0, this, &ColumnStateBinder::save);
}

void ColumnStateBinder::save()
{
    m_savePending = false;
    m_storage.setValue(m_key, ColumnCustomizationStorage{capture()}.rawValue());
}

void ColumnStateBinder::showMenu(const QPoint &position)
{
    auto *menu = new QMenu(m_header);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QAbstractItemModel *model = m_header->model();
    for (int logical = 0; logical < m_header->count(); ++logical) {
        QAction *action = menu->addAction(model ? model->headerData(logical, Qt::Horizontal).toString() : m_columnIds.value(logical));
        action->setCheckable(true);
        action->setChecked(!m_header->isSectionHidden(logical));
        action->setEnabled(!m_alwaysShown.contains(m_columnIds.value(logical)));
        connect(action, &QAction::toggled, this, [this, logical](bool shown) {
            m_header->setSectionHidden(logical, !shown);
            scheduleSave();
        });
    }
    menu->popup(m_header->mapToGlobal(position));
}

ColumnWidths::ColumnWidths(QHeaderView *header, std::vector<ColumnWidth> widths, int flexibleColumn)
    : QObject(header)
    , m_header(header)
    , m_widths(std::move(widths))
    , m_flexible(flexibleColumn)
{
    header->setStretchLastSection(false);
    int smallest = m_widths.empty() ? header->minimumSectionSize() : m_widths.front().minimum;
    for (const ColumnWidth &width : m_widths)
        smallest = std::min(smallest, width.minimum);
    header->setMinimumSectionSize(std::max(1, smallest));
    const auto applyIdeals = [this](int from, int to) {
        m_adjusting = true;
        m_preferred.resize(size_t(std::max(to, 0)));
        for (int logical = from; logical < to; ++logical) {
            // A title longer in this language than the ideal width foresaw widens its column.
            if (logical < int(m_widths.size()))
                m_header->resizeSection(logical, std::max(m_widths[size_t(logical)].ideal, titleWidth(m_header, logical)));
            m_preferred[size_t(logical)] = m_header->sectionSize(logical);
        }
        m_adjusting = false;
    };
    applyIdeals(0, header->count());
    connect(header, &QHeaderView::sectionResized, this, &ColumnWidths::onSectionResized);
    // Columns that arrive with a model set later start at their ideal widths too.
    connect(header, &QHeaderView::sectionCountChanged, this, [this, applyIdeals](int oldCount, int newCount) {
        applyIdeals(oldCount, newCount);
        followModel();
        fit();
    });
    m_measureTimer.setSingleShot(true);
    m_measureTimer.setInterval(0);
    connect(&m_measureTimer, &QTimer::timeout, this, &ColumnWidths::measureContent);
    followModel();
    // A column shown or hidden through the header's menu changes the header's geometries.
    connect(header, &QHeaderView::geometriesChanged, this, &ColumnWidths::fit);
    if (auto *view = qobject_cast<QAbstractItemView *>(header->parentWidget()))
        view->viewport()->installEventFilter(this);
    fit();
}

int ColumnWidths::preferredWidth(int logical) const
{
    return size_t(logical) < m_preferred.size() && logical != m_flexible ? m_preferred[size_t(logical)]
                                                                         : m_header->sectionSize(logical);
}

bool ColumnWidths::holdsContent(int logical) const
{
    return size_t(logical) < m_widths.size() && m_widths[size_t(logical)].holdsContent;
}

int ColumnWidths::minimumOf(int logical) const
{
    if (size_t(logical) >= m_widths.size())
        return m_header->minimumSectionSize();
    const int content = size_t(logical) < m_content.size() ? m_content[size_t(logical)] : 0;
    return std::max(m_widths[size_t(logical)].minimum, content);
}

void ColumnWidths::followModel()
{
    const bool measures = std::any_of(m_widths.cbegin(), m_widths.cend(), [](const ColumnWidth &width) { return width.holdsContent; });
    QAbstractItemModel *model = m_header->model();
    if (!measures || model == m_model)
        return;
    for (QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_model = model;
    if (model) {
        // Rows arrive a page at a time and change in bursts: they are measured once the burst is over.
        const auto remeasure = [this] { m_measureTimer.start(); };
        m_modelConnections[0] = connect(model, &QAbstractItemModel::rowsInserted, this, remeasure);
        m_modelConnections[1] = connect(model, &QAbstractItemModel::rowsRemoved, this, remeasure);
        m_modelConnections[2] = connect(model, &QAbstractItemModel::modelReset, this, remeasure);
        m_modelConnections[3] = connect(model, &QAbstractItemModel::layoutChanged, this, remeasure);
        m_modelConnections[4] = connect(model, &QAbstractItemModel::dataChanged, this, remeasure);
    }
    m_measureTimer.start();
}

void ColumnWidths::measureContent()
{
    const auto *view = qobject_cast<const QAbstractItemView *>(m_header->parentWidget());
    const QAbstractItemModel *model = m_header->model();
    if (!view || !model)
        return;
    // The first rows stand for the rest: a list of a hundred thousand rows is not measured whole.
    constexpr int kRowsMeasured = 200;
    const int rows = std::min(model->rowCount(view->rootIndex()), kRowsMeasured);
    // A table's grid line takes the last pixel of each section from its cell.
    const auto *table = qobject_cast<const QTableView *>(view);
    const int grid = table && table->showGrid() ? 1 : 0;
    const std::vector<int> measuredBefore = std::exchange(m_content, std::vector<int>(m_widths.size(), 0));
    bool changed = false;
    for (size_t logical = 0; logical < m_widths.size() && int(logical) < m_header->count(); ++logical) {
        if (!m_widths[logical].holdsContent)
            continue;
        int widest = 0;
        for (int row = 0; row < rows; ++row)
            widest = std::max(widest, view->sizeHintForIndex(model->index(row, int(logical), view->rootIndex())).width() + grid);
        m_content[logical] = widest;
        // A column narrower than its widest cell widens to it; a wider one keeps its width.
        if (logical < m_preferred.size() && m_preferred[logical] < widest) {
            m_preferred[logical] = widest;
            changed = true;
        }
    }
    // A wider cell raises its column's minimum even where the column's width already holds it:
    // a narrow viewport may have squeezed the column below it.
    if (!changed && m_content == measuredBefore)
        return;
    m_adjusting = true;
    for (size_t logical = 0; logical < m_content.size(); ++logical) {
        if (m_content[logical] > m_header->sectionSize(int(logical)) && !m_header->isSectionHidden(int(logical)))
            m_header->resizeSection(int(logical), m_content[logical]);
    }
    m_adjusting = false;
    fit();
}

void ColumnWidths::fit()
{
    if (m_adjusting || m_flexible < 0 || m_flexible >= m_header->count() || m_header->isSectionHidden(m_flexible))
        return;
    const auto *view = qobject_cast<QAbstractItemView *>(m_header->parentWidget());
    const int room = view ? view->viewport()->width() : m_header->width();
    // By shown column: its preferred width, the width its title needs within that, and its minimum.
    struct Shown
    {
        int logical;
        int wanted;
        int titled;
        int least;
    };
    std::vector<Shown> shown;
    int preferred = 0;
    int slackToTitles = 0;
    int slackBelowTitles = 0;
    for (int logical = 0; logical < m_header->count() && size_t(logical) < m_preferred.size(); ++logical) {
        // A column at no width is being hidden: giving it its width back would undo that.
        if (logical == m_flexible || m_header->isSectionHidden(logical) || m_header->sectionSize(logical) == 0)
            continue;
        // A title is never cut, not even by a width stored while the titles were in a shorter
        // language.
        const int title = titleWidth(m_header, logical);
        const int least = std::max(minimumOf(logical), title);
        const int wanted = std::max(m_preferred[size_t(logical)], least);
        const int titled = std::max(least, std::min(wanted, title));
        shown.push_back({logical, wanted, titled, least});
        preferred += wanted;
        slackToTitles += wanted - titled;
        slackBelowTitles += titled - least;
    }
    // Where the preferred widths leave the flexible column less than its minimum, the other
    // columns give up the difference in proportion to what each has above its title's width and
    // its minimum, and where that is not enough the table scrolls sideways: no title is cut.
    // A view not on screen yet has no width of its own: its columns keep theirs until it shows.
    const bool onScreen = view ? view->isVisible() : m_header->isVisible();
    const int flexibleMinimum = std::max(minimumOf(m_flexible), titleWidth(m_header, m_flexible));
    const int excess = onScreen ? std::max(0, preferred + flexibleMinimum - room) : 0;
    const double toTitles = slackToTitles > 0 ? std::min(1.0, double(excess) / slackToTitles) : 0.0;
    const int beyondTitles = std::max(0, excess - slackToTitles);
    const double belowTitles = slackBelowTitles > 0 ? std::min(1.0, double(beyondTitles) / slackBelowTitles) : 0.0;
    m_adjusting = true;
    int others = 0;
    for (const Shown &column : shown) {
        const int width = column.wanted - int(std::ceil((column.wanted - column.titled) * toTitles))
            - int(std::ceil((column.titled - column.least) * belowTitles));
        if (m_header->sectionSize(column.logical) != width)
            m_header->resizeSection(column.logical, width);
        others += width;
    }
    const int width = std::max(flexibleMinimum, room - others);
    if (m_header->sectionSize(m_flexible) != width)
        m_header->resizeSection(m_flexible, width);
    m_adjusting = false;
}

bool ColumnWidths::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport's width changes with the window and with the vertical scroll bar.
    if (event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnWidths::onSectionResized(int logical, int, int newSize)
{
    if (m_adjusting)
        return;
    // Hiding a column resizes it to nothing: only the flexible column makes room.
    if (newSize > 0 && !m_header->isSectionHidden(logical) && size_t(logical) < m_widths.size()) {
        const ColumnWidth &limits = m_widths[size_t(logical)];
        const int least = std::max(minimumOf(logical), titleWidth(m_header, logical));
        const int clamped = std::max(least, limits.maximum ? std::min(*limits.maximum, newSize) : newSize);
        if (clamped != newSize) {
            m_adjusting = true;
            m_header->resizeSection(logical, clamped);
            m_adjusting = false;
        }
        newSize = clamped;
    }
    // The width a user (or the stored layout) gives a column is the one it returns to when
    // there is room again.
    if (newSize > 0 && size_t(logical) < m_preferred.size())
        m_preferred[size_t(logical)] = newSize;
    if (logical != m_flexible)
        fit();
}

namespace {

// Draws a table's header sections on the card's own surface with a hairline under them and
// between them, resolving the colours from the header's palette each time it paints, so the
// strip follows a switch between light and dark.
class PlatterHeaderStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (element != CE_HeaderSection && element != CE_HeaderEmptyArea) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect rect = option->rect;
        const QColor line = Palette::cardBorder.resolved(option->palette);
        painter->fillRect(rect, Palette::cardBackground.resolved(option->palette));
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
        if (element == CE_HeaderSection && rect.height() > 12)
            painter->fillRect(QRect(rect.right(), rect.top() + 5, 1, rect.height() - 10), line);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
        if (element != PE_IndicatorHeaderArrow || !header) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        drawSortArrow(*header, painter);
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        // Column titles in the secondary text colour of the appearance.
        QPalette muted = palette;
        if (textRole == QPalette::ButtonText)
            muted.setColor(QPalette::ButtonText, Palette::mutedText.resolved(palette));
        QProxyStyle::drawItemText(painter, rect, flags, muted, enabled, text, textRole);
    }

private:
    // The arrow points the way the status lines write the order: up for ascending, down for
    // descending. QHeaderView marks an ascending order as SortDown and a descending one as SortUp,
    // which styles draw either way round (Fusion on Linux draws SortUp as an up arrow), so the
    // arrow is drawn here rather than left to the style.
    static void drawSortArrow(const QStyleOptionHeader &header, QPainter *painter)
    {
        if (header.sortIndicator == QStyleOptionHeader::None)
            return;
        const bool ascending = header.sortIndicator == QStyleOptionHeader::SortDown;
        const QRectF box = QRectF(header.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPointF centre = box.center();
        const qreal half = std::min<qreal>(4, box.width() / 2);
        const qreal rise = half * 0.6;
        const qreal tip = ascending ? -rise : rise;
        const QPointF points[3] = {{centre.x() - half, centre.y() - tip}, {centre.x() + half, centre.y() - tip},
                                   {centre.x(), centre.y() + tip}};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Palette::mutedText.resolved(header.palette));
        painter->drawPolygon(points, 3);
        painter->restore();
    }
};

// The colour behind a widget: the nearest card's fill, or the background of the nearest
// ancestor that fills its own.
QColor backdropColor(const QWidget *widget)
{
    for (const QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (const auto *card = qobject_cast<const CardSurface *>(ancestor))
            return card->fill().resolved(card->palette());
        if (ancestor->autoFillBackground() || ancestor->isWindow())
            return ancestor->palette().color(ancestor->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// Lies over the whole card: paints what is outside the rounded shape in the colour behind the
// card, so the square header and rows end at the card's corners, then the card's border on top.
class PlatterCorners : public QWidget
{
public:
    PlatterCorners(CardSurface *card)
        : QWidget(card)
        , m_card(card)
    {
        setObjectName(QStringLiteral("platterCorners"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = m_card->radius();
        QPainterPath outside;
        outside.addRect(QRectF(rect()));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        const QPainterPath corners = outside.subtracted(shape);
        const QColor backdrop = backdropColor(m_card);
        const QPen border(Palette::cardBorder.resolved(palette()), 1);
        // The border runs down the whole card: stroked a band of rows at a time, on this thread.
        BandedPainting::paint(painter, rect(), Qt::Vertical, [&] {
            painter.fillPath(corners, backdrop);
            painter.setPen(border);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
        });
    }

private:
    CardSurface *m_card;
};

} // namespace

QMargins TablePlatter::outerPadding(int edges)
{
    return QMargins(edges & Leading ? 20 : 0, edges & Top ? 10 : 0, edges & Trailing ? 20 : 0, edges & Bottom ? 16 : 0);
}

TablePlatter::TablePlatter(QAbstractItemView *view, int edges, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tablePlatter"));
    auto *outer = Layouts::column(this, -1, outerPadding(edges));
    m_card = new CardSurface(14, this);
    auto *inner = new QVBoxLayout(m_card);
    // The card's border stays visible around the rows.
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(view);
    outer->addWidget(m_card);
    m_corners = new PlatterCorners(m_card);
    m_corners->raise();
    m_card->installEventFilter(this);

    view->setAlternatingRowColors(true);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setAutoFillBackground(false);
    if (auto *table = qobject_cast<QTableView *>(view)) {
        table->setShowGrid(false);
        table->verticalHeader()->hide();
        // Fixed row heights keep scrolling long tables cheap: no row is measured.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(28);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setWordWrap(false);
        auto *style = new PlatterHeaderStyle;
        style->setParent(table->horizontalHeader());
        table->horizontalHeader()->setStyle(style);
    }
}

bool TablePlatter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        m_corners->setGeometry(m_card->rect());
        m_corners->raise();
    }
    return QWidget::eventFilter(watched, event);
}

TableStatusBar::TableStatusBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tableStatusBar"));
    auto *layout = Layouts::row(this, 8, QMargins(16, 7, 16, 7));
    // Both end with an ellipsis where the bar is too narrow for them: never one over the other.
    m_summary = new ClampedLabel(QString(), this);
    m_summary->setObjectName(QStringLiteral("statusSummary"));
    m_detail = new ClampedLabel(QString(), this);
    m_detail->setObjectName(QStringLiteral("statusDetail"));
    for (QLabel *label : {m_summary, m_detail})
        label->setForegroundRole(QPalette::PlaceholderText);
    m_detail->hide();
    m_loadingIndicator = new BusyIndicator(14, this);
    m_loadingIndicator->setObjectName(QStringLiteral("loadingMoreIndicator"));
    m_loadMoreButton = new QPushButton(this);
    m_loadMoreButton->setObjectName(QStringLiteral("loadMoreButton"));
    connect(m_loadMoreButton, &QPushButton::clicked, this, [this] {
        if (m_loadMore)
            startDetached(m_loadMore);
    });
    layout->addWidget(m_summary, 1);
    layout->addSpacing(8);
    layout->addWidget(m_detail);
    layout->addWidget(m_loadingIndicator);
    layout->addWidget(m_loadMoreButton);
    retranslateUi();
    updateControls();
}

void TableStatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TableStatusBar::retranslateUi()
{
    m_loadingIndicator->setAccessibleName(tr("Loading more"));
    m_loadMoreButton->setText(tr("Load More"));
}

void TableStatusBar::setSummary(const QString &summary)
{
    m_summary->setText(summary);
}

void TableStatusBar::setDetail(const std::optional<QString> &detail)
{
    m_detail->setText(detail.value_or(QString()));
    m_detail->setVisible(detail.has_value());
}

void TableStatusBar::setLoading(bool loading)
{
    m_isLoading = loading;
    updateControls();
}

void TableStatusBar::setLoadMore(LoadMore loadMore)
{
    m_loadMore = std::move(loadMore);
    updateControls();
}

void TableStatusBar::updateControls()
{
    m_loadingIndicator->setVisible(m_isLoading);
    m_loadMoreButton->setVisible(!m_isLoading && m_loadMore);
}

QSize TableStatusBar::sizeHint() const
{
    QSize size = QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    size.setHeight(std::max(size.height(), m_loadMoreButton->sizeHint().height() + margins.top() + margins.bottom()));
    return size;
}

QSize TableStatusBar::minimumSizeHint() const
{
    QSize size = QWidget::minimumSizeHint();
    size.setHeight(std::max(size.height(), sizeHint().height()));
    return size;
}

void TableStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::cardBackground.resolved(palette()));
    painter.fillRect(QRect(0, 0, width(), 1), Palette::cardBorder.resolved(palette()));
}

LoadMoreSentinel::LoadMoreSentinel(QAbstractItemView *view, ResourceUsagePreference *resourceUsage, LoadMore loadMore)
    : QObject(view)
    , m_view(view)
    , m_resourceUsage(resourceUsage)
    , m_loadMore(std::move(loadMore))
{
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &LoadMoreSentinel::evaluate);
    connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &LoadMoreSentinel::evaluate);
    if (resourceUsage) {
        connect(resourceUsage, &ResourceUsagePreference::prefersReducedResourcesChanged, this, [this] {
            // Loading becomes allowed again (or not): a shown trigger may ask once more.
            m_fired = false;
            evaluate();
        });
    }
}

void LoadMoreSentinel::setLoadingEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_fired = false;
    evaluate();
}

void LoadMoreSentinel::setTriggerRow(int row)
{
    if (row == m_triggerRow)
        return;
    m_triggerRow = row;
    m_fired = false;
    evaluate();
}

void LoadMoreSentinel::setTriggerIndex(const QModelIndex &index, bool rearm)
{
    if (m_triggerIndex && *m_triggerIndex == index)
        return;
    m_triggerIndex = QPersistentModelIndex(index);
    if (rearm)
        m_fired = false;
    evaluate();
}

bool LoadMoreSentinel::isAllowed() const
{
    return m_enabled && !(m_resourceUsage && m_resourceUsage->prefersReducedResources());
}

// Whether the row of `index` lies within the viewport's height. Only the vertical position
// counts: the row is on screen even while its first column is scrolled sideways out of view
// or hidden.
static bool rowOnScreen(const QAbstractItemView *view, const QModelIndex &index)
{
    const int viewportHeight = view->viewport()->height();
    if (const auto *table = qobject_cast<const QTableView *>(view); table && !index.parent().isValid()) {
        const int top = table->rowViewportPosition(index.row());
        const int height = table->rowHeight(index.row());
        return height > 0 && top + height > 0 && top < viewportHeight;
    }
    if (const auto *tree = qobject_cast<const QTreeView *>(view); tree && !tree->uniformRowHeights()) {
        // A tree places a row below the viewport by adding up the height of every row above it,
        // each measured through the delegate the first time: over a long session's thousands of
        // rows that costs more than the rebuild itself. Only the rows on screen are walked here.
        const QModelIndex target = index.siblingAtColumn(0);
        for (QModelIndex row = tree->indexAt(QPoint(0, 0)); row.isValid(); row = tree->indexBelow(row)) {
            const QRect rect = tree->visualRect(row);
            if (!rect.isValid() || rect.top() >= viewportHeight)
                return false;
            if (row.siblingAtColumn(0) == target)
                return rect.bottom() >= 0;
        }
        return false;
    }
    const QRect rect = view->visualRect(index.sibling(index.row(), 0));
    return rect.isValid() && rect.bottom() >= 0 && rect.top() < viewportHeight;
}

bool LoadMoreSentinel::triggerVisible() const
{
    const QAbstractItemModel *model = m_view->model();
    if (!model || model->rowCount() == 0 || !m_view->isVisible())
        return false;
    if (m_triggerIndex) {
        if (!m_triggerIndex->isValid())
            return false;
        return rowOnScreen(m_view, *m_triggerIndex);
    }
    const int row = m_triggerRow >= 0 ? std::min(m_triggerRow, model->rowCount() - 1) : model->rowCount() - 1;
    return rowOnScreen(m_view, model->index(row, 0));
}

void LoadMoreSentinel::evaluate()
{
    const bool visible = triggerVisible();
    if (!visible) {
        // Left the screen: a running load is asked to stop, and the next appearance asks again.
        if (m_running)
            m_running->request_stop();
        m_running.reset();
        m_fired = false;
        return;
    }
    if (m_fired || !isAllowed())
        return;
    m_fired = true;
    m_running.emplace();
    Q_EMIT loadMoreStarted();
    startDetached([action = m_loadMore, stop = m_running->get_token()] { return action(stop); });
}

#include "moc_TableSupport.cpp"
