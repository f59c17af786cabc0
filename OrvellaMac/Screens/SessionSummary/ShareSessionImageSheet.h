#pragma once

#include "SessionShareServices.h"
#include "UI/SheetDialog.h"

class CopyButton;
class QLabel;
class QPushButton;

// The sheet in which the user shares one session as a picture: it fetches the avatar, renders
// the card, shows a preview, and offers "Copy Image", "Save…", "Share…" (no share service on
// Linux: the PNG is written into a private folder and revealed in the file manager) and "Done".
// Window-modal over the workspace, which creates it for one presentation; it deletes itself
// when closed.
class ShareSessionImageSheet : public SheetDialog
{
    Q_OBJECT

public:
    ShareSessionImageSheet(SessionDetailData session, std::optional<QUrl> avatarUrl, QString login,
                           SessionShareServices services, QWidget *parent = nullptr);

    const std::optional<ShareableSessionImage> &image() const { return m_image; }
    bool hasRendered() const { return m_rendered; }

    // The PNG of the image on the clipboard, with the image itself.
    void copyImage();
    void save();
    void share();

Q_SIGNALS:
    // The render has finished (with an image or without).
    void rendered();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startRendering();
    void finishRendering(const QImage &avatar);
    void showPreview();
    void showFailure(const QString &message);

    SessionDetailData m_session;
    std::optional<QUrl> m_avatarUrl;
    QString m_login;
    SessionShareServices m_services;
    std::optional<ShareableSessionImage> m_image;
    bool m_started = false;
    bool m_rendered = false;
    QLabel *m_preview;
    CopyButton *m_copy;
    QPushButton *m_save;
    QPushButton *m_share;
};
