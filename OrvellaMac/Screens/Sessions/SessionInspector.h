#pragma once

#include "Stores/Sessions/SessionEdgeData.h"

#include <QUrl>
#include <QWidget>

#include <optional>
#include <vector>

class QPushButton;
class UrlOpener;

// The inspector of one selected session: title, path and figures, the AI summary, the
// session's details, the share control, and "Open in New Window" and "Open Session", which it
// asks the table for. Made by the sessions table for its selection.
class SessionInspector : public QWidget
{
    Q_OBJECT

public:
    // Without a web link there is no share control; the opener and site host serve it.
    SessionInspector(const SessionEdgeData &session, std::optional<QUrl> webURL, UrlOpener *opener,
                     const QString &siteHost, QWidget *parent = nullptr);

    QPushButton *openButton() const { return m_open; }

Q_SIGNALS:
    void openRequested();
    void openInWindowRequested();

private:
    QPushButton *m_open;
};

// The inspector of several selected sessions: their count and summed figures.
class SessionsSelectionInspector : public QWidget
{
    Q_OBJECT

public:
    explicit SessionsSelectionInspector(const std::vector<SessionEdgeData> &sessions, QWidget *parent = nullptr);
};
