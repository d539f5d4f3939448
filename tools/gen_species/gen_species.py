#!/usr/bin/env python3
"""Writes addin/data/species_table.cpp and species_elements.cpp from the nine-coefficient
database thermo.inp.

Usage: gen_species.py THERMO_INP SPECIES_CPP [ELEMENTS_CPP]

Every species of the database that has at least one temperature interval becomes one
record per interval, in the products part and in the reactants part after END PRODUCTS.
Numbers are written as the shortest decimal that reads back to the same double, so the
compiler reproduces the database's values exactly. The element composition of each
record (the formula fields of the species' second line) goes to ELEMENTS_CPP, by default
species_elements.cpp beside SPECIES_CPP, one row per record in the same order.
"""
import os
import re
import sys

# Common names, applied by label. A name may sit on several labels (gas and liquid).
COMMON_NAMES = [
    ('Ag', 'Silver'),
    ('Air', 'Air'),
    ('Al', 'Aluminium'),
    ('Ar', 'Argon'),
    ('B', 'Boron'),
    ('Ba', 'Barium'),
    ('Be', 'Beryllium'),
    ('BH', 'Bohrium'),
    ('BI', 'Bismuth'),
    ('Br', 'Bromine'),
    ('C', 'Carbon'),
    ('C2H2, acetylene', 'Acetylene'),
    ('C2H4', 'Ethylene'),
    ('C2H6', 'Ethane'),
    ('C3H4, cyclo-', 'Cyclopropane'),
    ('C3H4, propyne', 'Propyne'),
    ('C3H6, cyclo-', 'Cyclopentene'),
    ('C3H6, propylene', 'Propylene'),
    ('C3H6O, acetone', 'Acetone'),
    ('C3H7, i-propyl', 'IsopropylAlcohol'),
    ('C3H7, n-propyl', 'PropylAlcohol'),
    ('C3H8', 'Propane'),
    ('C3H8O, 1propanol', 'Propanol'),
    ('C3H8O, 2propanol', '2-Propanol'),
    ('C4H10, isobutane', 'IsoButane'),
    ('C4H10, n-butane', 'Butane'),
    ('C4H8, 1-butene', 'Butene'),
    ('C4H8, cis2-buten', 'cis-Butene'),
    ('C4H8, cyclo-', 'Cyclobutane'),
    ('C4H8, isobutene', 'Isobutene'),
    ('C5H10, 1-pentene', 'Pentene'),
    ('C5H10, cyclo-', 'Cyclopentane'),
    ('C5H12, i-pentane', 'IsoPentane'),
    ('C5H12, n-pentane', 'Pentane'),
    ('C6H10, cyclo-', 'Cyclohexene'),
    ('C6H12, 1-hexene', 'Hexene'),
    ('C6H12, cyclo-', 'Cyclohexane'),
    ('C6H14, n-hexane', 'Hexane'),
    ('C6H6', 'Benzene'),
    ('C6H6(L)', 'Benzene'),
    ('C7H14, 1-heptene', 'Heptene'),
    ('C7H16, 2-methylh', 'Methylheptane'),
    ('C7H16, n-heptane', 'Heptane'),
    ('C8H10, ethylbenz', 'Ethylbenzene'),
    ('C8H16, 1-octene', 'Octene'),
    ('C8H18, isooctane', 'Isooctane'),
    ('C8H18(L), isooct', 'Isooctane'),
    ('C8H18, n-octane', 'Octane'),
    ('C8H18(L), n-octa', 'Octane'),
    ('Ca', 'Calcium'),
    ('Cd', 'Cadmium'),
    ('CF', 'Californium'),
    ('CH3C(CH3)2CH3', 'Neopentane'),
    ('CH3CHO, ethanal', 'Ethanal'),
    ('CH4', 'Methane'),
    ('Cl', 'Chlorine'),
    ('CN', 'Copernicium'),
    ('CO', 'CarbonMonoxide'),
    ('Co', 'Cobalt'),
    ('CO2', 'CarbonDioxide'),
    ('Cr', 'Chromium'),
    ('CS', 'Cesium'),
    ('Cs', 'Cesium'),
    ('Cu', 'Copper'),
    ('D', 'Duterium'),
    ('F', 'Fluorine'),
    ('Fe', 'Iron'),
    ('Ga', 'Gallium'),
    ('Ge', 'Germanium'),
    ('H', 'Hydrogen'),
    ('H2O', 'Water'),
    ('H2S', 'HydrogenSulfide'),
    ('H2SO4', 'SulfuricAcid'),
    ('H2SO4(L)', 'SulfuricAcid'),
    ('He', 'Helium'),
    ('HF', 'Hafnium'),
    ('Hg', 'Mercury'),
    ('I', 'Iodine'),
    ('In', 'Indium'),
    ('K', 'Potassium'),
    ('Kr', 'Krypton'),
    ('Li', 'Lithium'),
    ('Mg', 'Magnesium'),
    ('Mn', 'Manganese'),
    ('Mo', 'Molybdenum'),
    ('N', 'Nitrogen'),
    ('Na', 'Sodium'),
    ('Nb', 'Niobium'),
    ('ND', 'Neodymium'),
    ('Ne', 'Neon'),
    ('NH3', 'Ammonia'),
    ('Ni', 'Nickel'),
    ('NO', 'Nobelium'),
    ('O', 'Oxygen'),
    ('P', 'Phosphorus'),
    ('Pb', 'Lead'),
    ('PO', 'Polonium'),
    ('Rb', 'Rubidium'),
    ('Rn', 'Radon'),
    ('S', 'Sulfur'),
    ('Sc', 'Scandium'),
    ('Si', 'Silicon'),
    ('SN', 'Tin'),
    ('Sn', 'Tin'),
    ('SO2', 'SulfurDioxide'),
    ('Sr', 'Strontium'),
    ('Ta', 'Tantalum'),
    ('Ti', 'Titanium'),
    ('U', 'Uranium'),
    ('V', 'Vanadium'),
    ('W', 'Tungsten'),
    ('Xe', 'Xenon'),
    ('Zn', 'Zinc'),
    ('Zr', 'Zirconium'),
]

# Molecules whose formulas read like element symbols in capitals (HF, NO, SN, ...) once
# carried those elements' names, so that "Hafnium" found hydrogen fluoride. They keep no
# common name: the element's own records (Cs, Sn) keep theirs, and MolecularWeight finds
# the others in the element table.
NO_COMMON_NAME = ['BH', 'BI', 'CF', 'CN', 'CS', 'HF', 'ND', 'NO', 'PO', 'SN']

# Values stored differently from the database.
WEIGHT_OVERRIDES = {
    'e-': 0.00054858,
}

LABEL_WIDTH = 16

# The element table whose atomic numbers the composition rows use.
ELEMENT_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'addin', 'data',
                             'element_table.cpp')
# Two symbols of the formula fields that are not elements of the table, with the codes
# species_elements.h gives them: electrons (a charge) and deuterium.
ELECTRON_CODE = 0
DEUTERIUM_CODE = 119
FORMULA_PLACES = 5


def make_label(database_name):
    """The database writes Al and Cl in capitals; a blank follows every comma."""
    label = database_name.replace('AL', 'Al').replace('CL', 'Cl').replace(',', ', ')
    return label[:LABEL_WIDTH]


def number(field):
    return float(field.strip().replace('D', 'E').replace('d', 'e'))


def read_formula(header):
    """The (symbol, count) pairs of the five formula fields (A2, F6.2) from column 11 on;
    blank places are left out. Symbols come in capitals (AR, CL)."""
    formula = []
    for k in range(FORMULA_PLACES):
        symbol = header[10 + 8 * k: 12 + 8 * k].strip()
        count = number(header[12 + 8 * k: 18 + 8 * k])
        if symbol and count != 0:
            formula.append((symbol, count))
        elif symbol or count != 0:
            raise ValueError('formula field without symbol or count: %r' % header)
    return formula


def read_species(path):
    with open(path, encoding='ascii') as f:
        lines = f.read().split('\n')
    i = next(k for k, line in enumerate(lines) if line.startswith('thermo')) + 2
    species = []
    while i < len(lines):
        line = lines[i]
        if line.startswith('END REACTANTS'):
            break
        if line.startswith('END PRODUCTS') or line.startswith('!') or not line.strip():
            i += 1
            continue
        header = lines[i + 1]
        count = int(header[0:2])
        entry = {
            'label': make_label(line[0:18].strip()),
            'reference': line[18:80].strip(),
            'phase': int(header[50:52]),
            'weight': number(header[52:65]),
            'formation': number(header[65:80]),
            'formula': read_formula(header),
            'intervals': [],
        }
        for k in range(count):
            limits, row1, row2 = lines[i + 2 + 3 * k: i + 5 + 3 * k]
            a = [number(row1[j * 16:(j + 1) * 16]) for j in range(5)]
            a += [number(row2[0:16]), number(row2[16:32])]
            entry['intervals'].append({
                'tmin': number(limits[0:11]), 'tmax': number(limits[11:22]),
                'a': a, 'b1': number(row2[48:64]), 'b2': number(row2[64:80]),
            })
        species.append(entry)
        # A species without intervals still has its one line of limits.
        i += 2 + (3 * count if count > 0 else 1)
    return [s for s in species if s['intervals']]


def sort_key(entry):
    """Letters folded to one case; a polymer "(X)n" follows every label that begins with X."""
    label = entry['label'].lower()
    polymer = re.match(r'^\(([^)]*)\)(.*)$', label)
    if polymer:
        return polymer.group(1) + '\x7f' + polymer.group(2)
    return label


def table_order(species):
    electron = [s for s in species if s['label'] == 'e-']
    others = [s for s in species if s['label'] != 'e-']
    return electron + sorted(others, key=sort_key)  # sorted() is stable


def c_number(value):
    text = repr(value)
    return text[:-2] if text.endswith('.0') else text


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def render(species):
    names = {label: name for label, name in COMMON_NAMES if label not in NO_COMMON_NAME}
    out = [
        '// Generated by tools/gen_species/gen_species.py from the nine-coefficient',
        '// thermochemical database thermo.inp. Do not edit; regenerate instead.',
        '#include "species_table.h"',
        '',
        '#include <utility>',
        '',
        '// name, formula, phase, weight, formation, tmin, tmax, a1..a7, b1, b2, reference',
        'constexpr SpeciesInterval SpeciesTable[] = {',
    ]
    for s in species:
        weight = WEIGHT_OVERRIDES.get(s['label'], s['weight'])
        for iv in s['intervals']:
            fields = [c_string(names.get(s['label'], '')), c_string(s['label']), str(s['phase']),
                      c_number(weight), c_number(s['formation']),
                      c_number(iv['tmin']), c_number(iv['tmax'])]
            fields += [c_number(x) for x in iv['a']]
            fields += [c_number(iv['b1']), c_number(iv['b2']), c_string(s['reference'])]
            out.append('    {' + ', '.join(fields) + '},')
    out.append('    {nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr},')
    out.append('};')
    out += [
        '',
        '// What the lookups read, made from the records above by the compiler.',
        'namespace {',
        'constexpr size_t Records = sizeof SpeciesTable / sizeof SpeciesTable[0] - 1;',
        'constexpr auto Keys = SpeciesKeyArrays<Records>(SpeciesTable);',
        'constexpr auto Openings = SubstanceOpeningBits<Records>(SpeciesTable);',
        'template <size_t Word>',
        'constexpr uint64_t LastOfNamesWord = LastOfTheirNamesWord<Records>(SpeciesTable, Word);',
        'template <size_t... Word>',
        'constexpr RecordBits<Records> LastOfNamesWords(std::index_sequence<Word...>) {',
        '    return {{LastOfNamesWord<Word>...}};',
        '}',
        'constexpr auto LastOfNames = LastOfNamesWords(std::make_index_sequence<(Records + 63) / 64>());',
        'constexpr auto Positive = HeatCapacityPositiveBits<Records>(SpeciesTable);',
        '}  // namespace',
        'constexpr NameKeys SpeciesKeys = {Keys.scan.data(), Keys.check.data(), Records};',
        'constexpr RecordSet SubstanceOpenings = {Openings.data(), Records};',
        'constexpr RecordSet LastOfTheirNames = {LastOfNames.data(), Records};',
        'constexpr RecordSet HeatCapacityPositive = {Positive.data(), Records};',
    ]
    return '\n'.join(out) + '\n'


def element_codes(path=ELEMENT_TABLE):
    """Symbol in capitals -> code: the atomic number of each row of the element table,
    then the electron and deuterium."""
    with open(path, encoding='utf-8') as f:
        rows = re.findall(r'^\s*\{(\d+), "(\w+)", "', f.read(), re.MULTILINE)
    codes = {symbol.upper(): int(n) for n, symbol in rows}
    assert 'E' not in codes and 'D' not in codes and max(codes.values()) < DEUTERIUM_CODE
    codes['E'] = ELECTRON_CODE
    codes['D'] = DEUTERIUM_CODE
    return codes


def render_elements(species, codes):
    out = [
        '// Generated by tools/gen_species/gen_species.py from the formula fields of the',
        '// nine-coefficient database thermo.inp. Do not edit; regenerate instead.',
        '#include "species_elements.h"',
        '',
        '// One row per record of SpeciesTable, in its order: places, element codes, atoms;',
        '// the record\'s formula after it.',
        'constexpr RecordElements SpeciesElements[] = {',
    ]
    for s in species:
        places = [(codes[symbol], count) for symbol, count in s['formula']]
        row = '{%d, {%s}, {%s}},' % (len(places), ', '.join(str(code) for code, _ in places),
                                      ', '.join(c_number(count) for _, count in places))
        for _ in s['intervals']:
            out.append('    %s  // %s' % (row, s['label']))
    out.append('    {0, {}, {}},')
    out.append('};')
    return '\n'.join(out) + '\n'


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write('usage: gen_species.py THERMO_INP SPECIES_CPP [ELEMENTS_CPP]\n')
        return 2
    species = table_order(read_species(argv[1]))
    labels = {s['label'] for s in species}
    missing = [label for label, _ in COMMON_NAMES if label not in labels]
    if missing:
        sys.stderr.write('common names for labels not in the database: %s\n' % ', '.join(missing))
        return 1
    codes = element_codes()
    uncoded = [s['label'] for s in species
               if not s['formula'] or any(symbol not in codes for symbol, _ in s['formula'])
               or len({symbol for symbol, _ in s['formula']}) != len(s['formula']) or s['label'].endswith('\\')]
    if uncoded:
        sys.stderr.write('formulas the element rows cannot hold: %s\n' % ', '.join(uncoded))
        return 1
    elements_cpp = argv[3] if len(argv) == 4 else os.path.join(os.path.dirname(argv[2]), 'species_elements.cpp')
    with open(argv[2], 'w', encoding='ascii', newline='\n') as f:
        f.write(render(species))
    with open(elements_cpp, 'w', encoding='ascii', newline='\n') as f:
        f.write(render_elements(species, codes))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
