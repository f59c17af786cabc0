#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Asks before an action that destroys data: a warning dialog with the caller's title, an
// optional message, a destructive button and "Cancel". The action captures its pending item
// when presented, so closing the dialog never takes the item away from it. The caller hands the
// texts as functions that translate them, so an open dialog follows a change of the interface
// language. Owned by the screen.
class DestructiveConfirmation : public QObject
{
    Q_OBJECT

public:
    // A text in the current language, asked again on every language change.
    using Text = std::function<QString()>;

    explicit DestructiveConfirmation(QWidget *host);

    // An empty `message` shows none.
    void present(Text title, Text actionTitle, Text message, std::function<void()> action);
    // The pending item went away elsewhere: closes the dialog without running the action.
    void dismiss();
    bool isPresented() const { return m_dialog; }
    // What every confirmation of a destructive action shares: the warning icon (the error icon
    // is for what already failed) and a width that keeps its sentences on a few lines. Called
    // once its texts are set, since setting one lays the box out anew.
    static void shape(QMessageBox *box);
    static constexpr int minimumTextWidth = 360;
    QMessageBox *dialog() const { return m_dialog; }

Q_SIGNALS:
    // The dialog closed, by either button or otherwise: the screen clears its pending item.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();

    QPointer<QWidget> m_host;
    QPointer<QMessageBox> m_dialog;
    Text m_title;
    Text m_actionTitle;
    Text m_message;
};
