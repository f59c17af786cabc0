#pragma once

#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The circular picture of a person or team. Shows the name's initial (or a person symbol)
// until the picture has loaded, and for ever when it fails or there is none. Pictures load
// through the image network access manager of the window, only over http or https, and the
// request carries no credentials.
class UserAvatarView : public QWidget
{
    Q_OBJECT

public:
    UserAvatarView(QNetworkAccessManager *images, std::optional<QUrl> url, double size,
                   std::optional<QString> name, QWidget *parent = nullptr);
    ~UserAvatarView() override;

    // The letter shown on the placeholder; empty when the person symbol is shown instead.
    QString initial() const;
    bool hasPicture() const { return !m_picture.isNull(); }
    bool isLoading() const;
    // The paid-tier ring around the picture, which is inset to make room for it.
    bool isKestrove() const { return m_isKestrove; }
    void setKestrove(bool isKestrove);

    // Whether a picture address may be loaded at all.
    static bool isLoadableUrl(const QUrl &url);

Q_SIGNALS:
    void pictureLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load(QNetworkAccessManager *images, const QUrl &url);
    void handleFinished();

    std::optional<QString> m_name;
    QPixmap m_picture;
    bool m_isKestrove = false;
    // Watched, not owned: the manager deletes its replies when it goes, possibly before us.
    QPointer<QNetworkReply> m_reply;
};
