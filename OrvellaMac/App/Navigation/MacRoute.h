#pragma once

#include "SessionTab.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// A detail screen pushed onto a sidebar item's navigation stack. A plain value: compared and
// hashed by case and payload, and encoded as an object whose only key is the case name.
struct MacRoute
{
    struct Session
    {
        QString id;
        SessionTab tab = SessionTab::summary;
        std::optional<QString> focusPromptId;
        bool operator==(const Session &) const = default;
    };
    struct Project
    {
        QString id;
        bool operator==(const Project &) const = default;
    };
    struct Command
    {
        qint64 id = 0;
        bool operator==(const Command &) const = default;
    };
    struct AiQueryDetail
    {
        qint64 id = 0;
        bool operator==(const AiQueryDetail &) const = default;
    };
    struct VirtualInvoice
    {
        qint64 id = 0;
        bool operator==(const VirtualInvoice &) const = default;
    };
    struct AllTeams { bool operator==(const AllTeams &) const = default; };
    struct Billing { bool operator==(const Billing &) const = default; };
    struct Plans { bool operator==(const Plans &) const = default; };
    struct AuditLog { bool operator==(const AuditLog &) const = default; };

    // The alternatives' order is the case ordinal that hashing uses.
    using Value = std::variant<Session, Project, Command, AiQueryDetail, VirtualInvoice, AllTeams,
                               Billing, Plans, AuditLog>;
    Value value;

    static MacRoute session(QString id, SessionTab tab = SessionTab::summary,
                            std::optional<QString> focusPromptId = std::nullopt)
    {
        return {Session{std::move(id), tab, std::move(focusPromptId)}};
    }
    static MacRoute project(QString id) { return {Project{std::move(id)}}; }
    static MacRoute command(qint64 id) { return {Command{id}}; }
    static MacRoute aiQueryDetail(qint64 id) { return {AiQueryDetail{id}}; }
    static MacRoute virtualInvoice(qint64 id) { return {VirtualInvoice{id}}; }
    static MacRoute allTeams() { return {AllTeams{}}; }
    static MacRoute billing() { return {Billing{}}; }
    static MacRoute plans() { return {Plans{}}; }
    static MacRoute auditLog() { return {AuditLog{}}; }

    int ordinal() const { return int(value.index()); }
    QString caseName() const;

    QJsonObject toJson() const;
    // Throws DecodingError: a type mismatch when the object names no case or more than one
    // ("Invalid number of keys found, expected one."), or the payload's own failure.
    static MacRoute fromJson(const QJsonObject &object);

    bool operator==(const MacRoute &) const = default;
};

size_t qHash(const MacRoute &route, size_t seed = 0);

using MacRoutePath = QList<MacRoute>;
