#pragma once

#include "PublicProfileView.h"
#include "UI/SheetDialog.h"

#include <memory>

class QPushButton;
class ShareMenu;

// The sheet over the main window that shows another user's public profile: the profile in its
// sheet layout, scrolling, above a bar with the share menu, "Open on Web" and "Done". 560 by
// 640 points. Keeps the registry's store alive while it is open; closing leaves the store.
class PublicProfileSheet : public SheetDialog
{
    Q_OBJECT

public:
    PublicProfileSheet(std::shared_ptr<PublicProfileStore> store, ProfileViewContext context, QString siteHost,
                       QWidget *parent = nullptr);

    PublicProfileView *profileView() const { return m_view; }
    ShareMenu *shareMenu() const { return m_share; }
    // Absent when the login gives no web address.
    QPushButton *openOnWebButton() const { return m_openOnWeb; }
    QPushButton *doneButton() const { return m_done; }

private:
    std::shared_ptr<PublicProfileStore> m_store;
    PublicProfileView *m_view;
    ShareMenu *m_share;
    QPushButton *m_openOnWeb = nullptr;
    QPushButton *m_done;
};
