#pragma once

#include <QString>

#include <optional>

// A coding-agent project is one working directory on one host; the service, the sessions
// filter, the project routes and the store keys name it by the Base64 text of "host:path".
QString projectIdentifier(const QString &host, const QString &path);

// The host and path an identifier was made of.
struct ProjectLocation
{
    QString host;
    QString path;

    bool operator==(const ProjectLocation &) const = default;
};

// The identifier read back strictly: standard Base64 with padding whose bytes are valid UTF-8
// and hold a ":" after a non-empty host; none otherwise. The path is everything after the
// first colon.
std::optional<ProjectLocation> decodeProjectIdentifier(const QString &identifier);
