#include "MainWindow.h"

#include "MacAppModel.h"
#include "MacEnvironment.h"
#include "SignOutConfirmation.h"

#include <QLabel>

MainWindow::MainWindow(MacEnvironment &environment, QString identifier, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(identifier);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Orvella"));
    resize(1240, 820);
    auto *placeholder = new QLabel(tr("Orvella"), this);
    placeholder->setObjectName(QStringLiteral("mainContent"));
    placeholder->setTextFormat(Qt::PlainText);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    m_signOut = new SignOutConfirmation(environment.model(), this);
}
