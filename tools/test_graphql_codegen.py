#!/usr/bin/env python3
"""Tests of graphql_codegen.py: its naming rules, the document form it enforces and what it emits."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import graphql_codegen as codegen  # noqa: E402

SCHEMA = """
schema { query: Query mutation: Mutation }
enum Level { public LOW_RISK }
input Page { lastId: Int! limit: Int }
type Query { host(id: Int): Host! }
type Mutation { touch(page: Page, level: Level!): Boolean! }
type Host { id: Int! host: Host tags: [String!]! nextRuns: [Float] }
"""
EXTENSION = "extend type Host { series: [Host!]! }"


class Naming(unittest.TestCase):
    def test_nested_type_names(self):
        cases = {("edges", True): "Edge", ("myTeams", True): "MyTeam",
                 ("hostsInLast7Days", True): "HostsInLast7Day", ("aiCallsDaily", True): "AiCallsDaily",
                 ("identities", True): "Identity", ("series", True): "Series", ("status", True): "Status",
                 ("ccRanking", False): "CcRanking", ("admin", False): "Admin", ("hosts", False): "Hosts"}
        for (key, is_list), expected in cases.items():
            self.assertEqual(codegen.nested_type_name(key, is_list), expected, key)

    def test_enum_case_names(self):
        cases = {"START_TIME": "startTime", "claude_code": "claudeCode", "turn_ttft": "turnTtft", "H12": "h12",
                 "last7days": "last7days", "public": "public_", "PRIVATE": "private_", "other": "other"}
        for raw, expected in cases.items():
            self.assertEqual(codegen.enum_case_name(raw), expected, raw)

    def test_safe_identifiers(self):
        self.assertEqual(codegen.safe_identifier("default"), "default_")
        self.assertEqual(codegen.safe_identifier("__meta"), "meta_")
        self.assertEqual(codegen.safe_identifier("_Hidden"), "Hidden_")
        self.assertEqual(codegen.safe_identifier("selections", codegen.RESERVED_MEMBERS), "selections_")
        self.assertEqual(codegen.safe_identifier("login"), "login")

    def test_type_refs(self):
        ref = codegen.TypeRef("[Int!]!")
        self.assertEqual((ref.name, ref.list_depth, ref.mask()), ("Int", 1, 0b11))
        ref = codegen.TypeRef("[[Float]!]")
        self.assertEqual((ref.name, ref.list_depth, ref.mask()), ("Float", 2, 0b010))
        self.assertEqual(codegen.TypeRef("String").mask(), 0)


class Generation(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.schema = self.write("schema.graphql", SCHEMA)
        self.extension = self.write("schema-more.graphql", EXTENSION)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def generate(self, name, document):
        path = self.write(name + ".graphql", document)
        out = os.path.join(self.dir.name, "out")
        status = codegen.main(["--out", out, "--schema", self.schema, self.extension, "--operations", path])
        return status, out

    def read(self, out, relative):
        with open(os.path.join(out, relative), encoding="utf-8") as f:
            return f.read()

    def test_operation_types(self):
        status, out = self.generate(
            "FetchHost", "query FetchHost($id: Int) { host(id: $id) { __typename id host { __typename id } "
                         "tags nextRuns series { __typename id } } }")
        self.assertEqual(status, 0)
        header = self.read(out, "API/Operations/FetchHost.h")
        self.assertIn("struct FetchHostQuery", header)
        self.assertIn("Nullable<qint32> id;", header)
        # The nested set named like its enclosing set gets the trailing underscore.
        self.assertIn("struct Host_ : SelectionSet", header)
        self.assertIn("std::optional<Host_> host() const", header)
        self.assertIn("QList<QString> tags() const", header)
        self.assertIn("std::optional<QList<std::optional<double>>> nextRuns() const", header)
        self.assertIn("QList<Series> series() const", header)
        source = self.read(out, "API/Operations/FetchHost.cpp")
        self.assertIn('{QLatin1StringView("id", 2), Argument::Kind::Variable, QLatin1StringView("id", 2)}', source)
        self.assertIn("{OutputType::Base::Float, 1, 0b0}", source)

    def test_mutation_with_input_and_enum(self):
        status, out = self.generate("Touch", "mutation Touch($page: Page, $level: Level!) { touch(page: $page, level: $level) }")
        self.assertEqual(status, 0)
        header = self.read(out, "API/Operations/Touch.h")
        self.assertIn("struct TouchMutation", header)
        self.assertIn("EnumValue<Level> level = Level::public_;", header)
        inputs = self.read(out, "API/Schema/InputObjects.h")
        self.assertIn("qint32 lastId = 0;", inputs)
        self.assertIn("Nullable<qint32> limit;", inputs)
        enums = self.read(out, "API/Schema/Enums.h")
        self.assertIn('QLatin1StringView("LOW_RISK", 8)', enums)

    def test_rejected_documents(self):
        rejected = {
            "Trailing": "query Trailing { host { __typename id } }\n",
            "Blanks": "query Blanks {  host { __typename id } }",
            "NoTypename": "query NoTypename { host { id } }",
            "Misnamed": "query Other { host { __typename id } }",
            "Aliased": "query Aliased { h: host { __typename id } }",
            "Unknown": "query Unknown { host { __typename nope } }",
        }
        for name, document in rejected.items():
            status, _ = self.generate(name, document)
            self.assertEqual(status, 1, name)

    def test_unchanged_files_are_not_rewritten(self):
        document = "query FetchHost { host { __typename id } }"
        self.generate("FetchHost", document)
        _, out = self.generate("FetchHost", document)
        path = os.path.join(out, "API/Operations/FetchHost.h")
        os.utime(path, (0, 0))
        self.generate("FetchHost", document)
        self.assertEqual(os.path.getmtime(path), 0)


if __name__ == "__main__":
    unittest.main()
