"""Scenarios of the host alone, with the puppet module in the place of the suite."""

import json
import re
import shutil

import ezdxf
from ezdxf.math import Vec3

from scenario import BUILD, Scenario


class BareHost(Scenario):
    def setUp(self):
        super().setUp()
        for module in ("Puppet.dll", "Second.dll"):
            shutil.copy(BUILD / "tests" / module, self.suite)
        self.write_suite_file("velda.sds", "Puppet.dll\n")

    def said(self):
        """All that the puppets printed in the last run."""
        return re.findall(r"^\[(.*)\]$", self.output, re.MULTILINE)

    def results(self):
        """The same without the requests that begin and end a run."""
        return [entry for entry in self.said() if not entry.endswith("Puppet")]


def new_drawing():
    """A document and its model space."""
    document = ezdxf.new("R2007")
    return document, document.modelspace()


def command(*answers):
    """The line that makes the puppet call sds_command."""
    words = (json.dumps(answer if isinstance(answer, str) else float(answer), ensure_ascii=False) for answer in answers)
    return f"(puppet-command {' '.join(words)})"


def outline(entities):
    """The entities as tuples of their type and their rounded geometry."""

    def flat(*values):
        parts = (value.vec2 if isinstance(value, Vec3) else [value] for value in values)
        return [round(number, 6) for part in parts for number in part]

    geometry = {
        "LINE": lambda e: flat(e.dxf.start, e.dxf.end),
        "CIRCLE": lambda e: flat(e.dxf.center, e.dxf.radius),
        "ARC": lambda e: flat(e.dxf.center, e.dxf.radius, e.dxf.start_angle % 360, e.dxf.end_angle % 360),
        "LWPOLYLINE": lambda e: [e.closed, *(tuple(flat(*vertex)) for vertex in e.get_points("xyb"))],
        "TEXT": lambda e: [e.dxf.text, *flat(e.dxf.insert, e.dxf.height, e.dxf.rotation)],
        "INSERT": lambda e: [e.dxf.name, *flat(e.dxf.insert, e.dxf.xscale, e.dxf.yscale, e.dxf.rotation)],
    }
    return [(entity.dxftype(), *geometry.get(entity.dxftype(), lambda e: [])(entity)) for entity in entities]
