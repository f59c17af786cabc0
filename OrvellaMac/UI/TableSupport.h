#pragma once

#include "CardSurface.h"
#include "WhileAlive.h"

#include <QCoroTask>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class QLabel;
class BusyIndicator;
class QPushButton;
class ResourceUsagePreference;
class SceneStorage;
class UserDefaults;

// The pieces every list screen's table shares: the persisted column layout, the card framing,
// the status strip under the table and the automatic load of the next page.

// One column of a table's customisation.
struct ColumnState
{
    QString id;
    bool visible = true;
    std::optional<int> width;
    bool operator==(const ColumnState &) const = default;
};

// Which columns are shown, their order and widths, by column identifier. Empty: the columns
// as the table declares them.
struct ColumnCustomization
{
    std::vector<ColumnState> columns;
    bool operator==(const ColumnCustomization &) const = default;
};

// The customisation as the one JSON string kept under "<screen>.columns". A string that is
// empty or does not decode as a whole gives none, and the table keeps its declared columns.
struct ColumnCustomizationStorage
{
    ColumnCustomization customization;

    QString rawValue() const;
    static std::optional<ColumnCustomizationStorage> fromRawValue(const QString &raw);
};

// Keeps a table header's column layout in the window's storage: restores it once the header
// is bound and writes it whenever the user moves, resizes, shows or hides a column. The header's
// context menu shows and hides columns. Owned by the header.
class ColumnStateBinder : public QObject
{
    Q_OBJECT

public:
    // `columnIds` names the model's columns by logical index.
    ColumnStateBinder(QHeaderView *header, QStringList columnIds, UserDefaults &storage, QString key);
    // Kept per window: `key` ("<screen>.columns") in the window's storage, starting from the
    // layout earlier versions kept for every window when the window has none of its own.
    ColumnStateBinder(QHeaderView *header, QStringList columnIds, const SceneStorage &storage, const QString &key);

    ColumnCustomization capture() const;
    void apply(const ColumnCustomization &customization);
    // Columns that may be moved and resized but never hidden (shown now, whatever was stored).
    void setAlwaysShown(const QStringList &columnIds);

private:
    ColumnStateBinder(QHeaderView *header, QStringList columnIds, UserDefaults &storage, QString key,
                      const QString &stored);
    void scheduleSave();
    void save();
    void showMenu(const QPoint &position);

    QHeaderView *m_header;
    QStringList m_columnIds;
    UserDefaults &m_storage;
    QString m_key;
    QStringList m_alwaysShown;
    bool m_restoring = false;
    bool m_savePending = false;
};

// A column's width limits and starting width, in points. No maximum: the user may widen it
// without limit. A column that holds its content (dates, times) is never narrower than its
// widest cell: the declared limits were chosen for another platform's fonts, and a date cut
// mid-number says nothing.
struct ColumnWidth
{
    int minimum = 40;
    int ideal = 100;
    std::optional<int> maximum;
    bool holdsContent = false;

    static ColumnWidth wholeContent(int minimum, int ideal) { return {minimum, ideal, std::nullopt, true}; }
};

// Gives a table's columns the widths a screen declares, by logical index, and lets one flexible
// column take the width the other shown columns leave in the viewport (never less than its
// minimum), again whenever the viewport or another column changes width. Where the viewport is
// too narrow for that, the other columns shrink towards their minimums (never below their titles)
// before the table scrolls sideways, and return to their widths when there is room. A column
// that holds its content is measured (its first rows, through the view's delegates) whenever its
// rows change, and its widest cell raises its minimum and its width. A user's resize is kept
// within the column's limits and its title's width, and becomes the column's width. Owned by the
// header.
class ColumnWidths : public QObject
{
    Q_OBJECT

public:
    ColumnWidths(QHeaderView *header, std::vector<ColumnWidth> widths, int flexibleColumn);

    // Sizes the flexible column to the room left; the other columns keep their widths.
    void fit();
    // The width a column has when the viewport has room for it (the flexible column: its width now).
    int preferredWidth(int logical) const;
    // Whether the column keeps its widest cell whole.
    bool holdsContent(int logical) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onSectionResized(int logical, int oldSize, int newSize);
    int minimumOf(int logical) const;
    void followModel();
    void measureContent();

    QHeaderView *m_header;
    std::vector<ColumnWidth> m_widths;
    // By logical index: the width each column has when the viewport has room for it.
    std::vector<int> m_preferred;
    // By logical index: the widest cell of a column that holds its content (0 for the others).
    std::vector<int> m_content;
    QPointer<QAbstractItemModel> m_model;
    QMetaObject::Connection m_modelConnections[5];
    QTimer m_measureTimer;
    int m_flexible;
    bool m_adjusting = false;
};

// Frames a table as a card: alternating rows, no own frame, a rounded card surface, and outer
// padding on the chosen edges (leading 20, trailing 20, top 10, bottom 16). The header strip and
// the rows are clipped to the card's rounded corners, and the header is drawn in the card's
// colours of the current appearance.
class TablePlatter : public QWidget
{
    Q_OBJECT

public:
    enum Edge { Leading = 1, Trailing = 2, Top = 4, Bottom = 8, AllEdges = 15 };

    TablePlatter(QAbstractItemView *view, int edges, QWidget *parent = nullptr);
    static QMargins outerPadding(int edges);

    CardSurface *card() const { return m_card; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CardSurface *m_card;
    QWidget *m_corners;
};

// The one-line strip under a table: a count summary, an optional detail, and a "Loading more"
// indicator or a "Load More" button. It is as tall as the button whichever of them shows, so a
// page being loaded does not resize (and repaint) the table above it twice.
class TableStatusBar : public QWidget
{
    Q_OBJECT

public:
    using LoadMore = std::function<QCoro::Task<>()>;

    explicit TableStatusBar(QWidget *parent = nullptr);

    void setSummary(const QString &summary);
    void setDetail(const std::optional<QString> &detail);
    void setLoading(bool loading);
    // None: no button.
    void setLoadMore(LoadMore loadMore);
    // The button of a PagedResource while it has a next page; none otherwise.
    template<typename Resource>
    void setLoadMoreOf(Resource &resource)
    {
        if (!resource.hasNextCursor()) {
            setLoadMore({});
            return;
        }
        setLoadMore(loadMoreAction(&resource));
    }

    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *loadMoreButton() const { return m_loadMoreButton; }
    BusyIndicator *loadingIndicator() const { return m_loadingIndicator; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslateUi();
    void updateControls();

    QLabel *m_summary;
    QLabel *m_detail;
    BusyIndicator *m_loadingIndicator;
    QPushButton *m_loadMoreButton;
    LoadMore m_loadMore;
    bool m_isLoading = false;
};

// Loads the next page when the end of a list comes into view: once each time the trigger row
// (the last row unless set) appears while loading is allowed, and again when loading becomes
// allowed while it is shown. Never while the system prefers reduced resource use. A load still
// running when the row leaves the view is asked to stop. Owned by the view.
class LoadMoreSentinel : public QObject
{
    Q_OBJECT

public:
    using LoadMore = std::function<QCoro::Task<>(std::stop_token)>;

    LoadMoreSentinel(QAbstractItemView *view, ResourceUsagePreference *resourceUsage, LoadMore loadMore);

    // A next page exists and none is loading.
    void setLoadingEnabled(bool enabled);
    // A row other than the last one starts the next page (-1: the last row).
    void setTriggerRow(int row);
    // A row of any level starts the next page (a tree's last drawn row); invalid: none. With
    // `rearm` false the same row moved to a new index (a rebuilt model) and does not ask again.
    void setTriggerIndex(const QModelIndex &index, bool rearm = true);
    void evaluate();

Q_SIGNALS:
    void loadMoreStarted();

private:
    bool triggerVisible() const;
    bool isAllowed() const;

    QAbstractItemView *m_view;
    QPointer<ResourceUsagePreference> m_resourceUsage;
    LoadMore m_loadMore;
    bool m_enabled = false;
    int m_triggerRow = -1;
    std::optional<QPersistentModelIndex> m_triggerIndex;
    bool m_fired = false;
    std::optional<std::stop_source> m_running;
};
