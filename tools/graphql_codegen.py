#!/usr/bin/env python3
"""Generates the C++ types of the GraphQL layer from the schema and the operation documents.

    graphql_codegen.py --out DIR --schema FILE... --operations FILE...

Writes into DIR:
    API/Schema/Enums.h               every enumeration, with its raw values
    API/Schema/InputObjects.h/.cpp   every input object, with its JSON form
    API/Schema/SchemaObjectTypes.cpp the object-type table
    API/Operations/<Name>.h/.cpp     one operation type per document
    API/Operations/AllOperations.h   every operation type, as one type list

A file is only rewritten when its text changes, so an unchanged operation is not recompiled.
The schema may be spread over several files; `extend type` adds fields to a type of another
file. Documents are checked for the form we send: one line, single blanks, no trailing
newline, every nested selection set starting with __typename, the file named as the operation.
"""

import argparse
import json
import os
import re
import sys

from graphql import parse

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq
""".split())

# Members of the generated selection sets that a field accessor must not hide.
RESERVED_MEMBERS = {"fieldData", "debugDescription", "selections", "parentTypeName", "parentType"}

SCALARS = {"String", "ID", "Int", "Float", "Boolean"}

# Selection sets that have no "id" field of their own but are identified by another of their
# fields: they get an `id()` accessor that reads it.
USED_IDENTITIES = set()
IDENTITIES = {
    "FetchActivityCodingAgentsQuery::Data::FetchUser::AiCodeOtel::AnthropicBlockUsage": "updatedAt",
    "FetchActivityCodingAgentsQuery::Data::FetchUser::Activity::RangeStats::CodingAgentDetail::ModelBreakdown": "model",
    "FetchActivityCodingAgentsQuery::Data::FetchUser::AiCodeOtel::Analytics::TopLanguage": "language",
    "FetchActivityCodingAgentsQuery::Data::FetchUser::Activity::RangeStats::CodingAgentDetail": "totalCost",
}


class GeneratorError(Exception):
    pass


# -- AST access that works with graphql-core 2 and 3 ------------------------------------------

def kind(node):
    name = type(node).__name__
    return name[:-4] if name.endswith("Node") else name


def type_text(node):
    k = kind(node)
    if k == "NonNullType":
        return type_text(node.type) + "!"
    if k == "ListType":
        return "[" + type_text(node.type) + "]"
    return node.name.value


class TypeRef:
    """A GraphQL type reference taken apart: named type, list depth and non-null levels."""

    def __init__(self, text):
        self.text = text
        self.non_null = []  # per level, outermost first
        rest = text
        while True:
            nn = rest.endswith("!")
            if nn:
                rest = rest[:-1]
            self.non_null.append(nn)
            if rest.startswith("["):
                rest = rest[1:-1]
            else:
                break
        self.name = rest
        self.list_depth = len(self.non_null) - 1

    def mask(self):
        return sum(1 << i for i, nn in enumerate(self.non_null) if nn)


# -- Schema -----------------------------------------------------------------------------------

class Schema:
    def __init__(self, paths):
        self.objects = {}  # name -> {field: type text}
        self.enums = {}  # name -> [raw values]
        self.inputs = {}  # name -> [(field, type text)]
        extensions = []
        for path in paths:
            with open(path, encoding="utf-8") as f:
                document = parse(f.read())
            for definition in document.definitions:
                k = kind(definition)
                if k == "ObjectTypeDefinition":
                    self._add_object(definition.name.value, definition.fields, path)
                elif k == "EnumTypeDefinition":
                    self.enums[definition.name.value] = [v.name.value for v in definition.values]
                elif k == "InputObjectTypeDefinition":
                    self.inputs[definition.name.value] = [
                        (f.name.value, type_text(f.type)) for f in definition.fields]
                elif k == "TypeExtensionDefinition":  # graphql-core 2
                    extensions.append((definition.definition.name.value, definition.definition.fields, path))
                elif k == "ObjectTypeExtension":  # graphql-core 3
                    extensions.append((definition.name.value, definition.fields, path))
                elif k in ("SchemaDefinition", "ScalarTypeDefinition"):
                    pass
                else:
                    raise GeneratorError("%s: unsupported definition %s" % (path, k))
        for name, fields, path in extensions:
            if name not in self.objects:
                raise GeneratorError("%s: extends unknown type %s" % (path, name))
            self._add_object(name, fields, path, extend=True)

    def _add_object(self, name, fields, path, extend=False):
        if not extend and name in self.objects:
            raise GeneratorError("%s: type %s is defined twice" % (path, name))
        target = self.objects.setdefault(name, {})
        for field in fields:
            if field.name.value in target:
                raise GeneratorError("%s: field %s.%s is defined twice" % (path, name, field.name.value))
            target[field.name.value] = type_text(field.type)

    def is_enum(self, name):
        return name in self.enums

    def is_input(self, name):
        return name in self.inputs


# -- Names --------------------------------------------------------------------------------------

def safe_identifier(name, reserved=()):
    """The one rule for names C++ forbids: keywords, reserved names (two leading underscores or
    an underscore and a capital) and clashes with our own members get a trailing underscore,
    after leading underscores are dropped."""
    if name in CPP_KEYWORDS or name in reserved or name.startswith("__") or re.match(r"_[A-Z]", name):
        return name.lstrip("_") + "_"
    return name


def enum_case_name(raw):
    words = raw.split("_")
    name = words[0].lower() + "".join(w[:1].upper() + w[1:].lower() for w in words[1:])
    return safe_identifier(name)


def singular(word):
    lower = word.lower()
    if lower in ("series", "species", "news"):
        return word
    if lower.endswith("ies") and len(word) > 3:
        return word[:-3] + ("Y" if word[-3].isupper() else "y")
    if lower.endswith(("sses", "shes", "ches", "xes", "zes")):
        return word[:-2]
    if lower.endswith(("ss", "us", "is")):
        return word
    if lower.endswith("s") and len(word) > 1:
        return word[:-1]
    return word


def nested_type_name(response_key, is_list):
    name = response_key[:1].upper() + response_key[1:]
    if is_list:
        words = re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])|\d+|[^A-Za-z\d]+", name)
        if words:
            words[-1] = singular(words[-1])
            name = "".join(words)
    return name


# -- C++ text helpers -----------------------------------------------------------------------

def latin1(text):
    try:
        text.encode("ascii")
    except UnicodeEncodeError:
        raise GeneratorError("non-ASCII text in generated string: %r" % text)
    return "QLatin1StringView(%s, %d)" % (json.dumps(text), len(text))


def output_type_init(ref, schema):
    if ref.name in SCALARS:
        base = {"String": "String", "ID": "String", "Int": "Int", "Float": "Float", "Boolean": "Boolean"}[ref.name]
    elif schema.is_enum(ref.name):
        base = "Enum"
    else:
        base = "Object"
    return "{OutputType::Base::%s, %d, 0b%s}" % (base, ref.list_depth, format(ref.mask(), "b"))


def read_type(ref, schema, nested_name):
    """The C++ type an accessor gives for an output type."""
    if ref.name in ("String", "ID"):
        named = "QString"
    elif ref.name == "Int":
        named = "qint64"
    elif ref.name == "Float":
        named = "double"
    elif ref.name == "Boolean":
        named = "bool"
    elif schema.is_enum(ref.name):
        named = "EnumValue<%s>" % ref.name
    else:
        named = nested_name

    def at(level):
        t = named if level == ref.list_depth else "QList<%s>" % at(level + 1)
        return t if ref.non_null[level] else "std::optional<%s>" % t

    return at(0)


def value_type(ref, schema, where):
    """The C++ type that holds a variable or input field (without its outer nullability)."""
    def named():
        n = ref.name
        if n in ("String", "ID"):
            return "QString"
        if n == "Int":
            return "qint32"
        if n == "Float":
            return "double"
        if n == "Boolean":
            return "bool"
        if schema.is_enum(n):
            return "EnumValue<%s>" % n
        if schema.is_input(n):
            return n
        raise GeneratorError("%s: %s is not an input type" % (where, n))

    t = named()
    for level in range(ref.list_depth, 0, -1):
        if not ref.non_null[level]:
            raise GeneratorError("%s: nullable list elements are not supported (%s)" % (where, ref.text))
        t = "QList<%s>" % t
    return t if ref.non_null[0] else "Nullable<%s>" % t


def default_init(ref, schema):
    if not ref.non_null[0] or ref.list_depth:
        return ""
    if ref.name == "Int":
        return " = 0"
    if ref.name == "Float":
        return " = 0.0"
    if ref.name == "Boolean":
        return " = false"
    if schema.is_enum(ref.name):
        return " = %s::%s" % (ref.name, enum_case_name(schema.enums[ref.name][0]))
    return ""


# -- Operations -------------------------------------------------------------------------------

class Field:
    def __init__(self, name, ref, arguments, children, nested_name):
        self.name = name
        self.ref = ref
        self.arguments = arguments  # [(name, kind, value text)]
        self.children = children  # [Field] for an object field
        self.nested_name = nested_name


def literal_json(value, where):
    k = kind(value)
    if k == "Variable":
        return {"$variable": value.name.value}
    if k == "IntValue":
        return int(value.value)
    if k == "FloatValue":
        return float(value.value)
    if k in ("StringValue", "EnumValue"):
        return value.value
    if k == "BooleanValue":
        return bool(value.value)
    if k == "NullValue":
        return None
    if k == "ListValue":
        return [literal_json(v, where) for v in value.values]
    if k == "ObjectValue":
        return {f.name.value: literal_json(f.value, where) for f in value.fields}
    raise GeneratorError("%s: unsupported argument value %s" % (where, k))


class Operation:
    def __init__(self, path, schema):
        with open(path, encoding="utf-8") as f:
            self.document = f.read()
        self.path = path
        self._check_form()
        definitions = parse(self.document).definitions
        if len(definitions) != 1 or kind(definitions[0]) != "OperationDefinition":
            raise GeneratorError("%s: expected exactly one operation and no fragments" % path)
        definition = definitions[0]
        operation = definition.operation
        self.kind = getattr(operation, "value", operation)
        if self.kind not in ("query", "mutation"):
            raise GeneratorError("%s: unsupported operation kind %s" % (path, self.kind))
        self.name = definition.name.value
        expected = os.path.splitext(os.path.basename(path))[0]
        if self.name != expected:
            raise GeneratorError("%s: the file must be named after its operation %s" % (path, self.name))
        self.type_name = self.name + ("Query" if self.kind == "query" else "Mutation")
        self.variables = [(v.variable.name.value, TypeRef(type_text(v.type)))
                          for v in definition.variable_definitions or []]
        self.schema = schema
        root = "Query" if self.kind == "query" else "Mutation"
        self.root_parent = root
        self.fields = self._fields(definition.selection_set, root, [self.type_name, "Data"], top=True)

    def _check_form(self):
        doc = self.document
        if "\n" in doc or "\r" in doc or "\t" in doc:
            raise GeneratorError("%s: the document must be one line without a trailing newline" % self.path)
        if doc != doc.strip() or "  " in doc:
            raise GeneratorError("%s: the document must use single blanks and no outer blanks" % self.path)

    def _fields(self, selection_set, parent, enclosing, top=False):
        fields = []
        used_names = set()
        for position, selection in enumerate(selection_set.selections):
            where = "%s: %s" % (self.path, parent)
            if kind(selection) != "Field":
                raise GeneratorError("%s: only plain fields are supported" % where)
            if selection.alias is not None or selection.directives:
                raise GeneratorError("%s: aliases and directives are not supported" % where)
            name = selection.name.value
            if name == "__typename":
                if top:
                    raise GeneratorError("%s: the root selection set does not select __typename" % where)
                fields.append(Field(name, TypeRef("String!"), [], None, None))
                continue
            if not top and position == 0:
                raise GeneratorError("%s: a nested selection set starts with __typename" % where)
            field_type = self.schema.objects.get(parent, {}).get(name)
            if field_type is None:
                raise GeneratorError("%s: %s has no field %s" % (self.path, parent, name))
            ref = TypeRef(field_type)
            arguments = []
            for argument in selection.arguments or []:
                if kind(argument.value) == "Variable":
                    arguments.append((argument.name.value, "Variable", argument.value.name.value))
                else:
                    arguments.append((argument.name.value, "Literal",
                                      json.dumps(literal_json(argument.value, where), separators=(",", ":"))))
            children = None
            nested = None
            if ref.name in self.schema.objects:
                if selection.selection_set is None:
                    raise GeneratorError("%s: object field %s needs a selection set" % (where, name))
                nested = nested_type_name(name, ref.list_depth > 0)
                while nested in enclosing or nested in used_names:
                    nested += "_"
                used_names.add(nested)
                children = self._fields(selection.selection_set, ref.name, enclosing + [nested])
            elif selection.selection_set is not None:
                raise GeneratorError("%s: leaf field %s has a selection set" % (where, name))
            fields.append(Field(name, ref, arguments, children, nested))
        return fields


# -- Emitting ------------------------------------------------------------------------------------

HEADER_NOTE = "// Generated by tools/graphql_codegen.py from the GraphQL schema and documents; do not edit.\n"


class Writer:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.written = []

    def write(self, relative, text):
        path = os.path.join(self.out_dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        self.written.append(path)


def emit_enums(schema):
    out = [HEADER_NOTE, "#pragma once\n\n#include \"API/EnumValue.h\"\n\n#include <array>\n\n",
           "namespace OrvellaAPI {\n"]
    for name in sorted(schema.enums):
        values = schema.enums[name]
        out.append("\nenum class %s {\n" % name)
        out.extend("    %s,\n" % enum_case_name(v) for v in values)
        out.append("};\n\ntemplate<>\nstruct EnumTraits<%s>\n{\n" % name)
        out.append("    static constexpr QLatin1StringView typeName = %s;\n" % latin1(name))
        out.append("    static constexpr std::array<QLatin1StringView, %d> rawValues = {\n" % len(values))
        out.extend("        %s,\n" % latin1(v) for v in values)
        out.append("    };\n};\n")
    out.append("\n} // namespace OrvellaAPI\n")
    return "".join(out)


def input_order(schema):
    order, seen = [], set()

    def visit(name):
        if name in seen:
            return
        seen.add(name)
        for _, t in schema.inputs[name]:
            ref = TypeRef(t)
            if schema.is_input(ref.name):
                visit(ref.name)
        order.append(name)

    for name in sorted(schema.inputs):
        visit(name)
    return order


def emit_inputs(schema):
    h = [HEADER_NOTE, "#pragma once\n\n#include \"API/JsonConversion.h\"\n#include \"API/Schema/Enums.h\"\n",
         "#include \"API/SelectionSet.h\"\n\n#include <QJsonObject>\n#include <QList>\n#include <QString>\n\n",
         "namespace OrvellaAPI {\n"]
    cpp = [HEADER_NOTE, "#include \"API/Schema/InputObjects.h\"\n\nnamespace OrvellaAPI {\n"]
    for name in input_order(schema):
        h.append("\nstruct %s\n{\n" % name)
        cpp.append("\nQJsonObject %s::toJson() const\n{\n    QJsonObject object;\n" % name)
        for field, t in schema.inputs[name]:
            ref = TypeRef(t)
            member = safe_identifier(field, {"toJson"})
            h.append("    %s %s%s;\n" % (value_type(ref, schema, name + "." + field), member, default_init(ref, schema)))
            cpp.append("    insertJson(object, %s, %s);\n" % (latin1(field), member))
        h.append("\n    QJsonObject toJson() const;\n\n")
        h.append("    friend bool operator==(const %s &, const %s &) = default;\n" % (name, name))
        h.append("    friend size_t qHash(const %s &value, size_t seed = 0) { return jsonHash(value.toJson(), seed); }\n" % name)
        h.append("};\n")
        cpp.append("    return object;\n}\n")
    h.append("\n} // namespace OrvellaAPI\n")
    cpp.append("\n} // namespace OrvellaAPI\n")
    return "".join(h), "".join(cpp)


def emit_object_types(schema):
    out = [HEADER_NOTE, "#include \"API/SchemaMetadata.h\"\n\nnamespace OrvellaAPI::SchemaMetadata {\n\nnamespace {\n",
           "constexpr ObjectType table[] = {\n"]
    out.extend("    {%s},\n" % latin1(name) for name in sorted(schema.objects))
    out.append("};\n} // namespace\n\nstd::span<const ObjectType> objectTypes()\n{\n    return table;\n}\n\n")
    out.append("} // namespace OrvellaAPI::SchemaMetadata\n")
    return "".join(out)


def emit_selection_set(op, schema, type_name, parent, fields, indent, qualified):
    pad = " " * indent
    out = ["%sstruct %s : SelectionSet\n%s{\n" % (pad, type_name, pad),
           "%s    using SelectionSet::SelectionSet;\n\n" % pad,
           "%s    static constexpr QLatin1StringView parentTypeName = %s;\n" % (pad, latin1(parent)),
           "%s    static const ObjectType &parentType() { return *SchemaMetadata::objectType(parentTypeName); }\n" % pad,
           "%s    static std::span<const FieldSelection> selections();\n" % pad]
    for field in fields:
        if field.children is not None:
            out.append("\n")
            out.extend(emit_selection_set(op, schema, field.nested_name, field.ref.name, field.children,
                                          indent + 4, qualified + "::" + field.nested_name))
    out.append("\n")
    # Checked data holds every field of a set whose fields are all non-null; when it holds no
    # other key, a field stands at its name's place in the sorted keys.
    all_required = all(field.ref.non_null[0] for field in fields)
    ranks = {name: rank for rank, name in enumerate(sorted(field.name for field in fields))}
    for field in fields:
        if field.name == "__typename":
            continue
        cpp_type = read_type(field.ref, schema, field.nested_name)
        accessor = safe_identifier(field.name, RESERVED_MEMBERS | {field.nested_name or ""})
        if all_required:
            read = "readSelectedField<%s>(*this, %d, %d, %s)" % (
                cpp_type, ranks[field.name], len(fields), latin1(field.name))
        else:
            read = "readField<%s>(*this, %s)" % (cpp_type, latin1(field.name))
        out.append("%s    %s %s() const { return %s; }\n" % (pad, cpp_type, accessor, read))
    identity = IDENTITIES.get(qualified)
    if identity is not None:
        USED_IDENTITIES.add(qualified)
        field = next((f for f in fields if f.name == identity), None)
        if field is None or any(f.name == "id" for f in fields):
            raise GeneratorError("%s cannot take its identity from %s" % (qualified, identity))
        cpp_type = read_type(field.ref, schema, field.nested_name)
        out.append("%s    %s id() const { return readField<%s>(fieldData(), %s); }\n"
                   % (pad, cpp_type, cpp_type, latin1(field.name)))
    out.append("\n%s    friend bool operator==(const %s &a, const %s &b)\n" % (pad, type_name, type_name))
    out.append("%s    {\n%s        return selectionsEqual(selections(), a.fieldData(), b.fieldData());\n%s    }\n"
               % (pad, pad, pad))
    out.append("%s    friend size_t qHash(const %s &value, size_t seed = 0)\n" % (pad, type_name))
    out.append("%s    {\n%s        return selectionsHash(selections(), value.fieldData(), seed);\n%s    }\n"
               % (pad, pad, pad))
    out.append("%s};\n" % pad)
    return out


def emit_selection_arrays(op, schema, fields, prefix, qualified, out, owners):
    """Emits the constant selection arrays depth first into `out`, and records in `owners` which
    selection set each array belongs to; returns the array name of this set."""
    children = {}
    for field in fields:
        if field.children is not None:
            children[field.name] = emit_selection_arrays(
                op, schema, field.children, prefix + "_" + field.nested_name,
                qualified + "::" + field.nested_name, out, owners)
    args_names = {}
    for field in fields:
        if field.arguments:
            args_name = "%s_%s_arguments" % (prefix, field.name)
            out.append("constexpr Argument %s[] = {\n" % args_name)
            for name, arg_kind, value in field.arguments:
                out.append("    {%s, Argument::Kind::%s, %s},\n" % (latin1(name), arg_kind, latin1(value)))
            out.append("};\n")
            args_names[field.name] = args_name
    array = prefix + "_selections"
    out.append("constexpr FieldSelection %s[] = {\n" % array)
    for field in fields:
        out.append("    {%s, %s, %s, %s, %s},\n" % (
            latin1(field.name), args_names.get(field.name, "{}"), latin1(field.ref.text),
            children.get(field.name, "{}"), output_type_init(field.ref, schema)))
    out.append("};\n\n")
    owners.append((qualified, array))
    return array


def uses_of(op, schema):
    enums, inputs = False, False
    for _, ref in op.variables:
        enums |= schema.is_enum(ref.name)
        inputs |= schema.is_input(ref.name)

    def walk(fields):
        nonlocal enums
        for field in fields:
            enums |= schema.is_enum(field.ref.name)
            if field.children:
                walk(field.children)

    walk(op.fields)
    return enums, inputs


def emit_operation(op, schema):
    t = op.type_name
    enums, inputs = uses_of(op, schema)
    h = [HEADER_NOTE, "#pragma once\n\n#include \"API/GraphQLOperation.h\"\n#include \"API/JsonConversion.h\"\n",
         "#include \"API/SchemaMetadata.h\"\n#include \"API/SelectionSet.h\"\n"]
    if enums:
        h.append("#include \"API/Schema/Enums.h\"\n")
    if inputs:
        h.append("#include \"API/Schema/InputObjects.h\"\n")
    h.append("\n#include <QJsonObject>\n#include <QList>\n#include <QString>\n\n#include <optional>\n#include <span>\n\n")
    h.append("namespace OrvellaAPI {\n\nstruct %s\n{\n" % t)
    h.append("    static constexpr QLatin1StringView operationName = %s;\n" % latin1(op.name))
    h.append("    static constexpr OperationKind operationKind = OperationKind::%s;\n" % op.kind.capitalize())
    h.append("    static constexpr QLatin1StringView operationDocument =\n        %s;\n\n" % latin1(op.document))
    for name, ref in op.variables:
        member = safe_identifier(name, {"variables", "Data"})
        h.append("    %s %s%s;\n" % (value_type(ref, schema, op.path + " $" + name), member, default_init(ref, schema)))
    if op.variables:
        h.append("\n")
    h.append("    // The variables sent with the document; none when the document declares none.\n")
    h.append("    std::optional<QJsonObject> variables() const;\n\n")
    h.extend(emit_selection_set(op, schema, "Data", op.root_parent, op.fields, 4, t + "::Data"))
    h.append("\n    friend bool operator==(const %s &a, const %s &b) { return a.variables() == b.variables(); }\n" % (t, t))
    h.append("    friend size_t qHash(const %s &operation, size_t seed = 0)\n    {\n" % t)
    h.append("        return operationHash(operationKind, operationName, operation.variables(), seed);\n    }\n")
    h.append("};\n\n} // namespace OrvellaAPI\n")

    body, owners = [], []
    emit_selection_arrays(op, schema, op.fields, "Data", t + "::Data", body, owners)
    # A namespace of its own per operation keeps the array names apart in a unity build.
    local = "%sSelections" % op.name
    cpp = [HEADER_NOTE, "#include \"API/Operations/%s.h\"\n\nnamespace OrvellaAPI {\n\nnamespace %s {\n\n"
           % (op.name, local)]
    cpp.extend(body)
    cpp.append("} // namespace %s\n\n" % local)
    for qualified, array in owners:
        cpp.append("std::span<const FieldSelection> %s::selections()\n{\n    return %s::%s;\n}\n\n"
                   % (qualified, local, array))
    cpp.append("std::optional<QJsonObject> %s::variables() const\n{\n" % t)
    if not op.variables:
        cpp.append("    return std::nullopt;\n}\n")
    else:
        cpp.append("    QJsonObject variables;\n")
        for name, _ in op.variables:
            cpp.append("    insertJson(variables, %s, %s);\n" % (latin1(name), safe_identifier(name, {"variables", "Data"})))
        cpp.append("    return variables;\n}\n")
    cpp.append("\n} // namespace OrvellaAPI\n")
    return "".join(h), "".join(cpp)


def emit_all_operations(operations):
    out = [HEADER_NOTE, "#pragma once\n\n"]
    out.extend("#include \"API/Operations/%s.h\"\n" % op.name for op in operations)
    out.append("\n#include <tuple>\n\nnamespace OrvellaAPI {\n\n")
    out.append("// Every operation type, for code that must cover them all (tests, tools).\n")
    out.append("using AllOperations = std::tuple<\n")
    out.append(",\n".join("    %s" % op.type_name for op in operations))
    out.append(">;\n\n} // namespace OrvellaAPI\n")
    return "".join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--schema", nargs="+", required=True)
    parser.add_argument("--operations", nargs="+", required=True)
    args = parser.parse_args(argv)
    try:
        schema = Schema(args.schema)
        operations = [Operation(path, schema) for path in sorted(args.operations)]
        names = [op.name for op in operations]
        if len(set(names)) != len(names):
            raise GeneratorError("two documents declare the same operation name")
        writer = Writer(args.out)
        writer.write("API/Schema/Enums.h", emit_enums(schema))
        header, source = emit_inputs(schema)
        writer.write("API/Schema/InputObjects.h", header)
        writer.write("API/Schema/InputObjects.cpp", source)
        writer.write("API/Schema/SchemaObjectTypes.cpp", emit_object_types(schema))
        writer.write("API/Operations/AllOperations.h", emit_all_operations(operations))
        for op in operations:
            header, source = emit_operation(op, schema)
            writer.write("API/Operations/%s.h" % op.name, header)
            writer.write("API/Operations/%s.cpp" % op.name, source)
        generated = {op_type for op_type in (t.split("::")[0] for t in IDENTITIES)
                     if any(op_type.startswith(op.name) for op in operations)}
        unused = {t for t in IDENTITIES if t.split("::")[0] in generated} - USED_IDENTITIES
        if unused:
            raise GeneratorError("identity for unknown selection sets: %s" % ", ".join(sorted(unused)))
    except GeneratorError as error:
        print("graphql_codegen: error: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
