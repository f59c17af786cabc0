#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QBoxLayout;
class QFormLayout;
class QPushButton;

// The base of every window-modal sheet: when it first shows, the keyboard focus is in its first
// field, so typed letters land there and a Space cannot press a button of the sheet (or, through
// it, of the window behind). Without a field the default button takes the focus, so no other
// button swallows Return. Its multi-line fields pass Tab on to the next field, as one-line fields
// do. Return presses the default button and Escape cancels, as in any
// QDialog. Texts set through keepTranslated() follow a change of the interface language while
// the sheet stays open, keeping what the user typed and chose. The sheet's creator owns it.
class SheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SheetDialog(QWidget *parent = nullptr);

    // The first enabled, visible text-entry field in focus order, or none.
    static QWidget *firstField(QWidget *root);

protected:
    // Runs `setTexts` now and again on every language change. It sets texts, or shows again what
    // the sheet already holds, never changing what the user typed or chose; it may run any
    // number of times.
    void keepTranslated(std::function<void()> setTexts);
    // Sets the text of the label of `field`'s row in a form layout, making the label when the
    // row was added without one.
    static void setRowLabel(QFormLayout *form, QWidget *field, const QString &text);
    // The sheet's default button that closes it as accepted, added to `row` and named
    // "doneButton"; the caller sets its text.
    QPushButton *addDoneButton(QBoxLayout *row);
    // The footer row of a form sheet, added to `layout`: "Cancel" (named "cancelButton", never
    // pressed by Return) at the leading end, `busy` and `confirm` at the trailing end. Returns
    // "Cancel"; the caller sets the texts and connects the buttons.
    QPushButton *addFormFooter(QBoxLayout *layout, QWidget *busy, QPushButton *confirm);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void focusFirstField();
    void retranslateUi();

    std::vector<std::function<void()>> m_setTexts;

    bool m_focusPlaced = false;
};
