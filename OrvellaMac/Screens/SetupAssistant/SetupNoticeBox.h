#pragma once

#include "UI/MessageWidget.h"

// The box of the set-up assistant's notices: a symbol in the tint at the leading edge, the
// caller's lines beside it (they wrap, and the box grows with them) and an optional accessory
// at the trailing edge.
class SetupNoticeBox : public MessageWidget
{
    Q_OBJECT

public:
    explicit SetupNoticeBox(QWidget *parent = nullptr);

    using MessageWidget::setSymbol;
    void setSymbol(const QString &symbol, const AdaptiveColor &tint);
    QVBoxLayout *lines() const { return bodyLayout(); }
    void setAccessory(QWidget *accessory) { addAction(accessory); }
};
