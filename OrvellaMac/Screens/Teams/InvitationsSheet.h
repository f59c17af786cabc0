#pragma once

#include "UI/SheetDialog.h"

#include <functional>
#include <memory>

class ContentUnavailableView;
class LoadStateView;
class QNetworkAccessManager;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TeamsStore;

// Every open invitation of the user, each answered in its own row; 520 × 440. It reloads the
// list each time it opens, showing the earlier answer meanwhile. An accepted invitation is
// handed to onAccepted (the main window selects that team and shows it), then the sheet closes.
class InvitationsSheet : public SheetDialog
{
    Q_OBJECT

public:
    InvitationsSheet(std::shared_ptr<TeamsStore> store, std::function<void(qint64 teamId)> onAccepted,
                     QNetworkAccessManager *images = nullptr, QWidget *parent = nullptr);

    int rowCount() const;
    LoadStateView *loadStateView() const { return m_loadState; }
    QPushButton *doneButton() const { return m_done; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    std::shared_ptr<TeamsStore> m_store;
    std::function<void(qint64)> m_onAccepted;
    QNetworkAccessManager *m_images;
    LoadStateView *m_loadState;
    QStackedWidget *m_pages;
    ContentUnavailableView *m_empty;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QPushButton *m_done;
};
