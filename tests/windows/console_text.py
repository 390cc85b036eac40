#!/usr/bin/env python3
"""quillmark-gen.exe on a console shows the non-ASCII characters of its messages as they are.

Wine gives a program started on a terminal a console that passes what the program writes to
that terminal in UTF-8; so the test starts the program on a pseudo-terminal and reads what the
terminal got. The question about an existing file names its path, Café\\Ä.h: written as UTF-16
to the console, the terminal shows it; the program's UTF-8 bytes, read in the console's code
page, would come out as other characters.

usage: console_text.py RUN_UNDER_WINE QUILLMARK_GEN_EXE
"""
import os
import pty
import re
import select
import sys
import tempfile
import termios

run_under_wine, gen_exe = sys.argv[1:3]


def text_of(shown):
    """What the terminal shows, without the console's cursor and line commands and without
    blanks, which the console may draw as cursor moves."""
    return re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]| ", b"", shown)


def run_on_terminal(argv, cwd):
    """Everything a terminal shows of the command, which the terminal also answers "n"."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        # The Enter key's CR as it is: a console takes a line feed for Ctrl+J, not for Enter.
        attributes = termios.tcgetattr(0)
        attributes[0] &= ~termios.ICRNL
        termios.tcsetattr(0, termios.TCSANOW, attributes)
        os.execv(argv[0], argv)
    shown = b""
    answered = False
    while True:
        ready, _, _ = select.select([fd], [], [], 120)
        if not ready:
            os.kill(pid, 9)
            sys.exit("no output for 120 s: " + repr(shown))
        try:
            data = os.read(fd, 4096)
        except OSError:  # the terminal's other end has gone
            break
        if not data:
            break
        shown += data
        if not answered and b"(y/n)" in text_of(shown):
            os.write(fd, b"n\r")
            answered = True
    _, status = os.waitpid(pid, 0)
    return shown, os.waitstatus_to_exitcode(status)


with tempfile.TemporaryDirectory() as work:
    folder = os.path.join(work, "Café")
    os.mkdir(folder)
    open(os.path.join(folder, "Ä.h"), "wb").write(b"old header\r\n")
    shown, status = run_on_terminal(
        [run_under_wine, gen_exe, "-c", "CShape", "-o", "Café\\Ä"], work)
    expected = "Café\\Ä.h".encode()
    text = text_of(shown)
    if status != 1 or expected + b"\r" not in text or b"Thisfileexist." not in text:
        sys.exit(f"status {status}; the terminal showed {shown!r}, not {expected!r}")
    print("the console showed", expected.decode())
