#pragma once

#include "App/Model/SceneStorage.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class InspectorToggle;
class QSplitter;
class QVBoxLayout;

// A screen's content beside its inspector column, with the toggle that shows and hides the
// column, offered to the window's View menu. The column keeps the inspector widths every
// screen shares; whether it is shown is kept per window under the screen's "<screen>.inspector"
// key. While the screen has nothing to inspect it shows the "No Selection" state. Owned by the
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
    void setInspectorPresented(bool presented);

    // Replaces what the column shows; the previous inspector is deleted.
    void setInspector(QWidget *inspector);
    QWidget *inspector() const { return m_inspector; }
    // "No Selection" or "Multiple Selection" with the screen's sentence.
    void showPlaceholder(bool moreThanOne, const QString &message);

Q_SIGNALS:
    void inspectorPresentedChanged(bool presented);

private:
    QWidget *m_content;
    QString m_key;
    std::optional<SceneStorage> m_storage;
    QSplitter *m_splitter;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    InspectorToggle *m_toggle;
    QPointer<QWidget> m_inspector;
    bool m_presented = true;
};
