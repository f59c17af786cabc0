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
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow())
            return window;
    }
    return nullptr;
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
