"""Validates description files against the description schema.

Usage: validate_descriptions.py SCHEMA FILE...
Every FILE must be valid; a description the reader refuses must be refused here too, and so
must the style forms that the description check refuses.
"""
import json
import sys

import jsonschema


def main(schema_path, paths):
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = 0
    for path in paths:
        with open(path, encoding="utf-8") as f:
            errors = list(validator.iter_errors(json.load(f)))
        for error in errors:
            print(f"{path}: {'/'.join(map(str, error.path))}: {error.message}")
        failures += bool(errors)
    # The schema must refuse what the reader refuses.
    for refused in ({"colour": 1}, {"spec": {"className": 5}}, {"options": {"mfcKind": 4}},
                    {"options": {"mfcKind": "Serialize"}}, {"members": [{"kind": "pointer"}]},
                    {"members": [{"protection": -1}]}, {"spec": {"className": "C\u0000"}},
                    {"project": ["App.vcxproj"]}, {"project": "App\u0000.vcxproj"},
                    {"style": {"tabs": True}}, {"style": {"pragmaOnce": 1}},
                    # and the style's forms that the description check refuses
                    {"style": {"namespace": "geo::"}}, {"style": {"namespace": "::geo"}},
                    {"style": {"namespace": "geo::2d"}}, {"style": {"headerExtension": "hpp"}},
                    {"style": {"sourceExtension": ".c++"}}):
        if validator.is_valid(refused):
            print(f"the schema accepts {json.dumps(refused)}, which the reader refuses")
            failures += 1
    for accepted in ({"options": {"mfcKind": "dynCreate"}}, {"members": [{"kind": 4}]},
                     {"project": "win\\Draw.VCXPROJ"},
                     {"style": {"namespace": "_geo::Shapes2", "headerExtension": ".HPP"}},
                     {"style": {"namespace": ""}}):
        if not validator.is_valid(accepted):
            print(f"the schema refuses {json.dumps(accepted)}, which the reader accepts")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
