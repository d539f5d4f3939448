"""NASA's CEA (Debian's rocketcea) as a black box: an input deck in, amounts out.

Only the deck and the results in the program's common blocks are used. CEA runs in this
process and keeps its state between calls (not thread-safe); read_data=False reuses the
species of the previous call, the warm call whose speed the engine is held against.
"""
import os
import tempfile

import rocketcea.py_cea as py_cea

PACKAGE = os.path.dirname(py_cea.__file__)
LINE_LENGTH = 80  # CEA reads at most 132 characters a line


class Cea:
    def __init__(self):
        # CEA opens its files under a prefix: a private folder without blanks, with the
        # package's compiled data linked in and the (unread) deck file it checks for.
        self.folder = tempfile.mkdtemp(prefix='cea')
        for name in ('thermo.lib', 'trans.lib'):
            os.symlink(os.path.join(PACKAGE, name), os.path.join(self.folder, name))
        open(os.path.join(self.folder, 'f.inp'), 'w').close()
        self.prefix = self.folder + '/ '

    @staticmethod
    def deck(kind, temperature, pressure, names, moles):
        """kind 'tp' or 'hp'; temperature in K (the reactants' for hp), pressure in kPa.
        Every name may exist (only); those with moles > 0 are the reactants."""
        bar = pressure / 100  # CEA has no kPa: bar it is
        # Ions take part only when asked for.
        ions = ' ions' if any(name.endswith(('+', '-')) for name in names) else ''
        if kind == 'tp':
            lines = ['problem tp%s t,k=%.17g p,bar=%.17g' % (ions, temperature, bar)]
        else:
            lines = ['problem hp%s p,bar=%.17g' % (ions, bar)]
        lines.append('reac')
        for name, amount in zip(names, moles):
            if amount > 0:
                line = ' name=%s moles=%.17g' % (name, amount)
                lines.append(line + (' t,k=%.17g' % temperature if kind == 'hp' else ''))
        only = 'only'
        for name in names:
            if len(only) + len(name) + 1 > LINE_LENGTH:
                lines.append(only)
                only = ''
            only += ' ' + name
        lines.append(only)
        lines += ['output trace=1e-15', 'end']
        return lines

    def run(self, lines, read_data=True):
        for number, line in enumerate(lines, start=1):
            py_cea.setinpline(number, line + ' ')
        py_cea.cet_comm.nlinesset = len(lines)
        py_cea.py_cea(self.prefix, 'f.inp ', 0, 1 if read_data else 0)

    def solve(self, kind, temperature, pressure, names, moles):
        """(temperature, {name: mole fraction}) of CEA's first point; the fractions over
        all moles, condensed included, as CEA prints them. None when CEA gives no result."""
        self.run(self.deck(kind, temperature, pressure, names, moles))
        t = float(py_cea.prtout.ttt[0])
        total = float(py_cea.prtout.totn[0])
        if t <= 0 or total <= 0:
            return None
        fractions = {}
        for k in range(int(py_cea.indx.ngc)):
            name = py_cea.cdata.prod[k + 1].decode('ascii').strip().lstrip('*')
            # A condensed species comes once per temperature interval.
            fractions[name] = fractions.get(name, 0) + float(py_cea.comp.en[k, 0]) / total
        return t, fractions
