#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class InspectorToggle;
class LoadableResourceBase;
class QAction;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QToolBar;
class RefreshCommandModifier;
class ShareMenu;

// The head of a screen: its navigation title, which the window's title also carries while the
// screen is shown, an optional subtitle (the refresh status where the screen has one), and the
// toolbar. The toolbar holds the screen's own items first, then the share menu, Refresh and
// the inspector toggle, always in that order. Owned by the screen it heads.
class ScreenHeader : public QWidget
{
    Q_OBJECT

public:
    using LeadingText = std::function<std::optional<QString>()>;

    explicit ScreenHeader(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    QToolBar *toolbar() const { return m_toolbar; }

    // The subtitle follows the resource: "Updating…" while it refreshes, else "Updated <time>",
    // after the screen's own text (its count, its range) when `leading` gives one.
    void followRefreshStatus(LoadableResourceBase *resource, LeadingText leading = {});
    // Rewrites the followed status, for a screen whose leading text changed.
    void syncRefreshStatus();

    // The screen's own items, before the standard ones.
    void addToolWidget(QWidget *widget);
    void addToolAction(QAction *action);
    void setShareMenu(ShareMenu *menu);
    void setRefresh(RefreshCommandModifier *refresh);
    void setInspectorToggle(InspectorToggle *toggle);
    // A control centred in the room the titles leave before the toolbar (a tab picker). Once.
    void setPrincipal(QWidget *control);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void publishTitle();

    QLabel *m_title;
    QLabel *m_subtitle;
    QToolBar *m_toolbar;
    QHBoxLayout *m_row;
    QVBoxLayout *m_titles;
    QWidget *m_principal = nullptr;
    QAction *m_ownItemsEnd;
    QAction *m_shareSlot;
    QAction *m_refreshSlot;
    QPointer<LoadableResourceBase> m_followed;
    LeadingText m_leading;
};
