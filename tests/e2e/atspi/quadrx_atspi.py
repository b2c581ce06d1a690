"""Quadrx driven from outside through AT-SPI. A chart with two traces, made by the command line,
is opened in the window; the legend's list (a grid) reports its current and selected cell and
follows a move to another row; the angle axis's right end is set in its dialog, which shows it
from the chart when opened again. Usage: quadrx_atspi.py QUADRX (in a folder of its own)"""
import os
import subprocess
import sys

import pyatspi
from atspi_tree import act, application, check, control, focus, launch, role, set_text, shown, text, until, window

quadrx = sys.argv[1]
with open("e.txt", "w") as data:
    data.write("Angle Amp\r\n-90 -20\r\n-45 -8\r\n0 -1.5\r\n45 -6\r\n90 -25\r\n")
subprocess.run([quadrx, "--new", "--data", "e.txt", "--legend", "主偏波", "--data", "e.txt", "--legend", "交差偏波",
                "--save", os.path.abspath("chart.awr")], check=True, stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
launch([quadrx, os.path.abspath("chart.awr")])

app = application("quadrx")
main = window(app, "frmQuadrx")
check(role(main) == "frame", "the main window is a " + role(main))
print("main window:", role(main), repr(main.name))

# The legend's list.
legend = control(main, "mnuExpl")
check(role(legend) == "menu item" and legend.name == "凡例(H)", "the legend command reads " + legend.name)
act(legend, "Press")
dialog = window(app, "frmExpl")
grid = control(dialog, "grdExplist")
table = grid.queryTable()
print("legend list:", role(dialog), repr(dialog.name), "grid", role(grid), table.nRows, "x", table.nColumns,
      "headed", repr(table.getColumnDescription(0)))
check(role(dialog) == "dialog", "the legend's window is a " + role(dialog))
check(role(grid) == "table" and table.nColumns == 2, "the grid reads as a " + role(grid))
check(table.getAccessibleAt(0, 0).name == "主偏波", "the first entry reads " + table.getAccessibleAt(0, 0).name)


def cell_state(row, col, state):
    return table.getAccessibleAt(row, col).getState().contains(state)


check(cell_state(0, 0, pyatspi.STATE_FOCUSED) and cell_state(0, 0, pyatspi.STATE_SELECTED),
      "the first entry is not the current and selected cell")
second = table.getAccessibleAt(1, 0)
act(second, "Press")
check(until(lambda: cell_state(1, 0, pyatspi.STATE_FOCUSED)), "the current cell did not move to the second entry")
check(cell_state(1, 0, pyatspi.STATE_SELECTED) and not cell_state(0, 0, pyatspi.STATE_FOCUSED)
      and not cell_state(0, 0, pyatspi.STATE_SELECTED), "the first entry is still current or selected")
check(grid.getState().contains(pyatspi.STATE_FOCUSED), "the grid did not take the focus")
print("after the move: entry", repr(second.name), "current and selected")
act(control(dialog, "mnuExit"), "Press")
check(until(lambda: not shown(dialog)), "the legend's list stayed")

# The angle axis.
axis = control(main, "mnuRxa")
act(axis, "Press")
dialog = window(app, "frmRxa")
check(role(dialog) == "dialog", "the axis dialog is a " + role(dialog))
field = control(dialog, "txtAxright")
print("axis dialog:", repr(dialog.name), "field", repr(field.name), "shows", text(field))
focus(field)
set_text(field, "60")
act(control(dialog, "cmdOK"), "Press")
check(until(lambda: not shown(dialog)), "the axis dialog stayed")
act(axis, "Press")
dialog = window(app, "frmRxa")
check(until(lambda: text(control(dialog, "txtAxright")) == "60", 5),
      "the chart's right end is " + text(control(dialog, "txtAxright")))
print("read back from the chart:", text(control(dialog, "txtAxright")))
act(control(dialog, "cmdCancel"), "Press")
