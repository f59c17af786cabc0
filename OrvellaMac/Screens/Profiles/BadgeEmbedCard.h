#pragma once

#include "Stores/Profiles/BadgesStore.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QVBoxLayout;
class UrlOpener;

// The badges screen's card for building a badge: the badge type, the GitHub scope and the
// snippet format; a preview with the user's current values; the snippet with "Copy"; and the
// other kinds as small previews to switch to. Edits only the store's embed selection and
// rebuilds itself from it.
class BadgeEmbedCard : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        UrlOpener *opener = nullptr;
        QUrl apiBaseURL;
        QString siteHost;
    };

    BadgeEmbedCard(BadgesStore &store, BadgesData data, Context context, QWidget *parent = nullptr);

    std::optional<GithubUsageScopeItem> selectedScope() const;
    std::optional<QUrl> imageURL() const;
    // Empty when there is no image link.
    QString snippet() const;

private:
    void rebuild();
    QWidget *buildBody();
    QWidget *buildPickers(QWidget *parent);
    QWidget *buildPreview(QWidget *parent);
    QWidget *buildCodeBlock(QWidget *parent);
    QWidget *buildGithubSetup(QWidget *parent);
    QWidget *buildHiddenCostNote(QWidget *parent);
    QWidget *buildMoreBadges(QWidget *parent);
    void select(EmbedBadgeKind kind);

    BadgesStore &m_store;
    BadgesData m_data;
    Context m_context;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_card;
};
