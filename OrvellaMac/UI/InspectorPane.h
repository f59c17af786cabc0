#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The inspector column's width limits, shared by every inspector piece.
namespace InspectorWidth {
inline constexpr int kMinimum = 260;
inline constexpr int kIdeal = 300;
inline constexpr int kMaximum = 420;
void apply(QWidget *column);
} // namespace InspectorWidth

// One labelled number under an inspector's title.
struct InspectorMetric
{
    QString label;
    QString value;
};

// A row of labelled numbers sharing the row's width.
class InspectorMetrics : public QWidget
{
    Q_OBJECT

public:
    explicit InspectorMetrics(const std::vector<InspectorMetric> &metrics, QWidget *parent = nullptr);
};

// The header block of an inspector: an icon, the title (at most three lines), an optional
// subtitle (at most two lines) and optional metrics.
class InspectorHeader : public QWidget
{
    Q_OBJECT

public:
    InspectorHeader(const QString &title, const std::optional<QString> &subtitle, bool monospacedSubtitle,
                    QWidget *icon = nullptr, QWidget *metrics = nullptr, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_title;
    QLabel *m_subtitle = nullptr;
};

// A titled group of rows in an inspector's body.
class InspectorSection : public QWidget
{
    Q_OBJECT

public:
    InspectorSection(const QString &title, QWidget *content, QWidget *parent = nullptr);
};

// The inspector column: a fixed header, a scrolling body of sections and an optional fixed
// footer of buttons, between 260 and 420 points wide.
class InspectorPane : public QWidget
{
    Q_OBJECT

public:
    // Without a footer neither the footer nor its divider is shown.
    InspectorPane(QWidget *header, QWidget *footer = nullptr, QWidget *parent = nullptr);

    void addSection(QWidget *section);
    // Puts the section at `index` among those added so far (an inspector that makes a section
    // only when an item first shows it).
    void insertSection(int index, QWidget *section);
    bool hasFooter() const { return m_hasFooter; }
    QScrollArea *body() const { return m_body; }
    QSize sizeHint() const override;

private:
    QScrollArea *m_body;
    QVBoxLayout *m_sections;
    bool m_hasFooter;
};
