#!/usr/bin/env python3
"""Validates every operation document against the schema with graphql-core's validator.

    validate_graphql_documents.py --schema FILE... --operations FILE...

Exits non-zero and names each document and error when a document does not validate.
"""

import argparse
import sys

import graphql
from graphql import parse

if int(graphql.__version__.split(".")[0]) >= 3:
    from graphql import build_ast_schema, validate

    def build_schema(documents):
        definitions = [d for document in documents for d in document.definitions]
        return build_ast_schema(type(documents[0])(definitions=definitions))
else:  # graphql-core 2 (Debian 12) builds a schema without extensions, then extends it
    from graphql.language import ast
    from graphql.utils.build_ast_schema import build_ast_schema
    from graphql.utils.extend_schema import extend_schema
    from graphql.validation import validate

    def build_schema(documents):
        definitions = [d for document in documents for d in document.definitions]
        extension = [d for d in definitions if isinstance(d, ast.TypeExtensionDefinition)]
        base = [d for d in definitions if not isinstance(d, ast.TypeExtensionDefinition)]
        return extend_schema(build_ast_schema(ast.Document(definitions=base)), ast.Document(definitions=extension))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--schema", nargs="+", required=True)
    parser.add_argument("--operations", nargs="+", required=True)
    args = parser.parse_args(argv)

    documents = []
    for path in args.schema:
        with open(path, encoding="utf-8") as f:
            documents.append(parse(f.read()))
    schema = build_schema(documents)

    failures = 0
    for path in sorted(args.operations):
        with open(path, encoding="utf-8") as f:
            errors = validate(schema, parse(f.read()))
        for error in errors:
            print("%s: %s" % (path, error.message), file=sys.stderr)
        failures += bool(errors)
    print("%d documents, %d invalid" % (len(args.operations), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
