/*
 * Two menu buttons whose menus are rebuilt from the current value each time they open. FilterMenu
 * keeps a set of selected option values and updates its button text and icon tint only when that
 * set actually changes; it emits selectionChanged on the same condition. RangePicker does the same
 * with a single day count. Every menu item's lambda captures its option value and goes through the
 * setter, so the item and the button never disagree.
 */
#include "FilterMenu.h"

#include "Core/Narrowing.h"

#include "SymbolIcon.h"

#include <QEvent>
#include <QMenu>

FilterMenu::FilterMenu(const QString &title, const QString &systemImage, QStringList options, QStringList labels,
                       QWidget *parent)
    : MenuToolButton(parent)
    , m_title(title)
    , m_systemImage(systemImage)
    , m_options(std::move(options))
    , m_labels(std::move(labels))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("filterMenu"));
    setToolTip(title);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &FilterMenu::rebuildMenu);
    updateButton();
}

void FilterMenu::setSelection(const QSet<QString> &selection)
{
    // Equal sets return early, so clearing an already empty selection emits nothing.
    if (selection == m_selection)
        return;
    m_selection = selection;
    updateButton();
    Q_EMIT selectionChanged(m_selection);
}

void FilterMenu::updateButton()
{
    const bool filtering = !m_selection.isEmpty();
    // With two options selected and the title "Status", the button reads "Status (2)"; with none
    // selected it reads just the title.
    setText(filtering ? tr("%1 (%2)").arg(m_title).arg(m_selection.size()) : m_title);
    // While filtering, the icon is tinted with the palette's highlight colour; otherwise a default
    // QColor is passed.
    setIcon(SymbolIcon::icon(m_systemImage, filtering ? palette().color(QPalette::Highlight) : QColor()));
}

void FilterMenu::rebuildMenu()
{
    const bool filtering = !m_selection.isEmpty();
    m_menu->clear();
    for (int i = 0; i < m_options.size(); ++i) {
        const QString option = m_options.at(i);
        // A missing label falls back to the option value itself, so a labels list shorter than
        // options still shows every option.
        QAction *item = m_menu->addAction(m_labels.value(i, option));
        item->setCheckable(true);
        item->setChecked(m_selection.contains(option));
        // The toggle works on a copy of m_selection and hands it to setSelection. The open menu is
        // not rebuilt; that happens on its next open.
        connect(item, &QAction::toggled, this, [this, option](bool on) {
            QSet<QString> next = m_selection;
            if (on)
                next.insert(option);
            else
                next.remove(option);
            setSelection(next);
        });
    }
    if (filtering) {
        m_menu->addSeparator();
        QAction *clear = m_menu->addAction(tr("Clear"));
        clear->setObjectName(QStringLiteral("clearItem"));
        // Passing an empty set removes the count and the tint through updateButton.
        connect(clear, &QAction::triggered, this, [this] { setSelection({}); });
    }
}

RangePicker::RangePicker(QList<int> options, int days, QWidget *parent)
    : MenuToolButton(parent)
    , m_options(std::move(options))
    , m_days(days)
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("rangePicker"));
    setIcon(SymbolIcon::icon(QStringLiteral("calendar")));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &RangePicker::rebuildMenu);
    // retranslateUi also gives the button its first text, from the initial days value.
    retranslateUi();
}

void RangePicker::changeEvent(QEvent *event)
{
    MenuToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void RangePicker::retranslateUi()
{
    setToolTip(tr("Date Range"));
    setText(title(m_days));
}

QString RangePicker::title(int days)
{
    // Only exactly 365 gets its own name. Any other count, such as 30, takes the %n plural form
    // ("Last 30 Days") with countShown(days) as the count.
    if (days == 365)
        return tr("Last Year");
    return tr("Last %n Days", nullptr, countShown(days));
}

void RangePicker::setDays(int days)
{
    if (days == m_days)
        return;
    m_days = days;
    // Only the text changes here; the tooltip keeps its translated value.
    setText(title(m_days));
    Q_EMIT daysChanged(days);
}

void RangePicker::rebuildMenu()
{
    m_menu->clear();
    for (int option : std::as_const(m_options)) {
        QAction *item = m_menu->addAction(title(option));
        // The checkmark marks the bound count; when m_days is not among the options, no item is
        // marked.
        if (option == m_days)
            item->setIcon(SymbolIcon::icon(QStringLiteral("checkmark")));
        item->setData(option);
        connect(item, &QAction::triggered, this, [this, option] { setDays(option); });
    }
}

#include "moc_FilterMenu.cpp"
