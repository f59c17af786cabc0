/*
 * Builds the set-up step rail, a column of StepRow widgets that each hold a SetupStepGlyph beside
 * a title and a detail label. setItems compares the new items' keys with those of the rows already
 * shown. When the count or any key differs, it deletes every row and makes new ones through
 * makeRow; otherwise it keeps them. updateRow then writes the status, font weight, colours, texts
 * and accessible name into each row whose item changed. m_items and m_rows are kept the same
 * length and order, which changeEvent relies on when it reapplies every item after a palette or
 * language change.
 */
#include "SetupStepRail.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/LineBreaks.h"
#include "UI/Palette.h"
#include "UI/SymbolPainter.h"
#include "UI/SharedVocabulary.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using Status = SetupStepItem::Status;

// A rail row: tinted with the accent colour behind a running step.
class StepRow : public QWidget
{
public:
    using QWidget::QWidget;

    // Repaints only when the flag flips, so repeated updates of a running row schedule no paint.
    void setRunning(bool running)
    {
        if (running == m_running)
            return;
        m_running = running;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A row that is not running paints nothing itself, so the rail's background shows through.
        if (!m_running)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = Palette::color(Palette::accentBlue, palette());
        // A faint 14% alpha of the accent, so the title and detail drawn on top stay readable.
        tint.setAlphaF(0.14f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        // Rounds the whole row rect with corner radius 10; the texts and glyph sit inside it
        // because of the row layout's margins.
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }

private:
    bool m_running = false;
};

void setTextColor(QLabel *label, const QColor &color)
{
    // Works on a copy of the label's palette and assigns it back, since a label's colours change
    // only through setPalette.
    QPalette palette = label->palette();
    // A label draws in Text instead of WindowText where its host's background is Base.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

} // namespace

SetupStepGlyph::SetupStepGlyph(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupStepGlyph"));
    setFixedSize(18, 18);
    // Set from the start so the glyph has a name for its default pending status before any
    // setStatus.
    setAccessibleName(accessibleLabel(m_status));
}

void SetupStepGlyph::setStatus(Status status)
{
    // An unchanged status skips both the accessible-name update and the repaint.
    if (status == m_status)
        return;
    m_status = status;
    setAccessibleName(accessibleLabel(status));
    update();
}

// Names passed to SymbolPainter::paint. Pending and running fall through to the empty string, and
// paintEvent returns before drawing a symbol for them.
QString SetupStepGlyph::symbolOf(Status status)
{
    switch (status) {
    case Status::done:
        return QStringLiteral("checkmark");
    case Status::skipped:
        return QStringLiteral("minus");
    case Status::attention:
        return QStringLiteral("exclamationmark");
    case Status::failed:
        return QStringLiteral("xmark");
    case Status::pending:
    case Status::running:
        break;
    }
    // Reached only for a value outside the six enumerators.
    return {};
}

// Done and Failed come from SharedVocabulary so they read as on other screens; the rest are
// translated in this class's context.
QString SetupStepGlyph::accessibleLabel(Status status)
{
    switch (status) {
    case Status::pending:
        return tr("Pending");
    case Status::running:
        return tr("In progress");
    case Status::done:
        return SharedVocabulary::done();
    case Status::skipped:
        return tr("Skipped");
    case Status::attention:
        return tr("Needs attention");
    case Status::failed:
        return SharedVocabulary::failed();
    }
    return {};
}

void SetupStepGlyph::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // tr() was resolved when the name was set, so a language change has to set it again.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(accessibleLabel(m_status));
}

void SetupStepGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = this->palette();
    // A fixed 18×18 box matching setFixedSize, so the drawing does not scale with the widget's
    // rect.
    const QRectF box(0, 0, 18, 18);
    // Insets by half the pen width. For example, width 2 draws the ellipse in (1, 1, 16, 16), so
    // the stroke ends exactly at the box edges.
    const auto ring = [&](const QColor &color, qreal width) {
        painter.setPen(QPen(color, width));
        painter.setBrush(Qt::NoBrush);
        // Stroked inside the bounds.
        painter.drawEllipse(box.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    };
    const auto filled = [&](const AdaptiveColor &color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(color, palette));
        painter.drawEllipse(box);
    };
    // The symbol defaults to the card background colour, so it looks cut out of the filled circle.
    // Skipped has no fill and overrides this with muted text.
    QColor symbolColor = Palette::color(Palette::cardBackground, palette);
    qreal symbolSize = 9;
    switch (m_status) {
    case Status::pending:
        ring(Palette::color(Palette::controlBorder, palette), 1.5);
        return;
    case Status::running: {
        const QColor accent = Palette::color(Palette::accentBlue, palette);
        ring(accent, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        // A dot of radius 3 at the centre, inside the accent ring.
        painter.drawEllipse(box.center(), 3, 3);
        return;
    }
    case Status::skipped:
        ring(Palette::color(Palette::controlBorder, palette), 1.5);
        symbolColor = Palette::color(Palette::mutedText, palette);
        // Skipped draws a slightly smaller symbol (8 instead of 9) on its outline ring.
        symbolSize = 8;
        break;
    case Status::done:
        filled(Palette::success);
        break;
    case Status::attention:
        filled(Palette::warning);
        break;
    case Status::failed:
        filled(Palette::danger);
        break;
    }
    // Centres a square of symbolSize on the box. For size 9 the box is at 9 − 4.5 = 4.5, giving
    // (4.5, 4.5, 9, 9).
    const QRectF symbolBox(box.center().x() - symbolSize / 2, box.center().y() - symbolSize / 2, symbolSize, symbolSize);
    SymbolPainter::paint(painter, symbolBox, symbolOf(m_status), symbolColor);
}

// The layout is created on this widget, so rows added later stack top to bottom with no margins
// and 4 between them.
SetupStepRail::SetupStepRail(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("setupStepRail"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);
}

QString SetupStepRail::statusName(Item::Status status)
{
    // Indexed by the enum's underlying value, so this order must match the declaration order of
    // Status. The result goes into each row's "status" property.
    static const char *names[] = {"pending", "running", "done", "skipped", "attention", "failed"};
    return QLatin1String(names[int(status)]);
}

void SetupStepRail::setItems(const std::vector<Item> &items)
{
    // Compares keys against m_items and uses m_rows.size() as its length, since the two vectors
    // are kept equal.
    const auto sameSteps = [&] {
        if (items.size() != m_rows.size())
            return false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].key != m_items[i].key)
                return false;
        }
        return true;
    };
    if (!sameSteps()) {
        // Deleting the row widget also deletes its glyph and labels, which are its Qt children.
        for (Row &row : m_rows)
            delete row.widget;
        m_rows.clear();
        // Emptying m_items makes the loop below treat every new row as changed, so updateRow fills
        // each one.
        m_items.clear();
        for (const Item &item : items) {
            m_rows.push_back(makeRow(item.key));
            m_layout->addWidget(m_rows.back().widget);
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // An unchanged item keeps its row untouched, text selection included.
        if (i < m_items.size() && m_items[i] == items[i])
            continue;
        updateRow(m_rows[i], items[i]);
    }
    // Stored only after the loop, so the comparison above sees the previous items.
    m_items = items;
}

// Every widget is parented to the new StepRow, so deleting row.widget frees the whole row.
SetupStepRail::Row SetupStepRail::makeRow(const QString &key)
{
    Row row;
    auto *widget = new StepRow(this);
    row.widget = widget;
    widget->setObjectName(QStringLiteral("setupStep-") + key);
    auto *layout = Layouts::row(widget, 10, QMargins(8, 8, 8, 8));
    row.glyph = new SetupStepGlyph(widget);
    // Top-aligned so the glyph stays beside the first line of a wrapped title.
    layout->addWidget(row.glyph, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    row.title = new QLabel(widget);
    row.title->setObjectName(QStringLiteral("setupStepTitle"));
    row.title->setTextFormat(Qt::PlainText);
    // A minimum height of 18 equals the glyph's size, so a one-line title is never shorter than
    // its glyph.
    row.title->setMinimumHeight(18);
    row.title->setWordWrap(true);
    row.detail = Labels::selectable(Labels::wrapping(Labels::plain({}, widget, QStringLiteral("setupStepDetail"))));
    QFont subheadline = row.detail->font();
    // The detail is one point smaller than the default font.
    subheadline.setPointSizeF(subheadline.pointSizeF() - 1);
    row.detail->setFont(subheadline);
    texts->addWidget(row.title);
    texts->addWidget(row.detail);
    // Stretch 1 gives the text column all the width left after the glyph.
    layout->addLayout(texts, 1);
    return row;
}

void SetupStepRail::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The glyphs resolve their colours when they paint; the labels' colours and the status in
    // each row's accessible name are set here.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) {
        for (size_t i = 0; i < m_rows.size(); ++i)
            updateRow(m_rows[i], m_items[i]);
    }
}

void SetupStepRail::updateRow(Row &row, const Item &item)
{
    const QPalette &palette = this->palette();
    row.widget->setProperty("status", statusName(item.status));
    // The cast holds because every row widget comes from makeRow, which always makes a StepRow.
    static_cast<StepRow *>(row.widget)->setRunning(item.status == Item::Status::running);
    row.glyph->setStatus(item.status);
    // A step's title wraps between phrases in Japanese, never leaving one character on a line.
    if (const QString title = LineBreaks::joined(item.title); row.title->text() != title)
        row.title->setText(title);
    QFont font = row.title->font();
    // Reset to Normal for every other status, since a reused row may have been running before.
    font.setWeight(item.status == Item::Status::running ? QFont::DemiBold : QFont::Normal);
    row.title->setFont(font);
    const QColor secondary = Palette::color(Palette::mutedText, palette);
    // Pending titles are muted and all others use the window text colour. The detail turns the
    // danger colour only when failed.
    setTextColor(row.title, item.status == Item::Status::pending ? secondary : palette.color(QPalette::WindowText));
    setTextColor(row.detail, item.status == Item::Status::failed ? Palette::color(Palette::danger, palette) : secondary);
    // Set only when it differs, so an unchanged detail keeps the user's text selection.
    if (row.detail->text() != item.detail)
        row.detail->setText(item.detail);
    // Built from the raw title rather than the line-broken one, followed by the detail and the
    // glyph's status word.
    row.widget->setAccessibleName(item.title + QStringLiteral(", ") + item.detail + QStringLiteral(", ")
                                  + SetupStepGlyph::accessibleLabel(item.status));
}

#include "moc_SetupStepRail.cpp"
