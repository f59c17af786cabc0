#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class CommandDetailStore;
class InspectorPane;
class LoadStateView;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The inspector column of the commands screen for the one selected command: its header with
// the visibility control, its execution, machine, location and metadata sections, and a footer
// that opens the command on the web or its detail page. Everything comes from the command's
// detail store, which it loads when shown; the store lives in the registry.
class CommandInspector : public QWidget
{
    Q_OBJECT

public:
    using OpenUrl = std::function<void(const QUrl &)>;

    CommandInspector(CommandDetailStore &store, std::optional<QUrl> webURL, const QString &siteHost,
                     OpenUrl openURL, std::function<void()> openDetail, QWidget *parent = nullptr);

    QPushButton *showDetailsButton() const { return m_showDetails; }
    QToolButton *openOnWebButton() const { return m_openOnWeb; }
    LoadStateView *loadStateView() const { return m_loadState; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    CommandDetailStore &m_store;
    QVBoxLayout *m_header;
    QVBoxLayout *m_content;
    LoadStateView *m_loadState;
    QPushButton *m_showDetails;
    QToolButton *m_openOnWeb = nullptr;
    bool m_loadStarted = false;
};
