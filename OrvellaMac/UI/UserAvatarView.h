#pragma once

#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <stop_token>

class QNetworkAccessManager;

// The circular picture of a person or team. Shows the name's initial (or a person symbol)
// until the picture has loaded, and for ever when it fails or there is none. Pictures load
// through the image network access manager of the window, only over http or https, with no
// credentials and within RemoteImage's bounds, decoded off the GUI thread at the size shown.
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
    bool isLoading() const { return m_isLoading; }
    // The loaded picture, at most the view's size in device pixels; null until then.
    QImage picture() const { return m_picture.toImage(); }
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
    void showPicture(const QImage &image);

    std::optional<QString> m_name;
    QPixmap m_picture;
    bool m_isKestrove = false;
    bool m_isLoading = false;
    // Ends the load when the view goes first.
    std::stop_source m_stop;
};
