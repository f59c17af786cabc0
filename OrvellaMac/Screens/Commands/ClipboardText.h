#pragma once

#include <QObject>
#include <QString>

// Puts texts on the clipboard. A long one is held here too, so that when the clipboard lets it
// go (the next copy, here or in any application) its last reference is dropped on a worker:
// freeing the tens of megabytes a million commands make hands their pages back to the system,
// which held the GUI thread for longer than a frame.
class ClipboardText : public QObject
{
    Q_OBJECT

public:
    // Texts of at least this many characters are held (about a megabyte).
    static constexpr qsizetype kHeldFrom = qsizetype(1) << 19;

    explicit ClipboardText(QObject *parent = nullptr);
    ~ClipboardText() override;

    void setText(const QString &text);

private:
    void releaseHeld();

    QString m_held;
    bool m_setting = false;
};
