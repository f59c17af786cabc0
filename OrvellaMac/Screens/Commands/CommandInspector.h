#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class CommandDetailGrid;
class CommandDetailStore;
class CommandHeader;
class CommandVisibilityPicker;
class InspectorPane;
class LoadStateView;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The inspector column of the commands screen for the one selected command: its header with
// the visibility control, its execution, machine, location and metadata sections, and a footer
// that asks to open the command on the web or its detail page. Everything comes from the command's
// detail store, which it loads when shown; the store lives in the registry. The screen keeps one
// inspector and hands it each selected command: its widgets are made for the first command and
// then given the next command's values, rows and sections that do not apply being hidden.
class CommandInspector : public QWidget
{
    Q_OBJECT

public:
    explicit CommandInspector(const QString &siteHost, QWidget *parent = nullptr);

    // Shows this command in place of the one shown: its store and its web link (none hides the
    // button).
    void showCommand(CommandDetailStore &store, std::optional<QUrl> webURL);
    CommandDetailStore *store() const { return m_store; }

    QPushButton *showDetailsButton() const { return m_showDetails; }
    QToolButton *openOnWebButton() const { return m_openOnWeb; }
    LoadStateView *loadStateView() const { return m_loadState; }

Q_SIGNALS:
    void openUrlRequested(const QUrl &url);
    // "Show Details": the shown command's detail page.
    void showDetailsRequested(qint64 commandId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    // Fill the detail widgets with the store's loaded command; made for the first one.
    void showDetail();
    void makeDetailWidgets();
    void startLoad();

    QPointer<CommandDetailStore> m_store;
    QMetaObject::Connection m_storeConnection;
    std::optional<QUrl> m_webURL;
    QVBoxLayout *m_header;
    QVBoxLayout *m_content;
    QWidget *m_placeholderHeader;
    // Made for the first command shown with its detail, then filled for each next one.
    QWidget *m_detailHeader = nullptr;
    CommandHeader *m_commandHeader = nullptr;
    CommandVisibilityPicker *m_picker = nullptr;
    CommandDetailGrid *m_execution = nullptr;
    CommandDetailGrid *m_machine = nullptr;
    CommandDetailGrid *m_location = nullptr;
    CommandDetailGrid *m_metadata = nullptr;
    QWidget *m_locationSection = nullptr;
    QWidget *m_metadataSection = nullptr;
    LoadStateView *m_loadState;
    QPushButton *m_showDetails;
    QToolButton *m_openOnWeb;
    // The store whose load this inspector started, so each command is loaded once when shown.
    QPointer<CommandDetailStore> m_loadStartedFor;
};
