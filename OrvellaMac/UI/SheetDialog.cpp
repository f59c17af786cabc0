#include "SheetDialog.h"

#include "Layouts.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

namespace {

bool isEditableField(QWidget *widget)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<QTextEdit *>(widget))
        return !rich->isReadOnly();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<QAbstractSpinBox *>(widget) != nullptr;
}

bool canTakeFocus(QWidget *widget, QWidget *root)
{
    return widget->isEnabled() && widget->isVisibleTo(root) && (widget->focusPolicy() & Qt::TabFocus);
}

// The focus chain, not the creation order of the children, is the order Tab walks.
template<typename Predicate>
QWidget *firstInFocusChain(QWidget *root, Predicate matches)
{
    for (QWidget *widget = root->nextInFocusChain(); widget && widget != root; widget = widget->nextInFocusChain()) {
        if (root->isAncestorOf(widget) && matches(widget) && canTakeFocus(widget, root))
            return widget;
    }
    return nullptr;
}

QWidget *firstControl(QWidget *root)
{
    return firstInFocusChain(root, [](QWidget *widget) { return !qobject_cast<QPushButton *>(widget); });
}

QPushButton *defaultButton(QWidget *root)
{
    const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && canTakeFocus(button, root))
            return button;
    }
    return nullptr;
}

} // namespace

SheetDialog::SheetDialog(QWidget *parent) : QDialog(parent) {}

void SheetDialog::keepTranslated(std::function<void()> setTexts)
{
    setTexts();
    m_setTexts.push_back(std::move(setTexts));
}

void SheetDialog::setRowLabel(QFormLayout *form, QWidget *field, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(field))) {
        label->setText(text);
        return;
    }
    // A row added with an empty label text has no label: the form makes none for it.
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(field, &row, &role);
    if (row < 0 || role != QFormLayout::FieldRole)
        return;
    auto *label = new QLabel(text);
    label->setBuddy(field);
    form->setWidget(row, QFormLayout::LabelRole, label);
}

QPushButton *SheetDialog::addDoneButton(QBoxLayout *row)
{
    auto *done = new QPushButton(this);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(done);
    return done;
}

QPushButton *SheetDialog::addFormFooter(QBoxLayout *layout, QWidget *busy, QPushButton *confirm)
{
    auto *buttons = Layouts::row(nullptr, 8, QMargins(20, 12, 20, 0));
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(busy);
    buttons->addWidget(confirm);
    layout->addLayout(buttons);
    return cancel;
}

void SheetDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void SheetDialog::retranslateUi()
{
    for (const std::function<void()> &setTexts : m_setTexts)
        setTexts();
}

QWidget *SheetDialog::firstField(QWidget *root)
{
    return firstInFocusChain(root, isEditableField);
}

void SheetDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A sheet's multi-line fields pass Tab on, as its one-line fields do: a tab typed into them
    // would go out with what the sheet sends, and the footer's buttons would never be reached.
    for (auto *editor : findChildren<QPlainTextEdit *>())
        editor->setTabChangesFocus(true);
    for (auto *editor : findChildren<QTextEdit *>())
        editor->setTabChangesFocus(true);
    // Once: a sheet shown again after being hidden keeps the field the user left.
    if (!m_focusPlaced && !event->spontaneous()) {
        m_focusPlaced = true;
        focusFirstField();
        // Keys go to the sheet even where nothing activates a new window for it (some window
        // managers leave the focus on the window behind), which would take them instead.
        activateWindow();
    }
}

void SheetDialog::focusFirstField()
{
    // Set before the window is activated, so activation gives the focus to this widget
    // instead of to the first button of the chain.
    if (QWidget *field = firstField(this)) {
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QPushButton *button = defaultButton(this)) {
        button->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A sheet of switches whose default waits for a change: its first control, never a button
    // that a Space would press.
    if (QWidget *control = firstControl(this))
        control->setFocus(Qt::OtherFocusReason);
}

#include "moc_SheetDialog.cpp"
