#pragma once

#include <QObject>

class QLabel;

// Makes a label's text selectable when the pointer first reaches it instead of at once. A
// selectable label keeps a whole text document and its layout for its text (a few kilobytes
// each), which most labels never use: a deferred one holds none until it is pointed at, pressed
// or given the focus. Only a top-aligned label is deferred, since it paints its text in the same
// pixels either way; any other label becomes selectable at once, as does a wrapping label whose
// width follows its text. Until then the label reports no interaction flags and QLabel's
// selection functions have nothing to select. One shared filter serves every label with the same
// flags.
class DeferredTextSelection : public QObject
{
    Q_OBJECT

public:
    // Gives `label` the selection `flags` (by mouse, by keyboard or both), deferred where it
    // looks the same; the focus policy they bring comes with them.
    static void apply(QLabel *label, Qt::TextInteractionFlags flags);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DeferredTextSelection(Qt::TextInteractionFlags flags, QObject *parent);

    static DeferredTextSelection *shared(Qt::TextInteractionFlags flags);
    static bool paintsAlike(const QLabel *label);
    void activate(QLabel *label);

    Qt::TextInteractionFlags m_flags;
};
