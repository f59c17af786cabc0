#pragma once

#include <QWidget>

// The loading placeholder of the session workspace, in the shape of the loaded page: a header
// strip over two columns of cards (the right one at most 340 points wide). Fixed texts and
// counts; the load-state view redacts it.
class SessionWorkspaceSkeleton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rightColumnMaximumWidth = 340;

    explicit SessionWorkspaceSkeleton(QWidget *parent = nullptr);

    QWidget *leftColumn() const { return m_left; }
    QWidget *rightColumn() const { return m_right; }

private:
    QWidget *m_left = nullptr;
    QWidget *m_right = nullptr;
};
