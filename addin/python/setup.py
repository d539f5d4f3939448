"""Builds the wheel of the Python module from the add-in's own sources, offline, with
Debian's setuptools and pybind11:

    python3 -m build --no-isolation --wheel addin/python

The sources live outside this folder, and setuptools takes only paths inside it: they
are copied into build/sources first. KELVARAN_SOURCE_DIR names the project's root when
this folder is built from a copy."""
import glob
import os
import shutil

from pybind11.setup_helpers import Pybind11Extension
from setuptools import setup

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.environ.get("KELVARAN_SOURCE_DIR", os.path.join(HERE, "..", "..")))
STAGE = os.path.join("build", "sources")


def staged_sources():
    """Copies the layers the module takes in, headers and all, and lists their sources."""
    shutil.rmtree(os.path.join(HERE, STAGE), ignore_errors=True)
    for layer in ["data", "engine", "shared"]:
        shutil.copytree(os.path.join(ROOT, "addin", layer), os.path.join(HERE, STAGE, "addin", layer),
                        ignore=shutil.ignore_patterns("tests", "*.txt", "*.md"))
    os.makedirs(os.path.join(HERE, STAGE, "addin", "python"))
    shutil.copy(os.path.join(ROOT, "addin", "python", "kelvaran_module.cpp"), os.path.join(HERE, STAGE, "addin", "python"))

    def folder(name):
        return sorted(glob.glob(os.path.join(STAGE, "addin", name, "*.cpp"), root_dir=HERE))
    return (folder("data") + folder("engine") + folder("shared") +
            [os.path.join(STAGE, "addin", "shared", "host", "array_host.cpp"),
             os.path.join(STAGE, "addin", "python", "kelvaran_module.cpp")])


os.chdir(HERE)
setup(ext_modules=[Pybind11Extension(
    "kelvaran._kelvaran", staged_sources(), include_dirs=[STAGE], cxx_std=17,
    # Plain IEEE double as in every other build: the same bits as the cells.
    extra_compile_args=["-ffp-contract=off"])])
