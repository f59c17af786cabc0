#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QTimeZone>

#include <vector>

class QPainter;

// The picture of one session made to be shared outside the application: brand, title, three
// stat tiles, the details grid, and a footer with the site and the user's login and avatar.
// Always dark, whatever the desktop's appearance. A value built once per rendering and painted
// with QPainter by renderShareableSessionImage; it is never placed in a window.
class ShareableSessionCard
{
public:
    struct Tile
    {
        QString label;
        QString symbol;
        QString value;
        QColor accent; // stat tiles only

        bool operator==(const Tile &) const = default;
    };

    // `avatar` is the user's loaded picture; a null image draws the placeholder.
    ShareableSessionCard(SessionDetailData session, QImage avatar, QString login, QTimeZone zone,
                         double cardWidth = 540);

    // The card's size in points: the given width, and the height its content needs.
    QSizeF size() const;
    void paint(QPainter &painter) const;

    QString title() const;
    QString brandLine() const;
    std::vector<Tile> statTiles() const;
    // Project, Agent, Terminal and Location when they have a value, then Started At.
    std::vector<Tile> detailTiles() const;
    // Where the avatar's circle is drawn, in points.
    QRectF avatarRect() const;

    static constexpr double cornerRadius = 22;
    static constexpr double padding = 28;
    // The avatar's width and height in points.
    static constexpr double avatarSide = 36;

private:
    struct Metrics;
    Metrics measure() const;
    void paintBackground(QPainter &painter, const QRectF &bounds) const;
    double paintHeader(QPainter &painter, double top, const Metrics &metrics) const;
    double paintStats(QPainter &painter, double top, const Metrics &metrics) const;
    double paintDetails(QPainter &painter, double top, const Metrics &metrics) const;
    void paintFooter(QPainter &painter, double top, const Metrics &metrics) const;
    void paintAvatar(QPainter &painter, const QRectF &box) const;

    SessionDetailData m_session;
    QImage m_avatar;
    QString m_login;
    QTimeZone m_zone;
    double m_width;
};
