#pragma once

#include "Stores/Commands/CommandRecords.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QFontMetrics;
class QHBoxLayout;
class QToolButton;

// One program of the top-commands strip: its name, trend, run count and average run time on a
// small card; clicking it asks to narrow the table to that program.
class TopCommandTile : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 128;
    static constexpr int kIdealWidth = 136;

    explicit TopCommandTile(const TopCommandData &command, QWidget *parent = nullptr);

    const TopCommandData &command() const { return m_command; }
    // "412 runs · avg 184ms"; the average only when it is above zero.
    static QString detailText(const TopCommandData &command);
    // The usual card width, or wider when the detail line needs more room in these metrics (a
    // language with longer words).
    static int idealWidth(const TopCommandData &command, const QFontMetrics &metrics);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TopCommandData m_command;
};

// The collapsible band above the commands table with the most-run programs of the last seven
// days: five, four or three tiles, as many as fit the width. The screen owns the expanded flag
// and handles a chosen program.
class TopCommandsStrip : public QWidget
{
    Q_OBJECT

public:
    TopCommandsStrip(QList<TopCommandData> commands, bool expanded, QWidget *parent = nullptr);

    void setCommands(QList<TopCommandData> commands);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QToolButton *headerButton() const { return m_header; }
    QList<TopCommandTile *> visibleTiles() const;
    // How many of `available` tiles `tileWidth` wide fit a row `width` points wide: 5, 4, else 3
    // (fewer when fewer are available).
    static int tilesThatFit(int width, int available, int tileWidth = TopCommandTile::kIdealWidth);

Q_SIGNALS:
    void expandedChanged(bool expanded);
    void programSelected(const QString &program);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildTiles();
    void updateHeader();

    QList<TopCommandData> m_commands;
    bool m_expanded;
    QToolButton *m_header;
    QWidget *m_row;
    QHBoxLayout *m_rowLayout;
    int m_shownCount = -1;
};
