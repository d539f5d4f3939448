"""Names as engineers type them, and what the cell must show for each: a table shared by
the tests of the kelvaran command and of the Calc add-in.

A name typed in the exact letter case of an entry is that entry (CO carbon monoxide, Co
cobalt); only a name that matches no entry exactly is looked up ignoring letter case.
Arguments are texts, numbers, or lists as rows of cells. The expected result is a number
(the exact double), a message text, or another call (function, arguments...) whose
result must be the same bits.
"""

WATER, CARBON_MONOXIDE, NITROGEN = 18.01528, 28.0101, 28.0134


def half_and_half(weight):
    """MixWeight of a member and N2, half each, summed as the engine sums."""
    return 0.5 * weight + 0.5 * NITROGEN


TYPED_NAMES = [
    # Formulas in capitals are molecules; element symbols are the elements.
    ("Weight", ["CO"], CARBON_MONOXIDE),
    ("Weight", ["Co"], 58.9331955),
    ("Weight", ["co"], 58.9331955),        # no exact match: elements first, as ever
    ("Weight", ["NO"], 30.0061),
    ("Weight", ["No"], 259.0),
    ("Weight", ["HF"], 20.0063432),
    ("Weight", ["Hf"], 178.492),
    ("Weight", ["CS"], 44.0757),
    ("Weight", ["Cs"], 132.9054519),
    ("Weight", ["SN"], 46.0717),
    ("Weight", ["Sn"], 118.7107),
    ("Weight", ["BH"], 11.81894),
    ("Weight", ["BI"], 137.71547),
    ("Weight", ["CF"], 31.0091032),
    ("Weight", ["CN"], 26.0174),
    ("Weight", ["ND"], 16.020802),
    ("Weight", ["PO"], 46.973161),
    ("Weight", ["Hafnium"], 178.492),       # the element's name is the element's alone
    ("Weight", ["Tin"], 118.7107),
    ("Weight", ["h2o"], WATER),
    ("Weight", ["Water"], WATER),
    ("MixWeight", [[["CO"], ["N2"]], [[0.5], [0.5]]], half_and_half(CARBON_MONOXIDE)),
    ("MixWeight", [[["NO"], ["N2"]], [[0.5], [0.5]]], half_and_half(30.0061)),
    ("MixWeight", [[["HF"], ["N2"]], [[0.5], [0.5]]], half_and_half(20.0063432)),
    ("MixWeight", [[["Co"], ["N2"]], [[0.5], [0.5]]], half_and_half(58.9331955)),
    ("Formation", ["HF"], -273300 / 20.0063432),
    ("Formation", ["Hafnium"], "[Hafnium] not found"),
    ("SpecificHeat", ["Co", 300.0], ("SpecificHeat", "Cobalt", 300.0)),
    ("SpecificHeat", ["co", 300.0], ("SpecificHeat", "CarbonMonoxide", 300.0)),
    ("SpecificHeat", ["CO", 300.0], ("SpecificHeat", "CarbonMonoxide", 300.0)),
    ("SpecificHeat", ["Cesium", 300.0], ("SpecificHeat", "Cs", 300.0)),
    ("SpecificHeat", ["Hafnium", 300.0], "[Hafnium] not found"),
    ("SpecificHeat", ["Nobelium", 300.0], "[Nobelium] not found"),
    ("Enthalpy", ["CS", 10000.0], "T out of range"),   # never falls back to Cs
    ("Enthalpy", ["cs", 10000.0], ("Enthalpy", "Cs", 10000.0)),
    ("Entropy", ["Tin", 10000.0, 101.325], ("Entropy", "Sn", 10000.0, 101.325)),
    ("MixSpecificHeat", [[["CO", "N2"]], [[1.0, 1.0]], 300.0],
     ("MixSpecificHeat", [["CarbonMonoxide", "N2"]], [[1.0, 1.0]], 300.0)),
    # Texts arrive in the code page: what it lacks becomes "?".
    ("Weight", ["Wasser\u540d"], "[Wasser?] not found"),
    ("Weight", ["N\u00e9on \u20ac"], "[N\u00e9on \u20ac] not found"),
    ("Weight", ["\U0001f525"], "[?] not found"),
]

