#pragma once

#include "App/Model/SceneStorage.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class InspectorToggle;
class QFrame;
class QSplitter;
class QVBoxLayout;

// A screen's content beside its inspector column, with the toggle that shows and hides the
// column, offered to the window's View menu. The column keeps the inspector widths every
// screen shares; whether it is shown is kept per window under the screen's "<screen>.inspector"
// key. While the screen has nothing to inspect it shows the "No Selection" state. Where the view is
// too narrow for the content's minimum width beside the column, the column steps aside (the choice
// stays) and the toggle, unlit then, opens it over the content's trailing edge instead. Owned by the
// screen, which puts the toggle in its header.
class InspectorSplitView : public QWidget
{
    Q_OBJECT

public:
    // Without storage the visibility is not kept (starts shown).
    InspectorSplitView(QWidget *content, QString key, std::optional<SceneStorage> storage, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    QSplitter *splitter() const { return m_splitter; }
    QWidget *column() const { return m_column; }
    InspectorToggle *toggle() const { return m_toggle; }

    bool isInspectorPresented() const { return m_presented; }
    // Ignored while the inspector is unavailable, so that choice is never written then.
    void setInspectorPresented(bool presented);
    // Space on a screen's table and the toggle show or hide the column: beside the content where
    // it fits, over the content where it does not.
    void toggleInspector() { requestColumn(!isColumnShown()); }
    void requestColumn(bool shown);
    // A screen whose current content has no inspector hides the column and the toggle; the
    // stored choice applies again once it is available.
    bool isInspectorAvailable() const { return m_available; }
    void setInspectorAvailable(bool available);
    // The width the content needs (by default what a table's leading columns need); below it plus
    // the column's minimum the column steps aside.
    void setContentMinimumWidth(int width);
    // Whether the column is on screen: available, and presented beside the content where it has
    // room, or opened over the content where it has not.
    bool isColumnShown() const;
    bool isColumnOverContent() const;

    // Replaces what the column shows; the previous inspector is deleted.
    void setInspector(QWidget *inspector);
    QWidget *inspector() const { return m_inspector; }
    // "No Selection" or "Multiple Selection" with the screen's sentence.
    void showPlaceholder(bool moreThanOne, const QString &message);

Q_SIGNALS:
    void inspectorPresentedChanged(bool presented);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasRoomForColumn() const;
    void syncColumn();
    void placeColumn(bool overContent);
    void placeOverlay();

    QWidget *m_content;
    QString m_key;
    std::optional<SceneStorage> m_storage;
    QSplitter *m_splitter;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    QFrame *m_overlay;
    InspectorToggle *m_toggle;
    QPointer<QWidget> m_inspector;
    bool m_presented = true;
    bool m_available = true;
    bool m_overContent = false;
    bool m_syncingToggle = false;
    int m_contentMinimumWidth;
};
