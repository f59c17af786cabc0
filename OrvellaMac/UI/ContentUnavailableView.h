#pragma once

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;

// The centred "nothing to show here" presentation: a large symbol, a title, an optional
// secondary description and a row of actions. Error, empty and inspector placeholder states use it.
class ContentUnavailableView : public QWidget
{
    Q_OBJECT

public:
    ContentUnavailableView(const QString &title, const QString &systemImage,
                           const std::optional<QString> &description, QWidget *parent = nullptr);

    // The title's font: `base` larger and bold.
    static QFont titleFont(QFont base);

    QString title() const;
    void setTitle(const QString &title);
    QString systemImage() const { return m_systemImage; }
    // Absent when the view has no description.
    std::optional<QString> description() const;
    // Replaces the description's text; a view built without one stays without.
    void setDescriptionText(const QString &description);
    // Adds a control to the actions row (shown only once it holds one).
    void addAction(QWidget *control);

protected:
    void changeEvent(QEvent *event) override;

private:
    void paintSymbol();

    QString m_systemImage;
    QLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_description = nullptr;
    QWidget *m_actions;
    QHBoxLayout *m_actionsLayout;
};
