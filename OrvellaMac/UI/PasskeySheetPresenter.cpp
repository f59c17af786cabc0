#include "PasskeySheetPresenter.h"

#include "PasskeySheet.h"
#include "Platform/SecurityKeyPrompt.h"

#include <QApplication>

PasskeySheetPresenter::PasskeySheetPresenter(SecurityKeyPrompt &prompt, QObject *parent)
    : QObject(parent), m_prompt(prompt)
{
    connect(&prompt, &SecurityKeyPrompt::ceremonyStarted, this, &PasskeySheetPresenter::present);
    connect(&prompt, &SecurityKeyPrompt::ceremonyFinished, this, &PasskeySheetPresenter::dismiss);
}

PasskeySheetPresenter::~PasskeySheetPresenter()
{
    delete m_sheet;
}

QWidget *PasskeySheetPresenter::anchorWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Else the largest ordinary window on screen: helper windows (popups, the tray panel, tool
    // windows) are small or of another type, and a sheet over them would sit in a corner.
    QWidget *anchor = nullptr;
    qint64 anchorArea = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        const qint64 area = qint64(window->width()) * window->height();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog) && area > anchorArea) {
            anchor = window;
            anchorArea = area;
        }
    }
    return anchor;
}

void PasskeySheetPresenter::present()
{
    dismiss();
    m_sheet = new PasskeySheet(m_prompt, anchorWindow());
    m_sheet->show();
}

// Not close(): a dialog's close asks reject(), which here cancels, and stays open.
void PasskeySheetPresenter::dismiss()
{
    if (!m_sheet)
        return;
    m_sheet->hide();
    m_sheet->deleteLater();
    m_sheet = nullptr;
}
