"""Reading XML sources and writing XML assets."""

import xml.etree.ElementTree as ET

from job import ContentError, output


def parse_xml(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        raise ContentError(f"{path}: {error}") from None


def write_xml(out, asset_path, root):
    ET.indent(root)
    ET.ElementTree(root).write(output(out, asset_path), encoding="utf-8")
