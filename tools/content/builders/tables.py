"""The hand-written tables: config/*.xml with their groups and repeats written out (docs/tables.md)."""

import xml.etree.ElementTree as ET
from pathlib import Path

from documents import parse_xml, write_xml
from formulas import substitute
from job import Job


def jobs():
    for table in sorted(Path("config").glob("*.xml")):
        yield Job(str(table), build_table, (table,), [table])


def children(parent, counters, shared):
    return [record for child in parent for record in expand(child, counters, shared)]


def expand(element, counters, shared):
    attributes = {key: substitute(text, counters) if counters else text for key, text in element.items()}
    if element.tag == "Group":
        return children(element, counters, shared | attributes)
    if element.tag == "Repeat":
        numbers = range(int(attributes["from"]), int(attributes["to"]) + 1, int(attributes.get("step", 1)))
        return [record for n in numbers for record in children(element, counters | {attributes["as"]: n}, shared)]
    inherited = {key: text for key, text in shared.items() if key not in attributes}
    record = ET.Element(element.tag, attributes | inherited)
    record.extend(children(element, counters, {}))
    return [record]


def build_table(out, table):
    (root,) = expand(parse_xml(table), {}, {})
    write_xml(out, table, root)
