#pragma once

#include <QTimer>
#include <QToolButton>

#include <functional>

// Puts a text on the clipboard as plain text, replacing whatever it held.
void copyStringToPasteboard(const QString &text);

// Runs its copy action, then reads "Copied" with a check mark for 1.5 seconds. A click while
// it reads "Copied" copies again without lengthening the feedback; hiding the button ends it.
class CopyButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int feedbackMilliseconds = 1500;

    CopyButton(QString title, std::function<void()> copy, QWidget *parent = nullptr);

    bool didCopy() const { return m_didCopy; }
    // The caller's title, shown while no copy has just happened.
    void setTitle(const QString &title);

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void handleClick();
    void setDidCopy(bool didCopy);
    void refresh();

    QString m_title;
    std::function<void()> m_copy;
    bool m_didCopy = false;
    QTimer m_reset;
};

// An icon drawn from a symbol name in the widget's text colour.
QIcon symbolIcon(const QString &symbol, const QPalette &palette, int size = 16);
