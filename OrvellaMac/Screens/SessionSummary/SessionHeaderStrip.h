#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/CardSurface.h"

class QBoxLayout;
class QLabel;

// One headline figure of the header strip: the value above its label, never truncated.
class HeaderMetric : public QWidget
{
    Q_OBJECT

public:
    // `value` is the figure's own widget; `valueText` is what it reads as one string.
    HeaderMetric(const QString &label, QWidget *value, const QString &valueText, QWidget *parent = nullptr);

    QString valueText() const { return m_valueText; }

private:
    QString m_valueText;
};

// The card above both tabs of a session workspace: agent glyph, title, directory, time range,
// agent and entrypoint capsules, the archived badge, and five headline metrics. One row from
// 960 points on, the metrics under the title below that (and before the first measurement),
// wrapping where even that row is too narrow for them.
// The workspace owns it and builds it anew for each loaded session value.
class SessionHeaderStrip : public CardSurface
{
    Q_OBJECT

public:
    explicit SessionHeaderStrip(const SessionDetailData &session, QWidget *parent = nullptr);

    double measuredWidth() const { return m_width; }
    bool isWide() const;
    HeaderMetric *headerMetric(const QString &objectName) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildIdentity(const SessionDetailData &session);
    QWidget *buildMetrics(const SessionDetailData &session);
    void applyWidth(double width);

    double m_width = 0;
    QBoxLayout *m_layout = nullptr;
    QWidget *m_identity = nullptr;
};
