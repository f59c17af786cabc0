#include "ErrorAlert.h"

#include "Stores/StoreMutations.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

QMessageBox *showErrorAlert(QWidget *parent, const PresentedError &error, std::function<void()> onClosed)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("errorAlert"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(error.title());
    box->setText(error.title());
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(error.message());
    // The message comes from the service or the system: never interpreted as rich text.
    for (QLabel *label : box->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    QPushButton *ok = box->addButton(QCoreApplication::translate("ErrorAlert", "OK"), QMessageBox::RejectRole);
    ok->setObjectName(QStringLiteral("okButton"));
    box->setEscapeButton(ok);
    box->setDefaultButton(ok);
    if (onClosed)
        QObject::connect(box, &QMessageBox::finished, box, [onClosed = std::move(onClosed)] { onClosed(); });
    fitAlertWidth(box);
    box->open();
    return box;
}

namespace {

// Whether the text, wrapped at `width`, breaks its lines only at spaces: a path or a link is
// broken after a slash or a hyphen too, where a narrow column would.
bool breaksOnlyAtSpaces(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool clean = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        if (end > 0 && end < text.size() && !text.at(end - 1).isSpace() && !text.at(end).isSpace())
            clean = false;
    }
    layout.endLayout();
    return clean;
}

} // namespace

void fitAlertWidth(QMessageBox *box)
{
    auto *message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!message)
        message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!message)
        return;
    const QFontMetrics metrics(message->font());
    // As wide as Qt lets a message box grow: most of a small screen, else the screen less
    // room for the window behind, at most 1000 px.
    const QScreen *screen = box->parentWidget() ? box->parentWidget()->screen() : box->screen();
    const int available = screen ? screen->availableGeometry().width() : 1000;
    const int room = qMax(0, available <= 1024 ? available - 120 : qMin(available - 480, 1000));
    int width = qMin(metrics.averageCharWidth() * 60, room);
    // Wider, a step at a time, until no path or link in it is broken across lines.
    while (width < room && !breaksOnlyAtSpaces(message->text(), message->font(), width))
        width = qMin(room, width + metrics.averageCharWidth() * 4);
    message->setMinimumWidth(width);
}

QCoro::Task<bool> alertOnFailure(QCoro::Task<> action, QWidget *parent, QString title)
{
    // Taken before the first suspension, while the caller knows `parent` lives.
    QPointer<QWidget> guard(parent);
    try {
        co_await std::move(action);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (guard && !isCancellationError(failure))
            showErrorAlert(guard, PresentedError::fromFailure(title, failure));
        co_return false;
    }
    co_return true;
}

StoreErrorAlert::StoreErrorAlert(QWidget *host, QString title, Read read, Clear clear)
    : QObject(host)
    , m_host(host)
    , m_title(std::move(title))
    , m_read(std::move(read))
    , m_clear(std::move(clear))
{
}

StoreErrorAlert::StoreErrorAlert(QWidget *host, QString title, StoreMutations &mutations)
    : StoreErrorAlert(
          host, std::move(title),
          [guarded = QPointer(&mutations)]() -> std::optional<StoreError> {
              return guarded ? guarded->error() : std::nullopt;
          },
          [guarded = QPointer(&mutations)] {
              if (guarded)
                  guarded->setError(std::nullopt);
          })
{
    connect(&mutations, &StoreMutations::errorChanged, this, &StoreErrorAlert::sync);
    sync();
}

std::optional<PresentedError> StoreErrorAlert::presentedError() const
{
    return PresentedError::fromStoreError(m_read(), m_title);
}

void StoreErrorAlert::setPresentedError(const std::optional<PresentedError> &error)
{
    if (!error)
        m_clear();
}

void StoreErrorAlert::sync()
{
    const std::optional<PresentedError> error = presentedError();
    if (!error) {
        if (m_alert)
            m_alert->close();
        return;
    }
    if (m_alert && m_shownId == error->id())
        return;
    if (m_alert)
        m_alert->close();
    m_shownId = error->id();
    QPointer<StoreErrorAlert> guard(this);
    const QUuid shownId = error->id();
    m_alert = showErrorAlert(m_host, *error, [guard, shownId] {
        // Clears only the error this alert showed, not a newer one that replaced it.
        if (guard && guard->presentedError() && guard->presentedError()->id() == shownId)
            guard->setPresentedError(std::nullopt);
    });
}

#include "moc_ErrorAlert.cpp"
