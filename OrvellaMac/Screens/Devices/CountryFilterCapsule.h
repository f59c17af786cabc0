#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The capsule laid over the devices map while a country filter is set: names the country with
// its flag and offers "Show All", which asks the screen to clear the filter.
class CountryFilterCapsule : public QWidget
{
    Q_OBJECT

public:
    explicit CountryFilterCapsule(const QString &countryCode, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QPushButton *showAllButton() const { return m_showAll; }

Q_SIGNALS:
    void clearRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
    QPushButton *m_showAll;
};
