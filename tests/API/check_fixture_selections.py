#!/usr/bin/env python3
"""Checks that every GraphQL fixture answers its operation's document exactly.

For each tests/fixtures/graphql/<Name>.json whose document OrvellaMac/API/Operations/<Name>.graphql
exists, the fixture must be {"data": {...}} and its data must hold every field the document
selects (by response key) and nothing else; a null only where the schema allows it; Int as a
whole number in the signed 32-bit range, Float as a number, String as text, Boolean as true or
false, an enumeration as one of its raw values; lists as arrays; and "__typename" as the
object type the schema gives for that place.

Usage: check_fixture_selections.py SOURCE_DIR [OperationName ...]
With operation names, each of them must have a fixture, and only those fixtures are checked.
"""

import json
import sys
from pathlib import Path

from graphql import GraphQLEnumType, GraphQLList, GraphQLNonNull, GraphQLObjectType, GraphQLScalarType, parse
from graphql.validation import validate

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


# Debian's python3-graphql-core is the 2.x series; newer ones (3.x) name a few things otherwise.
def build_schema_from(texts):
    """The schema of several SDL texts, `extend type` definitions included."""
    try:
        from graphql import build_schema
    except ImportError:
        from graphql import build_ast_schema, extend_schema
        from graphql.language import ast

        definitions = [d for text in texts for d in parse(text).definitions]
        extensions = [d for d in definitions if isinstance(d, ast.TypeExtensionDefinition)]
        base = build_ast_schema(ast.Document(definitions=[d for d in definitions if d not in extensions]))
        return extend_schema(base, ast.Document(definitions=extensions)) if extensions else base
    return build_schema("\n".join(texts))


def enum_names(type_):
    values = type_.values
    return set(values) if isinstance(values, dict) else {value.name for value in values}


def root_type(schema, kind):
    if kind == "mutation":
        return schema.mutation_type if hasattr(schema, "mutation_type") else schema.get_mutation_type()
    return schema.query_type if hasattr(schema, "query_type") else schema.get_query_type()


def check_scalar(type_, value, path, errors):
    name = type_.name
    ok = {
        "Int": isinstance(value, int) and not isinstance(value, bool) and INT_MIN <= value <= INT_MAX,
        "Float": isinstance(value, (int, float)) and not isinstance(value, bool),
        "String": isinstance(value, str),
        "Boolean": isinstance(value, bool),
    }.get(name, True)
    if not ok:
        errors.append(f"{path}: {json.dumps(value)} is not a {name}")


def check_value(type_, node, value, path, errors):
    if isinstance(type_, GraphQLNonNull):
        if value is None:
            errors.append(f"{path}: null where {type_} is required")
            return
        type_ = type_.of_type
    if value is None:
        return
    if isinstance(type_, GraphQLList):
        if not isinstance(value, list):
            errors.append(f"{path}: expected a list, got {json.dumps(value)[:60]}")
            return
        for index, element in enumerate(value):
            check_value(type_.of_type, node, element, f"{path}[{index}]", errors)
    elif isinstance(type_, GraphQLObjectType):
        if not isinstance(value, dict):
            errors.append(f"{path}: expected an object of {type_.name}")
            return
        check_selections(type_, node.selection_set, value, path, errors)
    elif isinstance(type_, GraphQLEnumType):
        if value not in enum_names(type_):
            errors.append(f"{path}: {json.dumps(value)} is no value of {type_.name}")
    elif isinstance(type_, GraphQLScalarType):
        check_scalar(type_, value, path, errors)


def check_selections(parent, selection_set, data, path, errors):
    keys = set()
    for field in selection_set.selections:
        key = field.alias.value if field.alias else field.name.value
        keys.add(key)
        where = f"{path}.{key}"
        if key not in data:
            errors.append(f"{where}: missing")
            continue
        if field.name.value == "__typename":
            if data[key] != parent.name:
                errors.append(f"{where}: {json.dumps(data[key])} where the schema has {parent.name}")
            continue
        definition = parent.fields[field.name.value]
        check_value(definition.type, field, data[key], where, errors)
    for extra in sorted(set(data) - keys):
        errors.append(f"{path}.{extra}: not selected by the document")


def check_fixture(schema, document_text, body):
    document = parse(document_text)
    errors = [f"document: {error.message}" for error in validate(schema, document)]
    if errors:
        return errors
    operation = next(d for d in document.definitions if hasattr(d, "operation"))
    root = root_type(schema, getattr(operation.operation, "value", operation.operation))
    if not isinstance(body, dict) or set(body) != {"data"} or not isinstance(body["data"], dict):
        return ['fixture: the body must be {"data": {...}}']
    check_selections(root, operation.selection_set, body["data"], "data", errors)
    return errors


def main():
    source = Path(sys.argv[1])
    api = source / "OrvellaMac" / "API"
    schema = build_schema_from([p.read_text() for p in sorted(api.glob("schema*.graphql"))])
    fixtures = source / "tests" / "fixtures" / "graphql"
    names = sys.argv[2:] or sorted(
        p.stem for p in fixtures.glob("*.json") if (api / "Operations" / f"{p.stem}.graphql").exists()
    )
    failures = 0
    for name in names:
        fixture = fixtures / f"{name}.json"
        if not fixture.exists():
            print(f"FAIL {name}: no fixture {fixture}")
            failures += 1
            continue
        try:
            body = json.loads(fixture.read_text())
        except json.JSONDecodeError as error:
            print(f"FAIL {name}: {error}")
            failures += 1
            continue
        errors = check_fixture(schema, (api / "Operations" / f"{name}.graphql").read_text(), body)
        for error in errors:
            print(f"FAIL {name}: {error}")
        failures += bool(errors)
    print(f"{len(names) - failures} of {len(names)} fixtures match their documents")
    return 1 if failures or not names else 0


if __name__ == "__main__":
    sys.exit(main())
