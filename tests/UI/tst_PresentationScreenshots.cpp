/*
 * Renders each presented component of the UI kit in a light and a dark appearance and saves the
 * grabs as PNG files to be looked at. render_data makes one row per component and appearance. For
 * each row, render builds the component in a scratch window and waits for it to be exposed, and
 * for avatars also waits for their pictures. It then grabs the component's own window and saves it
 * under kit- plus the row tag. Avatar pictures come from PortraitAccessManager, which swaps every
 * request for a PNG drawn on the spot.
 */
#include "ScreenshotAppearance.h"
#include "UI/CopyButton.h"
#include "UI/DestructiveConfirmation.h"
#include "UI/ErrorAlert.h"
#include "UI/MacSheetForm.h"
#include "UI/UserAvatarView.h"

#include <QBuffer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Answers every picture request with a drawn portrait through a data: URL, so no network is
// touched.
class PortraitAccessManager : public QNetworkAccessManager
{
protected:
    // The request's own URL is dropped: a 96 by 96 portrait is painted and encoded as PNG, and the
    // base class is asked to load it from a base64 data: URL, keeping the caller's operation and
    // body.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &, QIODevice *data) override
    {
        QImage image(96, 96, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 96);
        sky.setColorAt(0, QColor(0x7DD3FC));
        sky.setColorAt(1, QColor(0x2563EB));
        painter.fillRect(image.rect(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFDE68A));
        painter.drawEllipse(QRectF(30, 18, 36, 40));
        painter.setBrush(QColor(0x1E3A8A));
        painter.drawEllipse(QRectF(14, 62, 68, 60));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QUrl answer(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
        return QNetworkAccessManager::createRequest(op, QNetworkRequest(answer), data);
    }
};

} // namespace

// Renders the kit's presented states, light and dark, into PNG files to be looked at: the
// error alert, the destructive confirmation, a busy sheet, the copy button's "Copied" state
// and avatars with a picture.
class tst_PresentationScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resets to the light appearance after each row, so a dark row, even one that fails, cannot
    // carry its appearance into later rows.
    void cleanup() { setScreenshotAppearance(false); }

    void render_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("dark");
        for (const char *component : {"error-alert", "destructive-confirmation", "sheet-busy-markup-title", "copy-button", "avatars"}) {
            // The tag, such as avatars-dark, also names the saved file, giving kit-avatars-dark.
            QTest::addRow("%s-light", component) << QString::fromLatin1(component) << false;
            QTest::addRow("%s-dark", component) << QString::fromLatin1(component) << true;
        }
    }

    void render()
    {
        QFETCH(QString, component);
        QFETCH(bool, dark);
        setScreenshotAppearance(dark);
        // Outlives the avatars that load through it.
        PortraitAccessManager images;
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(480, 200);
        auto *row = new QHBoxLayout(&window);
        // The window is grabbed by default; the alert, confirmation and sheet rows replace it with
        // their own window, which is then the one shot.
        QWidget *shot = &window;
        DestructiveConfirmation confirmation(&window);
        QList<UserAvatarView *> avatars;

        if (component == QStringLiteral("error-alert")) {
            // The parent is shown first so the alert opens over a visible window.
            window.show();
            shot = showErrorAlert(&window, PresentedError(QUuid::createUuid(), QStringLiteral("Couldn't Create the Team"),
                                                          QStringLiteral("The request timed out. Check your connection and <b>try</b> again.")));
        } else if (component == QStringLiteral("destructive-confirmation")) {
            window.show();
            confirmation.present([] { return QStringLiteral("Delete Account"); }, [] { return QStringLiteral("Delete Account"); },
                                 [] { return QStringLiteral("Your sessions, commands and reports will be deleted. This cannot be undone."); },
                                 [] {});
            shot = confirmation.dialog();
        } else if (component == QStringLiteral("sheet-busy-markup-title")) {
            window.show();
            auto *form = new QWidget;
            auto *rows = new QFormLayout(form);
            // Angle brackets in the field and bold markup in the title show how markup in text is
            // drawn in the sheet.
            rows->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("Platform <Team>")));
            auto *sheet = new MacSheetForm([] { return QStringLiteral("Rename <b>Platform</b>"); },
                                           [] { return QStringLiteral("Rename"); }, form,
                                           [](std::stop_token) -> QCoro::Task<> { co_return; }, &window);
            sheet->resize(420, 200);
            // Busy is set before the sheet opens, so the grab catches it in its busy state.
            sheet->setBusy(true);
            sheet->open();
            shot = sheet;
        } else if (component == QStringLiteral("copy-button")) {
            // Titled, as in forms, and icon only, as in code blocks; each idle and just clicked.
            QList<CopyButton *> copied;
            for (const auto style : {Qt::ToolButtonTextBesideIcon, Qt::ToolButtonIconOnly}) {
                for (const bool clicked : {false, true}) {
                    auto *button = new CopyButton(QStringLiteral("Copy Command"), [] {}, &window);
                    button->setToolButtonStyle(style);
                    row->addWidget(button);
                    if (clicked)
                        copied.append(button);
                }
            }
            row->addStretch();
            window.show();
            // Clicks happen only after the window is shown; each clicked button must report the
            // copy and relabel itself Copied.
            for (CopyButton *button : std::as_const(copied)) {
                button->click();
                QVERIFY(button->didCopy());
                QCOMPARE(button->text(), QStringLiteral("Copied"));
            }
        } else {
            for (const double size : {24.0, 40.0, 64.0}) {
                auto *avatar = new UserAvatarView(&images, QUrl(QStringLiteral("https://avatars.example.com/u/1.png")), size,
                                                  QStringLiteral("ann"), &window);
                avatars.append(avatar);
                row->addWidget(avatar);
            }
            // Only the largest avatar gets setKestrove(true).
            avatars.last()->setKestrove(true);
            row->addStretch();
            window.show();
            // Each avatar must finish loading its drawn portrait before the grab, so the saved
            // image shows pictures.
            for (UserAvatarView *avatar : std::as_const(avatars))
                QTRY_VERIFY(avatar->hasPicture());
        }
        QVERIFY(QTest::qWaitForWindowExposed(shot));
        // Pending events, such as paints queued by showing, are handled before grabbing.
        QCoreApplication::processEvents();
        const QImage image = shot->grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY(Screenshots::save(image, QStringLiteral("kit-") + QLatin1String(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_PresentationScreenshots)
#include "tst_PresentationScreenshots.moc"
