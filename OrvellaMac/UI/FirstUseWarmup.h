#pragma once

#include <QObject>

// Pays once, after the application's first frame, what the first screen of a kind would pay
// within its own first frame: the font engines and glyphs of the fonts the views write in (and
// of the bold one tables size their header sections in, of the placeholders' and inspectors'
// titles and of badges, and the colour emoji font flags are drawn from), the text field's clear icon (whose
// picture makes Qt load every image-format plugin) and the locale's date patterns. One step a turn of the event loop, so that no turn grows by more than
// one of them; the warm-up belongs to the context it was started with and ends with it.
class FirstUseWarmup : public QObject
{
    Q_OBJECT

public:
    enum class Step {
        fontDatabase,
        textFont,
        semiboldFont,
        fixedFont,
        smallFixedFont,
        compactFixedFont,
        headerFont,
        placeholderTitleFont,
        titledFont,
        badgeFont,
        emojiFont,
        clearIcon,
        timeOfDay,
        dateAndTime
    };
    Q_ENUM(Step)
    static constexpr int stepCount = int(Step::dateAndTime) + 1;

    // Starts the warm-up on the turns of the event loop that follow; nothing runs in this call.
    // The warm-up deletes itself once its last step has run.
    static FirstUseWarmup *start(QObject *context);

Q_SIGNALS:
    void stepFinished(FirstUseWarmup::Step step);
    void finished();

private:
    explicit FirstUseWarmup(QObject *context);

    void runNext();

    int m_next = 0;
};
