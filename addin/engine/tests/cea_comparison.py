#!/usr/bin/python3
"""The engine's equilibrium against NASA's CEA (Debian's rocketcea, a black box) on the
same species lists: fuel-air at lean, stoichiometric and rich mixtures, at 1 and 20 atm,
at fixed temperatures and adiabatic; strong dissociation of H2/O2, of N2 and of air with
its ions; rich mixtures where graphite forms; liquid water below the dew point; a liquid
fuel as reactant.

Usage: cea_comparison.py EQUILIBRIUM_CASES_PROGRAM [--through-python]

Every mole fraction that CEA gives as 1e-6 or more agrees within 1e-4 relative, smaller
ones within 1e-10, adiabatic temperatures within 0.05 K. Prints each case's largest
differences and the largest of all; exit 1 when a case is outside, naming it.

With --through-python the table goes through the worksheet functions as a user calls
them, the Python module's equilibrium_temperature and equilibrium (kelvaran on the
PYTHONPATH), and every answer must also be the engine's to the bit.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cea_reference  # noqa: E402

ATM = 101.325  # kPa
ROOM = 298.15  # K
RELATIVE, ABSOLUTE, SMALL, KELVIN = 1e-4, 1e-10, 1e-6, 0.05

# Dry air per mole of O2.
AIR = {'O2': 1.0, 'N2': 3.7278, 'Ar': 0.0446}
CHON = ['CO2', 'H2O', 'N2', 'O2', 'CO', 'H2', 'OH', 'H', 'O', 'NO', 'N', 'Ar', 'HO2', 'NO2', 'N2O', 'HCO']
METHANE_AIR = ['CH4'] + CHON  # the 17 species of the speed comparison
SOOTING = ['C3H8', 'CH4', 'C2H4', 'C2H6', 'C(gr)'] + CHON
HYDROGEN_OXYGEN = ['H2', 'O2', 'H2O', 'OH', 'H', 'O', 'HO2', 'H2O2']
AIR_IONS = ['N2', 'O2', 'Ar', 'NO', 'N', 'O', 'N+', 'O+', 'NO+', 'N2+', 'O2+', 'Ar+', 'e-', 'O-']
WET = ['H2', 'O2', 'N2', 'Ar', 'H2O', 'H2O(L)', 'OH', 'H', 'O', 'HO2', 'H2O2']


def fuel_air(fuel, oxygen_per_fuel, phi, names):
    """Moles of names for the fuel with air at equivalence ratio phi."""
    amounts = {fuel: phi}
    for gas, per_o2 in AIR.items():
        amounts[gas] = amounts.get(gas, 0) + per_o2 * oxygen_per_fuel
    return [amounts.get(name, 0.0) for name in names]


def case(label, kind, temperature, pressure, names, moles):
    return {'label': label, 'kind': kind, 'temperature': temperature, 'pressure': pressure,
            'names': names, 'moles': moles}


def cases():
    table = []
    for phi, t, atm in [(0.6, 1500, 1), (1.0, 1500, 1), (1.0, 2200, 1), (1.5, 2000, 1),
                        (0.6, 2400, 20), (1.0, 2500, 20), (1.5, 1800, 20), (1.0, 3000, 1)]:
        table.append(case('methane-air phi %g, %g K, %g atm' % (phi, t, atm), 'tp', t, atm * ATM,
                          METHANE_AIR, fuel_air('CH4', 2, phi, METHANE_AIR)))
    for phi, t, atm in [(0.6, ROOM, 1), (1.0, ROOM, 1), (1.5, ROOM, 1), (0.6, ROOM, 20), (1.0, ROOM, 20),
                        (1.5, ROOM, 20), (1.0, 800, 20), (0.3, ROOM, 1)]:
        table.append(case('methane-air phi %g from %g K, %g atm' % (phi, t, atm), 'hp', t, atm * ATM,
                          METHANE_AIR, fuel_air('CH4', 2, phi, METHANE_AIR)))
    for t, atm in [(3000, 1), (4000, 1), (3500, 20), (5000, 0.1)]:
        table.append(case('H2/O2 %g K, %g atm' % (t, atm), 'tp', t, atm * ATM, HYDROGEN_OXYGEN,
                          [2, 1, 0, 0, 0, 0, 0, 0]))
    for atm in [1, 20]:
        table.append(case('H2/O2 from room temperature, %g atm' % atm, 'hp', ROOM, atm * ATM, HYDROGEN_OXYGEN,
                          [2, 1, 0, 0, 0, 0, 0, 0]))
    for t, atm in [(6000, 1), (8000, 1), (8000, 20), (12000, 1)]:
        table.append(case('N2 %g K, %g atm' % (t, atm), 'tp', t, atm * ATM, ['N2', 'N'], [1, 0]))
    table.append(case('air 5000 K, 1 atm', 'tp', 5000, ATM, AIR_IONS[:6], [3.7278, 1, 0.0446, 0, 0, 0]))
    for t in [9000, 15000]:
        table.append(case('air with ions %g K, 1 atm' % t, 'tp', t, ATM, AIR_IONS,
                          [3.7278, 1, 0.0446] + [0] * 11))
    # Graphite: propane-air and methane-oxygen far on the rich side; at 1300 K and 20 atm
    # it is listed but does not form.
    for phi, t, atm in [(3.0, 1000, 1), (2.5, 800, 1), (3.0, 1100, 20), (4.0, 1500, 20), (3.0, 1300, 20)]:
        table.append(case('propane-air phi %g, %g K, %g atm, graphite' % (phi, t, atm), 'tp', t, atm * ATM,
                          SOOTING, fuel_air('C3H8', 5, phi, SOOTING)))
    table.append(case('propane-air phi 4 from room temperature, 1 atm, graphite', 'hp', ROOM, ATM, SOOTING,
                      fuel_air('C3H8', 5, 4.0, SOOTING)))
    table.append(case('methane-oxygen 2:1, 1000 K, 1 atm, graphite', 'tp', 1000, ATM,
                      ['CH4', 'O2', 'CO2', 'H2O', 'CO', 'H2', 'C(gr)'], [2, 1, 0, 0, 0, 0, 0]))
    # Liquid water below the dew point of hydrogen burnt lean in air (none at 350 K, 1 atm).
    for t, atm in [(300, 1), (330, 1), (350, 1), (360, 20)]:
        table.append(case('hydrogen-air phi 0.5, %g K, %g atm, liquid water' % (t, atm), 'tp', t, atm * ATM,
                          WET, fuel_air('H2', 0.5, 0.5, WET)))
    methanol = ['CH3OH(L)', 'CH3OH'] + CHON
    table.append(case('liquid methanol-air phi 1 from room temperature, 1 atm', 'hp', ROOM, ATM, methanol,
                      fuel_air('CH3OH(L)', 1.5, 1.0, methanol)))
    return table


def engine_results(program, table):
    lines = []
    for c in table:
        fields = [c['kind'], repr(c['temperature']), repr(c['pressure'])]
        for name, amount in zip(c['names'], c['moles']):
            fields += [name, repr(float(amount))]
        lines.append('\t'.join(fields))
    out = subprocess.run([program], input='\n'.join(lines) + '\n', capture_output=True, text=True, check=True)
    results = []
    for line in out.stdout.strip().split('\n'):
        fields = line.split('\t')
        results.append({'status': int(fields[0]), 'member': int(fields[1]), 'iterations': int(fields[2]),
                        'temperature': float(fields[3]), 'fractions': [float(x) for x in fields[4:]]})
    return results


def module_results(table):
    """The answers of the Python module: the flame temperature, then the fractions there."""
    import kelvaran
    results = []
    for c in table:
        result = {'status': 0, 'member': 0, 'iterations': None, 'temperature': c['temperature'], 'fractions': None}
        try:
            if c['kind'] == 'hp':
                result['temperature'] = kelvaran.equilibrium_temperature(c['names'], c['moles'], c['temperature'],
                                                                         c['pressure'])
            result['fractions'] = kelvaran.equilibrium(c['names'], c['moles'], result['temperature'],
                                                       c['pressure']).tolist()
        except kelvaran.KelvaranError as e:
            result['status'] = e.text
        results.append(result)
    return results


def differ_from_engine(c, ours, engine):
    """What the module gives otherwise than the engine, bit for bit: None when nothing."""
    if ours['status'] != 0 or engine['status'] != 0:
        return 'the module says %r, the engine status %d' % (ours['status'], engine['status'])
    if ours['temperature'] != engine['temperature'] or ours['fractions'] != engine['fractions']:
        return 'the module gives %r, the engine %r' % ((ours['temperature'], ours['fractions']),
                                                       (engine['temperature'], engine['fractions']))
    return None


def compare(c, ours, theirs):
    """The case's largest differences and the first species outside, if any."""
    t, cea_fractions = theirs
    worst = {'relative': (0.0, ''), 'absolute': (0.0, ''), 'kelvin': abs(ours['temperature'] - t)}
    outside = []
    if worst['kelvin'] > KELVIN:
        outside.append('temperature %.6f K, CEA %.6f K' % (ours['temperature'], t))
    for name, x in zip(c['names'], ours['fractions']):
        reference = cea_fractions.get(name, 0.0)
        if reference >= SMALL:
            difference = abs(x - reference) / reference
            kind, limit = 'relative', RELATIVE
        else:
            difference = abs(x - reference)
            kind, limit = 'absolute', ABSOLUTE
        if difference > worst[kind][0]:
            worst[kind] = (difference, name)
        if difference > limit:
            outside.append('%s %.17g, CEA %.17g' % (name, x, reference))
    return worst, outside


def main(argv):
    if len(argv) not in (2, 3) or argv[2:] not in ([], ['--through-python']):
        sys.exit(__doc__)
    table = cases()
    results = engine_results(argv[1], table)
    failures = 0
    if argv[2:]:
        engine = results
        results = module_results(table)
        for c, ours, theirs in zip(table, results, engine):
            difference = differ_from_engine(c, ours, theirs)
            if difference:
                print('%s: %s' % (c['label'], difference))
                failures += 1
    cea = cea_reference.Cea()
    largest = {'relative': (0.0, ''), 'absolute': (0.0, ''), 'kelvin': (0.0, '')}
    print('%-62s %5s %12s %12s %10s' % ('case', 'steps', 'relative', 'absolute', 'K'))
    for c, ours in zip(table, results):
        theirs = cea.solve(c['kind'], c['temperature'], c['pressure'], c['names'], c['moles'])
        if theirs is None:
            print('%s: CEA gives no result' % c['label'])
            failures += 1
            continue
        if ours['status'] != 0:
            print('%s: status %r, member %d' % (c['label'], ours['status'], ours['member']))
            failures += 1
            continue
        worst, outside = compare(c, ours, theirs)
        steps = '-' if ours['iterations'] is None else '%d' % ours['iterations']
        print('%-62s %5s %12.3g %12.3g %10.3g' % (c['label'], steps, worst['relative'][0],
                                                   worst['absolute'][0], worst['kelvin']))
        for kind in ('relative', 'absolute'):
            if worst[kind][0] > largest[kind][0]:
                largest[kind] = (worst[kind][0], '%s in %s' % (worst[kind][1], c['label']))
        if worst['kelvin'] > largest['kelvin'][0]:
            largest['kelvin'] = (worst['kelvin'], c['label'])
        for text in outside:
            print('  outside: %s' % text)
        failures += 1 if outside else 0
    print('largest relative difference (fractions >= %g): %.3g, %s' % (SMALL, *largest['relative']))
    print('largest absolute difference (fractions < %g): %.3g, %s' % (SMALL, *largest['absolute']))
    print('largest temperature difference: %.3g K, %s' % largest['kelvin'])
    print('%d of %d cases outside%s' % (failures, len(table), ', through the Python module' if argv[2:] else ''))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
