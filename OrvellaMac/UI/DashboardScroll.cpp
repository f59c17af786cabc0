#include "DashboardScroll.h"

#include "Layouts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DashboardScroll::DashboardScroll(int maxWidth, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("dashboardScroll"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *centring = Layouts::row(page);
    m_column = new QWidget(page);
    m_column->setObjectName(QStringLiteral("dashboardColumn"));
    m_column->setMaximumWidth(maxWidth);
    m_sections = Layouts::column(m_column, 16, QMargins(28, 14, 28, 32));
    m_sections->addStretch(1);
    // The column takes all the width up to its maximum; equal stretches share the rest, so it
    // stays centred.
    centring->addStretch(1);
    centring->addWidget(m_column, 1000);
    centring->addStretch(1);
    setWidget(page);
}

void DashboardScroll::addSection(QWidget *section)
{
    m_sections->insertWidget(m_sections->count() - 1, section);
}

#include "moc_DashboardScroll.cpp"
