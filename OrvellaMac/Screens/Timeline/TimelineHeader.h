#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;
class SessionTimelineStore;
class SessionTimelineViewState;
class TimelineCategoryChips;
class UserDefaults;

// The Timeline tab's header row, owned by its view: the category chips, the search over the
// loaded events and View Options (time offsets, every turn expanded or collapsed). It edits the
// store's categories and the view state, and keeps its field in step with the state's search.
class TimelineHeader : public QWidget
{
    Q_OBJECT

public:
    // `defaults` keeps "timeline.showsOffsets"; without it the option shows off and changes nothing.
    TimelineHeader(SessionTimelineStore &store, SessionTimelineViewState &state, UserDefaults *defaults,
                   QWidget *parent = nullptr);

    TimelineCategoryChips *chips() const { return m_chips; }
    QLineEdit *searchField() const { return m_search; }
    QToolButton *viewOptionsButton() const { return m_viewOptions; }

private:
    void buildViewOptions();

    SessionTimelineStore &m_store;
    SessionTimelineViewState &m_state;
    UserDefaults *m_defaults;
    TimelineCategoryChips *m_chips;
    QLineEdit *m_search;
    QToolButton *m_viewOptions;
};
