#pragma once

#include "RankingRowMenu.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

class QMenu;
class QNetworkAccessManager;

// One podium place: the avatar in a medal ring, the name (or "Anonymous") with the paid-tier
// star and the "You" capsule, the value in large type, the metric's title and the rank in the
// corner. Clicking anywhere on it selects the row; its menu is the row menu, whose "View
// Profile" it asks its podium for.
class RankingPodiumCard : public QAbstractButton
{
    Q_OBJECT

public:
    RankingPodiumCard(const RankingRow &row, RankingMetric metric, bool isCurrentUser, QNetworkAccessManager *images,
                      RankingRowMenu::Actions actions, QWidget *parent = nullptr);

    const RankingRow &row() const { return m_row; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    QString valueText() const;
    QString nameText() const;
    // The row menu, shown on right-click; the caller owns it.
    QMenu *contextMenu(QWidget *parent);

Q_SIGNALS:
    // A person's public profile to show (a shared profile only).
    void profileRequested(const QString &login);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    RankingRow m_row;
    RankingMetric m_metric;
    bool m_isSelected = false;
    RankingRowMenu::Actions m_actions;
};

// The first three places of a board, second, first and third from the left, bottom-aligned.
class RankingPodium : public QWidget
{
    Q_OBJECT

public:
    RankingPodium(const RankingBoard &board, std::optional<qint64> currentUserId, QNetworkAccessManager *images,
                  RankingRowMenu::Actions actions, QWidget *parent = nullptr);

    // The cards from left to right.
    const std::vector<RankingPodiumCard *> &cards() const { return m_cards; }
    void setSelectedRowId(std::optional<qint64> rowId);

Q_SIGNALS:
    void rowSelected(qint64 rowId);
    // A person's public profile to show (a shared profile only).
    void profileRequested(const QString &login);

private:
    std::vector<RankingPodiumCard *> m_cards;
};
