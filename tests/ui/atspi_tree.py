#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, as JSON, the accessibility tree that a screen reader reads of one program: each
node's role, name, description, states, value and children, as the desktop's accessibility bus gives them.
   atspi_tree.py PID"""
import json
import sys
import time

import pyatspi


def application(pid, seconds):
    # A program joins the bus a moment after its window shows.
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def node(accessible):
    read = {
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()),
        "children": [],
    }
    try:
        read["value"] = accessible.queryValue().currentValue
    except NotImplementedError:
        pass
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            read["children"].append(node(child))
    return read


app = application(int(sys.argv[1]), 20)
if app is None:
    sys.exit("the program is not on the accessibility bus")
json.dump(node(app), sys.stdout)
