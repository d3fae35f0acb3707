#!/usr/bin/env python3
"""Writes core/operator_presets_table.cpp, the operator presets of the wireless page,
from the public Android APN list (apns-conf.xml).

Each operator the page offers is mapped below to its network (mcc, mnc) and to the
carrier names of the entries to copy: the internet entry (type "default") gives the
network preset (APN, user, password), the "mms" entry gives the MMS preset (mmsc, apn,
mmsproxy, mmsport, user, password). An operator that was renamed or merged since takes
its successor network's entry, and its note says so. Where the list has no entry the
cells stay empty; nothing here is guessed.

Usage: generate_operator_presets.py path/to/apns-conf.xml [output.cpp]
"""

import os
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from typing import Optional

COUNTRIES = [
    "China", "United States", "Deutschland", "United Kingdom", "Canada", "Sweden", "Slovenia", "Portugal",
    "Turkey", "Schweiz", "Spain", "Slovakia", "Russia", "Romania", "Poland", "Netherlands", "Italy", "Ireland",
    "Hungary", "Greece", "France", "Australia", "Oesterreich", "Brazil", "Bulgaria", "Croatia",
    "Ceska republika", "Denmark", "Finland", "New Zealand", "Norway", "South Africa", "Egypt", "Ukraine",
    "Lithuania", "India", "Latvia", "Namibia", "Estonia", "Belgium", "Cyprus", "Chile", "Korea",
]
OPERATOR_SLOTS = 10

# The most bytes the wireless page keeps of each field (core/operator_presets_table.h).
NETWORK_LIMITS = {"apn": 59, "account": 31, "password": 31}
MMS_LIMITS = {"url": 60, "apn": 60, "gateway": 16, "port": 4, "account": 32, "password": 32}


@dataclass(frozen=True)
class Operator:
    country: int
    slot: int
    name: str
    mcc: str
    mnc: str
    internet: Optional[str]  # carrier name of the "default" entry, None: the list has none
    mms: Optional[str]  # carrier name of the "mms" entry, None: the list has none
    note: str = ""


# Every operator the wireless page offers, in country and slot order.
OPERATORS = [
    # 0 China
    Operator(0, 0, "China Unicom", "460", "01", "沃宽带用户连接互联网", "联通彩信"),
    Operator(0, 1, "China Mobile", "460", "00", "中国移动 (China Mobile) NET", "中国移动 (China Mobile) WAP&MMS"),
    Operator(0, 2, "China Telecom", "460", "03", "中国电信 (China Telecom) GPRS", "中国电信彩信 (China Telecom)"),
    # 1 United States
    Operator(1, 0, "T-Mobile", "310", "260", "T-Mobile US", "T-Mobile MMS"),
    Operator(1, 1, "AT&T", "310", "410", "ATT Phone", "ATT Phone"),
]


def ReadEntries(path):
    """The list's entries by (mcc, mnc), in file order."""
    entries = {}
    for apn in ElementTree.parse(path).getroot().iter("apn"):
        key = (apn.get("mcc"), apn.get("mnc"))
        entries.setdefault(key, []).append(apn.attrib)
    return entries


def HasType(entry, wanted):
    types = [t.strip() for t in entry.get("type", "").split(",")]
    return wanted in types or "*" in types


def FindEntry(entries, op, carrier, wanted_type):
    if carrier is None:
        return None
    for entry in entries.get((op.mcc, op.mnc), []):
        if entry.get("carrier") == carrier and HasType(entry, wanted_type):
            return entry
    sys.exit(f"no '{wanted_type}' entry '{carrier}' for {op.mcc}-{op.mnc} ({op.name})")


class Cells:
    """One preset row: values checked against their field widths."""

    def __init__(self, op, limits, values, too_long):
        self.values = []
        for column, value in zip(limits, values):
            value = value or ""
            if len(value.encode("utf-8")) > limits[column]:
                too_long.append(f"{op.country} {op.name}: {column} '{value}' ({len(value.encode('utf-8'))} bytes)")
                value = ""
            self.values.append(value)


def CString(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    if any(ord(c) < 0x20 or ord(c) > 0x7E for c in escaped):
        sys.exit(f"value '{text}' is not printable ASCII")
    return f'"{escaped}"'


def Source(entry, op, wanted_type):
    if entry is None:
        return "no entry in the list"
    return f"\"{entry['carrier']}\" {op.mcc}-{op.mnc} {wanted_type}"


def Comment(op, entry, wanted_type):
    text = f"{op.slot} {op.name}: {Source(entry, op, wanted_type)}"
    return text + (f"; {op.note}" if op.note else "")


def Table(kind, empty_name, rows_by_key):
    lines = [f"const {kind} k{kind.replace('Preset', '')}Table[kCountryCount][kOperatorSlots] = {{"]
    for country in range(len(COUNTRIES)):
        lines.append(f"    {{  // {country} {COUNTRIES[country]}")
        for slot in range(OPERATOR_SLOTS):
            row = rows_by_key.get((country, slot))
            if row is None:
                lines.append(f"        {empty_name},")
                continue
            cells, comment = row
            lines.append(f"        {{{', '.join(CString(v) for v in cells.values)}}},  // {comment}")
        lines.append("    },")
    lines.append("};")
    return lines


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    source = argv[1]
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    output = argv[2] if len(argv) == 3 else os.path.join(repo, "core", "operator_presets_table.cpp")
    entries = ReadEntries(source)

    too_long = []
    network_rows = {}
    mms_rows = {}
    for op in OPERATORS:
        key = (op.country, op.slot)
        if key in network_rows:
            sys.exit(f"operator {key} mapped twice")
        internet = FindEntry(entries, op, op.internet, "default")
        mms = FindEntry(entries, op, op.mms, "mms")
        network_values = [internet.get(k) for k in ("apn", "user", "password")] if internet else []
        mms_values = [mms.get(k) for k in ("mmsc", "apn", "mmsproxy", "mmsport", "user", "password")] if mms else []
        network_rows[key] = (Cells(op, NETWORK_LIMITS, network_values or [""] * 3, too_long),
                             Comment(op, internet, "default"))
        mms_rows[key] = (Cells(op, MMS_LIMITS, mms_values or [""] * 6, too_long), Comment(op, mms, "mms"))

    lines = [
        "// Generated by tools/operator_presets/generate_operator_presets.py from apns-conf.xml,",
        "// the public Android APN list; do not edit. Each row names the entry it came from:",
        "// carrier, mcc-mnc and type.",
        "#include \"core/operator_presets_table.h\"",
        "",
        "namespace presets {",
        "",
        "namespace {",
        "",
        "constexpr NetworkPreset kNoNetwork{\"\", \"\", \"\"};",
        "constexpr MmsPreset kNoMms{\"\", \"\", \"\", \"\", \"\", \"\"};",
        "",
        "}  // namespace",
        "",
        "// APN, account, password.",
    ]
    lines += Table("NetworkPreset", "kNoNetwork", network_rows)
    lines += ["", "// MMS URL, MMS APN, gateway, port, account, password."]
    lines += Table("MmsPreset", "kNoMms", mms_rows)
    lines += ["", "}  // namespace presets", ""]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))

    for what, rows, columns in (("network", network_rows, NETWORK_LIMITS), ("MMS", mms_rows, MMS_LIMITS)):
        counts = [sum(1 for cells, _ in rows.values() if cells.values[i]) for i in range(len(columns))]
        print(f"{what}: " + ", ".join(f"{n} {c}" for c, n in zip(columns, counts)))
    for line in too_long:
        print(f"left out, too long: {line}")
    for op in OPERATORS:
        missing = [what for what, rows in (("network", network_rows), ("MMS", mms_rows))
                   if not any(rows[(op.country, op.slot)][0].values)]
        if missing:
            print(f"empty: {op.country} {op.name} slot {op.slot}: {' and '.join(missing)}")


if __name__ == "__main__":
    main(sys.argv)
