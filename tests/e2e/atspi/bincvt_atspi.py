"""Bincvt driven from outside through AT-SPI: the input and output names set in their fields,
the conversion started with the button, the text file compared with the command line's.
Usage: bincvt_atspi.py BINCVT PDT (in a folder of its own)"""
import os
import subprocess
import sys

from atspi_tree import act, application, check, control, focus, launch, role, set_text, text, until, window

bincvt, pdt = sys.argv[1], sys.argv[2]
launch([bincvt])
out = os.path.abspath("window.txt")
app = application("bincvt")
main = window(app, "frmBincvt")
check(role(main) == "frame", "the window is a " + role(main))
print("window:", role(main), repr(main.name))
inp, outp, run = control(main, "txtFilinp"), control(main, "txtFilout"), control(main, "cmdRun")
print("fields:", repr(inp.name), repr(outp.name), "button:", repr(run.name))
focus(inp)
set_text(inp, pdt)
check(until(lambda: text(outp).endswith(os.path.basename(pdt)[:-4] + ".txt"), 5),
      "no output name proposed from the input: " + text(outp))
print("proposed output:", text(outp))
focus(outp)
set_text(outp, out)
act(run, "Press")
check(until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 10), "no text file written")
subprocess.run([bincvt, pdt, os.path.abspath("cli.txt")], check=True, stdout=subprocess.DEVNULL)
with open(out, "rb") as a, open("cli.txt", "rb") as b:
    check(a.read() == b.read(), "the window wrote another text than the command line")
print("converted:", os.path.getsize(out), "bytes, as the command line converts")
