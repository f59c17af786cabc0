/*
 * Presents a window-modal sheet that renders a session's share card and lets the user copy, save
 * or share the PNG. Rendering starts only on the first show: an avatar loader runs first, and its
 * result goes to the render service held in SessionShareServices. showPreview is the one place
 * that syncs the preview and the button states with m_image. It runs once at construction with the
 * placeholder and again after the render. Copy, save and share each do nothing until an image
 * exists. Save and share failures surface through the same error alert.
 */
#include "ShareSessionImageSheet.h"

#include "SessionSummaryText.h"

#include "UI/CopyButton.h"
#include "UI/ErrorAlert.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PresentedError.h"
#include "UI/SymbolIcon.h"
#include "UI/SharedVocabulary.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimeZone>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The preview's height cap in points; it also sets the placeholder's height.
constexpr int previewMaxHeight = 560;

// The empty preview: a rounded inset rectangle at 0.8 of its height in width.
QPixmap placeholder(const QPalette &palette, qreal ratio)
{
    // 560 × 0.8 gives a 448 × 560 point placeholder. The pixmap is allocated at that size times
    // the device ratio and tagged with the ratio, so it stays sharp on dense screens.
    const QSize size(int(previewMaxHeight * 0.8), previewMaxHeight);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(), QSizeF(size)), 14, 14);
    painter.fillPath(shape, Palette::color(Palette::wellBackground, palette));
    return pixmap;
}

} // namespace

ShareSessionImageSheet::ShareSessionImageSheet(SessionDetailData session, std::optional<QUrl> avatarUrl,
                                               QString login, SessionShareServices services, QWidget *parent)
    : SheetDialog(parent)
    , m_session(std::move(session))
    , m_avatarUrl(std::move(avatarUrl))
    , m_login(std::move(login))
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("shareSessionImageSheet"));
    setWindowModality(Qt::WindowModal);
    // The sheet deletes itself on close, which is why save's callback guards with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(600);
    auto *column = Layouts::column(this, 16, QMargins(20, 20, 20, 20));

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    title->setFont(titleFont);
    column->addWidget(title);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("sharePreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column->addWidget(m_preview);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_copy = new CopyButton(QString(), [this] { copyImage(); }, this);
    m_copy->setObjectName(QStringLiteral("copyImageButton"));
    m_copy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    actions->addWidget(m_copy);
    m_save = new QPushButton(SymbolIcon::icon(QStringLiteral("square.and.arrow.down")), QString(), this);
    m_save->setObjectName(QStringLiteral("saveImageButton"));
    // Turning off autoDefault on Save and Share leaves Return bound to Done, the default button.
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &ShareSessionImageSheet::save);
    actions->addWidget(m_save);
    m_share = new QPushButton(SymbolIcon::icon(QStringLiteral("square.and.arrow.up")), QString(), this);
    m_share->setObjectName(QStringLiteral("shareImageButton"));
    m_share->setAutoDefault(false);
    connect(m_share, &QPushButton::clicked, this, &ShareSessionImageSheet::share);
    actions->addWidget(m_share);
    actions->addStretch(1);
    auto *done = new QPushButton(this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(done);
    column->addLayout(actions);
    // Every user-visible string is set inside the one callback handed to keepTranslated, instead
    // of once in the constructor.
    keepTranslated([this, title, done] {
        setWindowTitle(tr("Share Session"));
        title->setText(windowTitle());
        m_preview->setAccessibleName(tr("Share card for %1").arg(m_session.displayTitle()));
        m_copy->setTitle(tr("Copy Image"));
        m_save->setText(tr("Save…"));
        m_share->setText(tr("Share…"));
        m_share->setToolTip(tr("Writes the image to a private folder and shows it in the file manager"));
        done->setText(SharedVocabulary::done());
    });
    // m_image is still empty at this point, so the placeholder appears, Copy and Save are
    // disabled, and Share is hidden.
    showPreview();
}

void ShareSessionImageSheet::showEvent(QShowEvent *event)
{
    SheetDialog::showEvent(event);
    // Rendering is tied to the show event, not the constructor. startRendering itself ignores
    // repeat shows.
    startRendering();
}

void ShareSessionImageSheet::startRendering()
{
    if (m_started)
        return;
    m_started = true;
    // The loader is parented to the sheet and is deleted later from its own finished handler, once
    // the avatar (possibly null) has arrived.
    auto *loader = new ShareAvatarLoader(this);
    connect(loader, &ShareAvatarLoader::finished, this, [this, loader](const QImage &avatar) {
        loader->deleteLater();
        finishRendering(avatar);
    });
    loader->load(m_services.avatarImages, m_avatarUrl, m_services.avatarTimeoutMilliseconds);
}

void ShareSessionImageSheet::finishRendering(const QImage &avatar)
{
    // Nothing is reported when rendering fails: the placeholder stays and only Done works.
    m_image = m_services.render(m_session, avatar, m_login, QTimeZone::systemTimeZone());
    // m_rendered becomes true even when render returned no image, so hasRendered reports that the
    // render finished, not that it succeeded.
    m_rendered = true;
    showPreview();
    Q_EMIT rendered();
}

void ShareSessionImageSheet::showPreview()
{
    const bool hasImage = m_image.has_value();
    m_copy->setEnabled(hasImage);
    m_save->setEnabled(hasImage);
    m_share->setVisible(hasImage);
    const qreal ratio = devicePixelRatioF();
    // Share is hidden rather than disabled while there is no image.
    QPixmap picture = hasImage ? QPixmap::fromImage(m_image->image) : placeholder(palette(), ratio);
    // Scaled to fit 560 points wide and 560 high, never stretched.
    const QSize box = QSize(560, previewMaxHeight) * ratio;
    // boundedTo keeps the box no larger than the picture, so a small image is never enlarged.
    // Example at ratio 2: a 1200 × 1500 image meets a 1120 × 1120 box and becomes 896 × 1120
    // pixels, which is 448 × 560 points.
    picture = picture.scaled(box.boundedTo(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    m_preview->setPixmap(picture);
    // The label's height is pinned to the picture's height in points, rounded up, and adjustSize
    // then shrinks the sheet to fit.
    m_preview->setFixedHeight(int(std::ceil(picture.height() / ratio)));
    adjustSize();
}

void ShareSessionImageSheet::copyImage()
{
    if (!m_image)
        return;
    // The decoded image is attached for readers that want image data, and the raw PNG bytes under
    // image/png for readers that take the file as is. If decoding fails, only the PNG bytes go on.
    // The clipboard takes ownership of the QMimeData.
    auto *data = new QMimeData;
    QImage decoded;
    if (decoded.loadFromData(m_image->pngData, "PNG"))
        data->setImageData(decoded);
    data->setData(QStringLiteral("image/png"), m_image->pngData);
    QApplication::clipboard()->setMimeData(data);
}

void ShareSessionImageSheet::save()
{
    if (!m_image)
        return;
    // The PNG bytes are copied into the callback, so writing does not depend on the sheet still
    // existing.
    const QByteArray png = m_image->pngData;
    QPointer<ShareSessionImageSheet> self(this);
    m_services.chooseSaveLocation(this, SessionSummaryText::savedImageFileName(m_session.startTime),
                                  [self, png](std::optional<QString> path) {
                                      if (!self || !path)
                                          return; // cancelled: no message
                                      // writePng returns an error message on failure and nothing
                                      // on success.
                                      if (const auto error = SessionShareServices::writePng(*path, png))
                                          self->showFailure(*error);
                                  });
}

void ShareSessionImageSheet::share()
{
    if (!m_image)
        return;
    if (const auto error = m_services.sharePng(m_image->pngData, this))
        showFailure(*error);
}

void ShareSessionImageSheet::showFailure(const QString &message)
{
    // A fresh UUID for each alert. The title says "Save" for share failures too.
    showErrorAlert(this, PresentedError(QUuid::createUuid(), tr("Couldn't Save Image"), message));
}

#include "moc_ShareSessionImageSheet.cpp"
