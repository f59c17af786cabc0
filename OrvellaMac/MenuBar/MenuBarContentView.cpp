#include "MenuBarContentView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MenuBarContentView::MenuBarContentView(std::function<void()> showMainWindow, std::function<void()> openSettings,
                                       QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("menuBarContent"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Orvella"), this);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto *open = new QPushButton(tr("Open Orvella"), this);
    open->setObjectName(QStringLiteral("openMainWindow"));
    layout->addWidget(open);
    auto *settings = new QPushButton(tr("Settings…"), this);
    settings->setObjectName(QStringLiteral("openSettings"));
    layout->addWidget(settings);
    connect(open, &QPushButton::clicked, this, [showMainWindow] { showMainWindow(); });
    connect(settings, &QPushButton::clicked, this, [openSettings] { openSettings(); });
}
