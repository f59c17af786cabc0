#pragma once

#include <QDialog>

// The base of every window-modal sheet: when it first shows, the keyboard focus is in its first
// field, so typed letters land there and a Space cannot press a button of the sheet (or, through
// it, of the window behind). Without a field the default button takes the focus, so no other
// button swallows Return. Return presses the default button and Escape cancels, as in any
// QDialog. The sheet's creator owns it.
class SheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SheetDialog(QWidget *parent = nullptr);

    // The first enabled, visible text-entry field in focus order, or none.
    static QWidget *firstField(QWidget *root);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void focusFirstField();

    bool m_focusPlaced = false;
};
