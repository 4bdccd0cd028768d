"""Scenarios in a host that has loaded only the module of tests/host/app/probe."""

import re
import shutil

from bare_host import BareHost
from scenario import BUILD


class ProbeScenario(BareHost):
    def setUp(self):
        super().setUp()
        shutil.copy(BUILD / "tests" / "Probe.dll", self.suite)
        self.write_suite_file("velda.sds", "; a comment\n\nProbe.dll\n")

    def events(self, script):
        """Plays the script and returns what the module logged."""
        self.play(script)
        return self.said()

    def printed(self):
        """The lines that !print wrote."""
        return re.findall(r"^\w+=.*$", self.output, re.MULTILINE)
