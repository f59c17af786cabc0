#pragma once

#include <QScrollArea>

// Holds a loading placeholder's content at its own height and cuts it at the bottom where the
// room is shorter, so a placeholder never holds its window taller than the content it stands
// for. Owned by the placeholder that puts it in its layout.
class SkeletonClip : public QScrollArea
{
    Q_OBJECT

public:
    SkeletonClip(QWidget *content, QWidget *parent = nullptr);
};
