#pragma once

#include <QWidget>

class QLabel;

// The capsule laid over the devices map while a country filter is set: names the country with
// its flag and offers "Show All", which asks the screen to clear the filter.
class CountryFilterCapsule : public QWidget
{
    Q_OBJECT

public:
    explicit CountryFilterCapsule(const QString &countryCode, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }

Q_SIGNALS:
    void clearRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
};
