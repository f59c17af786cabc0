#!/usr/bin/env python3
"""Shows that the fixture check catches each kind of mismatch between a fixture and its document."""

import copy
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_fixture_selections import build_schema_from, check_fixture  # noqa: E402

SCHEMA = build_schema_from(["""
schema { query: Query }
enum Shell { bash zsh fish }
type Query { command(id: Int!): Command! }
type Command { id: Int! shell: Shell! time: Float! tags: [String!] host: Host! ipInfo: IP }
type Host { hostname: String! alias: String! }
type IP { ip: String! }
"""])

DOCUMENT = ("query FetchCommand($id: Int!) { command(id: $id) { __typename id shell time tags "
            "host { __typename hostname alias } ipInfo { __typename ip } } }")

VALID = {"data": {"command": {
    "__typename": "Command", "id": 7, "shell": "zsh", "time": 1765702800123.0, "tags": ["git"],
    "host": {"__typename": "Host", "hostname": "maya-mbp.local", "alias": "MacBook Pro"},
    "ipInfo": None,
}}}


def changed(edit):
    body = copy.deepcopy(VALID)
    edit(body["data"]["command"])
    return body


class CheckFixtureTest(unittest.TestCase):
    def test_valid_fixture_passes(self):
        self.assertEqual(check_fixture(SCHEMA, DOCUMENT, VALID), [])

    def test_nullable_fields_may_be_null_or_empty(self):
        body = changed(lambda c: c.update(tags=None, ipInfo={"__typename": "IP", "ip": "203.0.113.24"}))
        self.assertEqual(check_fixture(SCHEMA, DOCUMENT, body), [])
        self.assertEqual(check_fixture(SCHEMA, DOCUMENT, changed(lambda c: c.update(tags=[]))), [])

    def test_mismatches_are_reported(self):
        rows = [
            ("missing field", lambda c: c.pop("time"), "data.command.time: missing"),
            ("null in a non-null field", lambda c: c.update(shell=None), "data.command.shell: null"),
            ("null element of a list", lambda c: c.update(tags=["git", None]), "data.command.tags[1]: null"),
            ("missing nested field", lambda c: c["host"].pop("alias"), "data.command.host.alias: missing"),
            ("field not selected", lambda c: c.update(cliVersion="0.24.3"), "data.command.cliVersion: not selected"),
            ("wrong typename", lambda c: c["host"].update(__typename="Command"), "where the schema has Host"),
            ("missing typename", lambda c: c["host"].pop("__typename"), "data.command.host.__typename: missing"),
            ("unknown enum value", lambda c: c.update(shell="ZSH"), "is no value of Shell"),
            ("text for an Int", lambda c: c.update(id="7"), "is not a Int"),
            ("Int out of 32 bits", lambda c: c.update(id=2**31), "is not a Int"),
            ("fraction for an Int", lambda c: c.update(id=7.5), "is not a Int"),
            ("Boolean for a Float", lambda c: c.update(time=True), "is not a Float"),
            ("object for a list", lambda c: c.update(tags={"a": 1}), "expected a list"),
        ]
        for name, edit, expected in rows:
            with self.subTest(name):
                errors = check_fixture(SCHEMA, DOCUMENT, changed(edit))
                self.assertTrue(any(expected in e for e in errors), errors)

    def test_body_without_data_object_fails(self):
        self.assertTrue(check_fixture(SCHEMA, DOCUMENT, {"data": None}))
        self.assertTrue(check_fixture(SCHEMA, DOCUMENT, {"data": VALID["data"], "errors": []}))

    def test_document_that_breaks_the_schema_fails(self):
        errors = check_fixture(SCHEMA, "query Q { command(id: 1) { __typename nope } }", VALID)
        self.assertTrue(errors and errors[0].startswith("document:"), errors)


if __name__ == "__main__":
    unittest.main()
