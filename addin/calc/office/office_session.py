"""LibreOffice with Kelvaran.oxt installed, headless, in a private user profile, driven
through UNO: the tests, the benchmark and the screenshot all start it this way.

unopkg refuses to run as root without --shared, which would change the system
installation; so when run as root, LibreOffice runs as the unprivileged user "nobody" in
a folder it owns, and the script talks to it over a local socket. The profile is started
once before the extension is added: an extension added to a profile that does not exist
yet is unregistered again at the first real start. Every process runs in its own process
group, which close() ends whatever happens."""
import os
import shutil
import signal
import socket
import subprocess
import sys
import time

import uno  # Debian's python3-uno, seen by /usr/bin/python3  # noqa: E402
from com.sun.star.beans import PropertyValue  # noqa: E402
from com.sun.star.connection import NoConnectException  # noqa: E402
from com.sun.star.sheet.CellFlags import FORMULA  # noqa: E402
from com.sun.star.sheet.FormulaResult import STRING as TEXT_RESULT  # noqa: E402
from com.sun.star.table.CellContentType import FORMULA as FORMULA_CELL, TEXT as TEXT_CELL  # noqa: E402

SOFFICE = "/usr/lib/libreoffice/program/soffice"
UNOPKG = "/usr/lib/libreoffice/program/unopkg"
SKIP = 77  # CTest's SKIP_RETURN_CODE


def office_available():
    return os.path.exists(SOFFICE) and os.path.exists(UNOPKG)


def properties(**values):
    result = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name, p.Value = name, value
        result.append(p)
    return tuple(result)


def shown(cell):
    """What the cell shows: its error text, its text, or its number."""
    if cell.getError() != 0:
        return cell.getString()
    if cell.getType() == FORMULA_CELL:
        return cell.getString() if cell.FormulaResultType2 == TEXT_RESULT else cell.getValue()
    return cell.getString() if cell.getType() == TEXT_CELL else cell.getValue()


def formula_cells(sheet):
    """The (row, column) of every formula cell of the sheet."""
    cells = []
    ranges = sheet.queryContentCells(FORMULA)
    for a in ranges.getRangeAddresses():
        for row in range(a.StartRow, a.EndRow + 1):
            for column in range(a.StartColumn, a.EndColumn + 1):
                cells.append((row, column))
    return cells


def file_url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


class OfficeSession:
    def __init__(self, work_dir, extension, timeout=120):
        self.work_dir = os.path.abspath(work_dir)
        self.timeout = timeout
        self.office = None
        self.desktop = None
        shutil.rmtree(self.work_dir, ignore_errors=True)
        os.makedirs(self.work_dir)
        self.as_nobody = os.getuid() == 0
        if self.as_nobody:
            os.chown(self.work_dir, 65534, 65534)
        self.profile = "file://" + os.path.join(self.work_dir, "profile")
        oxt = os.path.join(self.work_dir, "Kelvaran.oxt")
        shutil.copyfile(extension, oxt)
        os.chmod(oxt, 0o644)
        self._run([SOFFICE, "--headless", "--terminate_after_init"])
        self._run([UNOPKG, "add", oxt])
        self.port = self._free_port()
        self.office = subprocess.Popen(
            self._command([SOFFICE, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
                           "--accept=socket,host=127.0.0.1,port=%d;urp;" % self.port]),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self.desktop = self._connect()
        except BaseException:
            self.close()
            raise

    def _command(self, command):
        command = command + ["-env:UserInstallation=" + self.profile]
        if self.as_nobody:
            return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                    "env", "HOME=" + self.work_dir] + command
        return command

    def _run(self, command):
        process = subprocess.Popen(self._command(command), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   start_new_session=True, cwd=self.work_dir)
        try:
            output, _ = process.communicate(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise RuntimeError("%s did not finish in %d s" % (os.path.basename(command[0]), self.timeout))
        if process.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (os.path.basename(command[0]), process.returncode,
                                                      output.decode(errors="replace")))

    @staticmethod
    def _free_port():
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            return s.getsockname()[1]

    def _connect(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.time() + self.timeout
        while True:
            try:
                context = resolver.resolve(
                    "uno:socket,host=127.0.0.1,port=%d;urp;StarOffice.ComponentContext" % self.port)
                break
            except NoConnectException:
                if time.time() > deadline or self.office.poll() is not None:
                    raise RuntimeError("LibreOffice did not accept a connection")
                time.sleep(0.25)
        self.context = context
        return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

    def alive(self):
        return self.office is not None and self.office.poll() is None

    def create(self, service):
        return self.context.ServiceManager.createInstanceWithContext(service, self.context)

    def open(self, path):
        """Opens a file as a private copy (the original stays untouched)."""
        readable = os.path.join(self.work_dir, os.path.basename(path))
        shutil.copyfile(path, readable)
        os.chmod(readable, 0o644)
        return self.desktop.loadComponentFromURL(file_url(readable), "_blank", 0, properties(Hidden=True))

    def new_sheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, properties(Hidden=True))

    def close(self):
        """Asks LibreOffice to end, and ends its process group if it has not within 15 s."""
        if self.office is None:
            return
        try:
            self.desktop.terminate()
        except Exception:
            pass  # the bridge goes down with the office, or the office is gone already
        try:
            self.office.wait(timeout=15)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.office.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.office.wait()
        self.office = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
