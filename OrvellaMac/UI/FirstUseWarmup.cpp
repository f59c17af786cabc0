#include "FirstUseWarmup.h"

#include "Badges.h"
#include "ContentUnavailableView.h"
#include "Labels.h"

#include "Core/DateTimeFormat.h"
#include "Core/Formatters.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace {

// The glyphs most texts of a Latin-script interface are made of.
QString sampleText()
{
    QString text;
    for (char16_t c = u' '; c <= u'~'; ++c)
        text.append(QChar(c));
    return text;
}

// Loads the font's engine and draws the sample as a window would, at the screen's pixel ratio,
// so the glyphs are in the engine's cache the first time a view draws them.
void warmFont(const QFont &font, const QString &text = sampleText())
{
    const QFontMetricsF metrics(font);
    const qreal ratio = qApp->devicePixelRatio();
    // The format of an opaque window's backing store: the glyphs are cached per format.
    QImage canvas((QSizeF(metrics.horizontalAdvance(text), metrics.height()) * ratio).toSize().expandedTo({1, 1}),
                  QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(QPointF(0, metrics.ascent()), text);
}

QFont semibold()
{
    QFont font = QApplication::font();
    font.setWeight(QFont::DemiBold);
    return font;
}

// The fixed font at the 0.85 a secondary line scales its label by (Labels::scaled).
QFont smallFixed()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// The font a table's header measures its sections in: Qt sizes every section to its title in the
// bold of the header's font, whether or not the section is drawn bold.
QFont headerSizing()
{
    QFont font = QApplication::font("QHeaderView");
    font.setBold(true);
    return font;
}

void warm(FirstUseWarmup::Step step)
{
    using Step = FirstUseWarmup::Step;
    switch (step) {
    case Step::fontDatabase:
        // Reads the system's font configuration and lists its fonts, alone: the largest step.
        QFontDatabase::families();
        break;
    case Step::textFont:
        warmFont(QApplication::font());
        break;
    case Step::semiboldFont:
        warmFont(semibold());
        break;
    case Step::fixedFont:
        warmFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        break;
    case Step::smallFixedFont:
        // The first command inspector shows its host name in it, under the host's alias.
        warmFont(smallFixed());
        break;
    case Step::compactFixedFont:
        // The timeline's ids and times: a session window's first view sets its rows in it.
        warmFont(Labels::compactMonospacedFont(QApplication::font("QTreeView")));
        break;
    case Step::headerFont:
        warmFont(headerSizing());
        break;
    case Step::placeholderTitleFont:
        // Every screen's empty, error and inspector placeholders title in it.
        warmFont(ContentUnavailableView::titleFont(QApplication::font("QLabel")));
        break;
    case Step::titledFont:
        // Inspectors title in it.
        warmFont(Labels::titledFont(QApplication::font("QLabel")));
        break;
    case Step::badgeFont:
        warmFont(CapsuleBadge::badgeFont(QApplication::font("QLabel")));
        break;
    case Step::emojiFont:
        // A country's flag: the text font falls back to the system's colour emoji font, whose
        // first glyph costs more than a frame.
        warmFont(QApplication::font(), countryFlagEmoji(QStringLiteral("DE")));
        break;
    case Step::clearIcon:
        // The style reads it from a PNG without naming the format (see ApplicationStyle); the
        // picture then stays in the pixmap cache.
        QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton);
        break;
    case Step::timeOfDay:
        // The locale's pattern generator (shared by every later date) and the time's formatter.
        DateTimeFormat::formatTime(QDateTime::currentDateTime(), DateTimeFormat::Time::seconds);
        break;
    case Step::dateAndTime:
        DateTimeFormat::format(QDateTime::currentDateTime(), DateTimeFormat::Kind::shortDateTime);
        break;
    }
}

} // namespace

FirstUseWarmup *FirstUseWarmup::start(QObject *context)
{
    Q_ASSERT(context);
    auto *warmup = new FirstUseWarmup(context);
    QTimer::singleShot(0, warmup, &FirstUseWarmup::runNext);
    return warmup;
}

FirstUseWarmup::FirstUseWarmup(QObject *context) : QObject(context)
{
}

void FirstUseWarmup::runNext()
{
    const auto step = Step(m_next++);
    warm(step);
    Q_EMIT stepFinished(step);
    if (m_next < stepCount) {
        QTimer::singleShot(0, this, &FirstUseWarmup::runNext);
        return;
    }
    Q_EMIT finished();
    deleteLater();
}

#include "moc_FirstUseWarmup.cpp"
