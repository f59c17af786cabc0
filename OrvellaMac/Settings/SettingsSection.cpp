/*
 * Builds grouped settings sections. Each has an optional bold header, a framed box whose column
 * layout holds rows, and an optional wrapping secondary footer. Rows enter only through addRow,
 * which adds a hairline before every row after the first and records it on that row, so
 * setRowVisible can toggle both together. The file also provides the scrolling form that stacks
 * sections and the picker factory the forms use.
 */
#include "SettingsSection.h"

#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/PlainScrollArea.h"
#include "UI/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

SettingsSection::SettingsSection(const std::optional<QString> &header, const std::optional<QString> &footer,
                                 QWidget *parent)
    : QWidget(parent)
{
    // Puts 6 px between the header, the box and the footer.
    auto *layout = Layouts::column(this, 6);
    if (header) {
        m_header = Labels::plain(*header, this, QStringLiteral("sectionHeader"));
        QFont bold = m_header->font();
        bold.setBold(true);
        m_header->setFont(bold);
        layout->addWidget(m_header);
    }
    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("sectionBox"));
    m_box->setFrameShape(QFrame::StyledPanel);
    m_box->setAutoFillBackground(true);
    m_box->setBackgroundRole(QPalette::Base);
    // Inside the box there are 12 px side margins and 6 px top and bottom margins, with 6 px
    // between rows and hairlines.
    m_rows = Layouts::column(m_box, 6, QMargins(12, 6, 12, 6));
    layout->addWidget(m_box);
    if (footer) {
        m_footer = Labels::secondary(Labels::wrapping(Labels::plain(*footer, this, QStringLiteral("sectionFooter"))));
        layout->addWidget(m_footer);
    }
}

void SettingsSection::addRow(QWidget *row)
{
    // The first row gets no line. Each later row gets one added just before it, so the third row's
    // line sits between rows two and three.
    if (m_rows->count() > 0) {
        auto *line = new QFrame(m_box);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setForegroundRole(QPalette::Midlight);
        m_rows->addWidget(line);
        // The line is stored as a dynamic property on the row, so the static setRowVisible can
        // find it without the section.
        row->setProperty("sectionSeparator", QVariant::fromValue<QObject *>(line));
    }
    row->setParent(m_box);
    m_rows->addWidget(row);
}

void SettingsSection::setRowVisible(QWidget *row, bool visible)
{
    row->setVisible(visible);
    // A row with no stored line, such as the first, gives a null pointer here, and only the row
    // itself is toggled.
    if (auto *line = qobject_cast<QWidget *>(row->property("sectionSeparator").value<QObject *>()))
        line->setVisible(visible);
}

QWidget *SettingsSection::addLabeledRow(const QString &label, QWidget *control)
{
    // The row is created without a parent. addRow reparents it into the box.
    auto *row = new QWidget;
    auto *layout = Layouts::row(row, -1, QMargins(0, 2, 0, 2));
    QLabel *text = Labels::plain(label, row);
    // A control that grows (a text field) takes the row's width beside its label; any other
    // sits at the trailing edge.
    const bool grows = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    // Stretch 1 on the label pushes a fixed-size control to the trailing edge. A growing control
    // takes the stretch instead, and the label keeps its natural width.
    layout->addWidget(text, grows ? 0 : 1);
    layout->addWidget(control, grows ? 1 : 0, Qt::AlignVCenter);
    addRow(row);
    return row;
}

QLabel *SettingsSection::addValueRow(const QString &label, const QString &objectName)
{
    // The value is parented to the section at first. Adding it to the row's layout reparents it to
    // the row.
    QLabel *value = Labels::plain(QString(), this, objectName);
    addLabeledRow(label, value);
    return value;
}

QWidget *makeSettingsForm(QWidget *parent, std::initializer_list<QWidget *> sections)
{
    // A form taller than its pane scrolls instead of squeezing its rows.
    auto *scroll = plainScrollArea(parent);
    // With no sideways scrolling, the form's width follows the pane.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form starts without a parent. setWidget hands it to the scroll area.
    auto *form = new QWidget;
    auto *layout = Layouts::column(form, 18, QMargins(20, 16, 20, 16));
    for (QWidget *section : sections)
        layout->addWidget(section);
    // The trailing stretch keeps the sections at the top when the form is shorter than its pane.
    layout->addStretch(1);
    scroll->setWidget(form);
    return scroll;
}

SegmentedPicker *makeSettingsPicker(const QString &accessibleName, const QStringList &titles)
{
    return new SegmentedPicker(accessibleName, titles,
                               SegmentedPicker::Options{.minimumSegmentWidth = 64, .startsUnselected = true});
}

#include "moc_SettingsSection.cpp"
