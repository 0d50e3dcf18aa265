"""Layouts: layouts/**.zub become zub/**.zub with their styles, templates and repeats written out."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

from documents import parse_xml, write_xml
from formulas import substitute
from job import ContentError, Job

LAYOUTS = Path("layouts")
STYLES = LAYOUTS / "styles.xml"


def jobs():
    for layout in sorted(LAYOUTS.rglob("*.zub")):
        yield Job(str(layout), build_layout, (layout,), [layout, STYLES])


def as_value(text):
    if re.fullmatch(r"-?\d+(\.\d+)?", text):
        return float(text) if "." in text else int(text)
    return text


def pair(text):
    x, y = text.split(",")
    return float(x), float(y)


def shifted(nodes, dx, dy):
    for node in nodes:
        x, y = pair(node.get("pos", "0,0"))
        node.set("pos", f"{x + dx:g},{y + dy:g}")
    return nodes


class Expander:
    def __init__(self, *sources):
        self.named = {
            (element.tag, element.get("id")): element for source in sources for element in source if element.get("id")
        }

    def find(self, kind, name):
        if (kind, name) not in self.named:
            raise ContentError(f"there is no {kind.lower()} '{name}'")
        return self.named[kind, name]

    def styled(self, attributes):
        merged = {}
        for name in attributes.get("style", "").split():
            merged |= self.styled(self.find("Style", name).attrib)
        return merged | {key: value for key, value in attributes.items() if key not in ("style", "id")}

    def children(self, parent, values):
        return [node for child in parent for node in self.expand(child, values)]

    def repeat(self, element, attributes, values):
        count = int(attributes["count"])
        columns = int(attributes.get("columns", 0))
        dx, dy = pair(attributes.get("step", "0,0"))
        nodes = []
        for index in range(count):
            row, column = divmod(index, columns) if columns else (index, index)
            counters = {"i": index, attributes.get("as", "n"): index + 1}
            nodes += shifted(self.children(element, values | counters), column * dx, row * dy)
        return nodes

    def use(self, attributes, values):
        template = self.find("Template", attributes["template"])
        arguments = {key: as_value(value) for key, value in (template.attrib | attributes).items()}
        return shifted(self.children(template, values | arguments), *pair(attributes.get("pos", "0,0")))

    def expand(self, element, values):
        if element.tag in ("Style", "Template"):
            return []
        attributes = self.styled({key: substitute(value, values) for key, value in element.items()})
        if element.tag == "Repeat":
            return self.repeat(element, attributes, values)
        if element.tag == "Use":
            return self.use(attributes, values)
        node = ET.Element(element.tag, attributes)
        node.extend(self.children(element, values))
        return [node]


def build_layout(out, layout):
    source = parse_xml(layout)
    (root,) = Expander(parse_xml(STYLES), source).expand(source, {})
    write_xml(out, "zub" / layout.relative_to(LAYOUTS), root)
