#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The title row of a billing screen: the navigation title, its subtitle and the screen's
// toolbar controls at the trailing side.
class ScreenHeader : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenHeader(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // Hidden while empty.
    void setSubtitle(const QString &subtitle);
    void addControl(QWidget *control);

    QLabel *titleLabel() const { return m_title; }
    QLabel *subtitleLabel() const { return m_subtitle; }

private:
    QLabel *m_title;
    QLabel *m_subtitle;
    QHBoxLayout *m_controls;
};
