"""The running program as an assistive technology sees it through AT-SPI: its windows, the
controls in them by the control names they describe, and the actions, text and focus a screen
reader uses. Every wait is bounded; a failed check ends the script with a message."""
import atexit
import subprocess
import sys
import time

import pyatspi


_launched = []


def launch(argv):
    """Starts the program; it is ended when the script ends."""
    program = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=sys.stderr, stderr=sys.stderr)
    _launched.append(program)

    def end():
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()

    atexit.register(end)
    return program


def fail(message):
    print("FAILED: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def until(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            if condition():
                return True
        except Exception:  # an object that went away while looking
            pass
        time.sleep(0.05)
    return False


def application(name, seconds=20.0):
    found = []

    def look():
        for program in _launched:
            if program.poll() is not None:
                fail("the program ended with status %d before it showed" % program.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                found.append(app)
                return True
        return False

    check(until(look, seconds), "no application " + name + " on the accessibility bus")
    return found[0]


def descendants(node, depth=0):
    yield node
    # A grid's cells are many and hold no controls.
    if depth > 30 or node.getRoleName() == "table":
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child, depth + 1)


def control(root, name):
    for node in descendants(root):
        if node.description == name:
            return node
    fail("no control " + name)


def shown(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def window(app, form, seconds=10.0):
    found = []

    def look():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.description == form and shown(w):
                found.append(w)
                return True
        return False

    check(until(look, seconds), "no window " + form)
    return found[0]


def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def set_text(node, value):
    check(node.queryEditableText().setTextContents(value), "the text was refused")


def action_names(node):
    a = node.queryAction()
    return [a.getName(i) for i in range(a.nActions)]


def act(node, name):
    names = action_names(node)
    check(name in names, node.description + " has no action " + name + " (" + ", ".join(names) + ")")
    node.queryAction().doAction(names.index(name))


def focus(node):
    check(node.queryComponent().grabFocus(), "the focus request on " + node.description + " failed")
    check(until(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5), node.description + " did not take the focus")


def role(node):
    return node.getRoleName()
