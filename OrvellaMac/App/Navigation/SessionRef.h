#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One agent session outside the main window's navigation: the value a session window is opened
// for and the session a screen offers to the menus. Equal references name the same window.
struct SessionRef
{
    QString id;

    bool operator==(const SessionRef &) const = default;

    // {"id": "<identifier>"}
    QJsonObject toJson() const;
    // Throws DecodingError when "id" is missing or not a string.
    static SessionRef fromJson(const QJsonObject &object);
};

inline size_t qHash(const SessionRef &ref, size_t seed = 0)
{
    return qHash(ref.id, seed);
}

Q_DECLARE_METATYPE(SessionRef)
