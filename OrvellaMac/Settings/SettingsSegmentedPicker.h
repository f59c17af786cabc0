#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QAbstractButton;

// A row of joined, exclusive buttons: the segmented picker of the settings forms. Showing a
// value (setCurrentIndex) never announces it; only the user's pick does.
class SettingsSegmentedPicker : public QWidget
{
    Q_OBJECT

public:
    SettingsSegmentedPicker(const QString &accessibleName, const QStringList &titles, QWidget *parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    QAbstractButton *button(int index) const;

Q_SIGNALS:
    void picked(int index);

private:
    QButtonGroup *m_group;
};
