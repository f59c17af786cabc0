#pragma once

#include "Screens/Profiles/PublicProfileView.h"

#include "Stores/Rankings/RankingData.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

// The ranking screen's inspector for the selected row: a team's rank, members and value; a
// person's public profile in the compact layout (shared with the profile sheet through the
// store registry) with "Open on Web" and "View Profile", which it asks its screen for; or a
// placeholder for an anonymous person or no selection.
class RankingInspector : public QWidget
{
    Q_OBJECT

public:
    enum class Presentation { team, person, anonymous, noSelection };

    struct Context
    {
        ProfileViewContext profile;
        QString siteHost;
        // The registry's store for a login ("publicProfile." + login).
        std::function<std::shared_ptr<PublicProfileStore>(const QString &login)> profileStore;
    };

    RankingInspector(std::optional<RankingRow> row, RankingMetric metric, Context context, QWidget *parent = nullptr);

    static Presentation presentationFor(const std::optional<RankingRow> &row);
    Presentation presentation() const { return m_presentation; }

Q_SIGNALS:
    // A person's public profile to show.
    void profileRequested(const QString &login);

private:
    QWidget *teamPane(const RankingRow &row, RankingMetric metric);
    QWidget *personPane(const RankingRow &row);

    Context m_context;
    Presentation m_presentation;
    std::shared_ptr<PublicProfileStore> m_profileStore;
};
