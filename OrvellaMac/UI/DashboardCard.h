#pragma once

#include "CardSurface.h"

#include <optional>

class QLabel;

// A section title with an optional count, subtitle and trailing accessory, in the regular
// title style or as a small upper-case overline (which never shows the count).
class SectionHeader : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Title, Overline };

    SectionHeader(const QString &title, std::optional<qint64> count, const std::optional<QString> &subtitle,
                  Style style = Style::Title, QWidget *accessory = nullptr, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *countLabel() const { return m_count; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_title;
    QLabel *m_count = nullptr;
    QLabel *m_subtitle = nullptr;
};

// A dashboard card: a header when it has a title, then the body, on the card surface.
class DashboardCard : public CardSurface
{
    Q_OBJECT

public:
    struct Header
    {
        QString title;
        std::optional<qint64> count;
        std::optional<QString> subtitle;
        SectionHeader::Style style = SectionHeader::Style::Title;
        QWidget *accessory = nullptr;
    };

    // Without a header no header is drawn; `fillsHeight` lets the card grow to the row's height.
    DashboardCard(std::optional<Header> header, QWidget *content, bool fillsHeight = false, QWidget *parent = nullptr);

    SectionHeader *header() const { return m_header; }

private:
    SectionHeader *m_header = nullptr;
};
