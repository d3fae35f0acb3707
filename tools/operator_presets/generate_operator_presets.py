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


# Every operator the wireless page offers, in country and slot order. India takes the
# Delhi circle's network codes (BPL: Mumbai, the only circle it served).
OPERATORS = [
    # 0 China
    Operator(0, 0, "China Unicom", "460", "01", "沃宽带用户连接互联网", "联通彩信"),
    Operator(0, 1, "China Mobile", "460", "00", "中国移动 (China Mobile) NET", "中国移动 (China Mobile) WAP&MMS"),
    Operator(0, 2, "China Telecom", "460", "03", "中国电信 (China Telecom) GPRS", "中国电信彩信 (China Telecom)"),
    # 1 United States
    Operator(1, 0, "T-Mobile", "310", "260", "T-Mobile US", "T-Mobile MMS"),
    Operator(1, 1, "AT&T", "310", "410", "ATT Phone", "ATT Phone"),
    # 2 Deutschland
    Operator(2, 0, "Vodafone", "262", "02", "Vodafone DE", "Vodafone DE-MMS"),
    Operator(2, 1, "T-Mobile", "262", "01", "Telekom Internet", "Telekom Internet",
             "T-Mobile Deutschland, now Telekom"),
    Operator(2, 2, "E-Plus", "262", "03", "O2 DE Internet", "O2 DE Internet",
             "E-Plus merged into O2 Germany (2014); O2's entry for the E-Plus network"),
    Operator(2, 3, "O2", "262", "07", "O2 DE Internet", "O2 DE Internet"),
    # 3 United Kingdom
    Operator(3, 0, "Vodafone", "234", "15", "Vodafone Internet(Post)", "Vodafone MMS(Post)"),
    Operator(3, 1, "O2 Payandgo", "234", "10", "O2 PAYG", "O2 PAYG"),
    Operator(3, 2, "Orange", "234", "33", "EE Internet", "EE MMS",
             "Orange UK merged into EE (2010); EE's entry for the Orange network"),
    Operator(3, 3, "3", "234", "20", "3 UK", "3 UK"),
    Operator(3, 4, "Virgin", "234", "38", "Virgin Mobile", "Virgin Mobile"),
    Operator(3, 5, "Vodafone Prepay", "234", "15", "Vodafone Prepay", "Vodafone Prepay"),
    Operator(3, 6, "ASDA Mobile", "234", "30", "Asda Mobile", "Asda Mobile"),
    # 4 Canada
    Operator(4, 0, "Fido", "302", "370", "Fido Internet", "Fido Internet"),
    Operator(4, 1, "Rogers", "302", "720", "Rogers Internet", "Rogers Internet"),
    Operator(4, 2, "Telus", "302", "220", "TELUS SP", "TELUS SP"),
    Operator(4, 3, "Bell", "302", "610", "Bell Mobility", "Bell Mobility"),
    # 5 Sweden
    Operator(5, 0, "Telenor", "240", "08", "Telenor SE", "Telenor MMS"),
    Operator(5, 1, "Telia", "240", "01", "Telia Internet", "Telia MMS"),
    Operator(5, 2, "Tele2", "240", "07", "Tele2 Internet", "Tele2 MMS"),
    # 6 Slovenia
    Operator(6, 0, "Mobitel", "293", "41", "Mobitel Internet", "Mobitel MMS", "now Telekom Slovenije"),
    Operator(6, 1, "Izi Mobil", "293", "41", None, None, "Mobitel's low-cost brand; no entry of its own"),
    Operator(6, 2, "Si Mobil", "293", "40", "Si.mobil Internet", "Si.mobil MMS", "now A1 Slovenija"),
    Operator(6, 3, "Bob", "293", "40", None, None, "no Slovenian entry of that name"),
    Operator(6, 4, "Telemach", "293", "70", "Tusmobil Internet", "Tusmobil MMS",
             "Telemach's network, listed under its former name Tusmobil"),
    # 7 Portugal
    Operator(7, 0, "Optimus", "268", "03", "NOS/WTF Internet", "NOS MMS", "Optimus merged into NOS (2014)"),
    Operator(7, 1, "Vodafone", "268", "01", "Vodafone PT Internet", "Vodafone PT WAP MMS"),
    # 8 Turkey
    Operator(8, 0, "Avea", "286", "03", "AVEA", "AVEA MMS", "now Turk Telekom, still listed as AVEA"),
    Operator(8, 1, "Turkcell", "286", "01", "Turkcell Internet", "Turkcell MMS"),
    # 9 Schweiz
    Operator(9, 0, "Orange", "228", "03", "Salt Internet", "Salt MMS", "Orange Switzerland, renamed Salt (2015)"),
    Operator(9, 1, "Sunrise", "228", "02", "Sunrise Internet", "Sunrise MMS"),
    Operator(9, 2, "Swisscom", "228", "01", "Swisscom", "Swisscom-MMS"),
    # 10 Spain
    Operator(10, 0, "Orange", "214", "03", "Orange Internet Móvil", "Orange MMS"),
    Operator(10, 1, "Vodafone", "214", "01", "Vodafone ES", "Vodafone ES MMS"),
    Operator(10, 2, "Telstra", "214", "", None, None, "no Spanish network of that name"),
    Operator(10, 3, "Movistar", "214", "07", "Movistar", "Movistar"),
    # 11 Slovakia
    Operator(11, 0, "T-Mobile", "231", "02", "Telekom SK", "Telekom SK MMS", "T-Mobile Slovensko, renamed Telekom"),
    Operator(11, 1, "Orange", "231", "01", "Orange Internet", "Orange MMS"),
    Operator(11, 2, "O2", "231", "06", "O2 SK", "O2 SK MMS"),
    # 12 Russia
    Operator(12, 0, "A Mobile", "", "", None, None, "the list has no entry of that name"),
    Operator(12, 1, "Beeline", "250", "99", "BeeLine RU", "BeeLine RU MMS"),
    Operator(12, 2, "Megafon", "250", "02", "Megafon Internet", "Megafon MMS"),
    Operator(12, 3, "MTS", "250", "01", "MTS RU", "MTS RU MMS"),
    Operator(12, 4, "Tele2", "250", "20", "Tele2 RU", "Tele2 RU MMS"),
    Operator(12, 5, "Yota", "250", "11", "Yota", "Yota MMS"),
    Operator(12, 6, "Rostelecom", "250", "20", "Tele2 RU", "Tele2 RU MMS",
             "Rostelecom's mobile networks merged into Tele2 Russia (2014)"),
    Operator(12, 7, "Motiv", "250", "35", None, None, "the list has no entry for 250-35"),
    Operator(12, 8, "letai", "250", "27", None, None, "the list has no entry for 250-27"),
    Operator(12, 9, "Velcom", "257", "01", "Velcom Web", "Velcom MMS", "Belarus; now A1 Belarus"),
    # 13 Romania
    Operator(13, 0, "Telekom", "226", "03", "Cosmote Internet", "Cosmote RO MMS",
             "Cosmote Romania, renamed Telekom Romania Mobile; still listed as Cosmote"),
    Operator(13, 1, "Vodafone", "226", "01", "Vodafone RO", "Vodafone RO MMS"),
    # 14 Poland
    Operator(14, 0, "ERA", "260", "02", "T-Mobile.pl INTERNET", "T-Mobile.pl MMS", "Era, renamed T-Mobile (2011)"),
    # 15 Netherlands
    Operator(15, 0, "T-Mobile", "204", "16", "T-Mobile Internet", "T-Mobile MMS"),
    Operator(15, 1, "Vodafone", "204", "04", "Vodafone Live", "Vodafone MMS Business",
             "its MMS preset is the list's only Vodafone NL MMS entry, a business one"),
    # 16 Italy
    Operator(16, 0, "TIM", "222", "01", "TIM IT", "TIM MMS"),
    Operator(16, 1, "Vodafone", "222", "10", "Vodafone IT", "Vodafone IT MMS"),
    # 17 Ireland
    Operator(17, 0, "Meteor", "272", "03", "Meteor Internet", "Meteor MMS", "renamed eir (2017), still listed as Meteor"),
    Operator(17, 1, "Vodafone", "272", "01", "Vodafone Internet", "Vodafone MMS"),
    # 18 Hungary
    Operator(18, 0, "T-Mobile", "216", "30", "Telekom HU NET", "Telekom HU MMS", "T-Mobile Hungary, renamed Telekom"),
    Operator(18, 1, "Vodafone", "216", "70", "Vodafone HU", "Vodafone HU MMS"),
    # 19 Greece
    Operator(19, 0, "T-Cosmote", "202", "01", "Cosmote Internet", "Cosmote MMS"),
    Operator(19, 1, "Vodafone", "202", "05", "Vf Internet", "Vf MMS"),
    # 20 France (SFR offered only on TC-580-4G and TC-580-5G)
    Operator(20, 0, "Bouygues", "208", "20", "Bouygues Telecom", "Bouygues Telecom"),
    Operator(20, 1, "Orange", "208", "01", "Orange Internet", "Orange FR-MMS"),
    Operator(20, 2, "SFR", "208", "10", "SFR", "SFR MMS"),
    # 21 Australia
    Operator(21, 0, "Optus", "505", "02", "Optus", "Optus MMS"),
    Operator(21, 1, "Telstra", "505", "01", "Telstra Internet", "Telstra MMS"),
    Operator(21, 2, "Vodafone", "505", "03", "Vodafone Live!", "Vodafone PXT"),
    Operator(21, 3, "Three", "505", "03", "Vodafone Live!", "Vodafone PXT",
             "Three Australia merged into Vodafone Hutchison Australia (2009)"),
    Operator(21, 4, "AldiMobile", "505", "01", None, None, "a reseller on Telstra's network; no entry of its own"),
    # 22 Oesterreich
    Operator(22, 0, "A1", "232", "01", "A1 Internet", "A1 MMS"),
    Operator(22, 1, "T-Mobile", "232", "03", "T-Mobile A Internet", "T-Mobile A MMS",
             "now Magenta Telekom, still listed as T-Mobile"),
    # 23 Brazil
    Operator(23, 0, "Brazil Telecom", "724", "16", "Oi Internet", "Oi MMS", "Brasil Telecom merged into Oi (2009)"),
    Operator(23, 1, "Claro", "724", "05", "Java Session", "Claro Foto"),
    # 24 Bulgaria
    Operator(24, 0, "Telenor", "284", "05", "Telenor Internet", "Telenor MMS", "now Yettel, still listed as Telenor"),
    Operator(24, 1, "M-tel", "284", "01", "M-Tel Internet", "M-Tel MMS", "now A1 Bulgaria, still listed as M-Tel"),
    Operator(24, 2, "Vivacom", "284", "03", "VIVACOM Internet", "VIVACOM MMS"),
    # 25 Croatia
    Operator(25, 0, "VIPNet", "219", "10", "VIPnet", "VIPnet MMS", "now A1 Hrvatska, still listed as VIPnet"),
    Operator(25, 1, "T-mobile", "219", "01", "T-Mobile HR", "T-Mobile HR MMS"),
    Operator(25, 2, "Tele2", "219", "02", "Tele2 HR", "Tele2 HR", "now Telemach Hrvatska, still listed as Tele2"),
    Operator(25, 3, "Tomato", "219", "10", None, None, "a brand on VIPnet's network; no entry of its own"),
    Operator(25, 4, "Bonbon", "219", "01", None, None, "a brand on T-Mobile's network; no entry of its own"),
    # 26 Ceska republika
    Operator(26, 0, "Eurotel", "230", "02", "O2 CZ", "O2 CZ MMS", "Eurotel, renamed O2 Czech Republic (2006)"),
    Operator(26, 1, "O2", "230", "02", "O2 CZ", "O2 CZ MMS"),
    Operator(26, 2, "T-Mobile", "230", "01", "T-Mobile CZ", "T-Mobile MMS"),
    Operator(26, 3, "Vodafone", "230", "03", "Vodafone CZ", "Vodafone CZ MMS"),
    # 27 Denmark
    Operator(27, 0, "TDC", "238", "01", "TDC", "TDC MMS"),
    Operator(27, 1, "Telia", "238", "20", "Telia DK", "Telia DK MMS"),
    # 28 Finland
    Operator(28, 0, "DNA", "244", "12", "DNA Internet", "DNA MMS"),
    Operator(28, 1, "Sonera", "244", "91", "Sonera Internet", "Sonera MMS", "now Telia Finland, still listed as Sonera"),
    Operator(28, 2, "Elisa", "244", "05", "Elisa Internet", "Elisa MMS"),
    # 29 New Zealand
    Operator(29, 0, "Vodafone", "530", "01", "Vodafone NZ", "Vodafone NZ-MMS", "now One NZ, still listed as Vodafone"),
    # 30 Norway
    Operator(30, 0, "Teila N", "242", "02", "NetCom", "NetCom", "Telia Norge, listed under its former name NetCom"),
    Operator(30, 1, "Telenor", "242", "01", "Telenor", "Telenor"),
    Operator(30, 2, "Tele2", "242", "02", "NetCom", "NetCom", "Tele2 Norway merged into Telia Norge (2015)"),
    Operator(30, 3, "NetworkNorway", "242", "02", "NetCom", "NetCom",
             "Network Norway, part of Tele2 Norway, merged into Telia Norge (2015)"),
    # 31 South Africa
    Operator(31, 0, "Cell C", "655", "07", "CELL C INTERNET", "Cell C MMS"),
    Operator(31, 1, "Vodacom", "655", "01", "Vodacom ZA", "Vodacom ZA MMS"),
    Operator(31, 2, "MTN", "655", "10", "MTN", "MTN MMS"),
    # 32 Egypt
    Operator(32, 0, "MobilNil", "602", "01", "Mobinil", "mobinilmms", "now Orange Egypt, still listed as Mobinil"),
    Operator(32, 1, "Vodafone", "602", "02", "Vodafone EG", "Vodafone MMS"),
    # 33 Ukraine
    Operator(33, 0, "KiyvStar", "255", "03", "Kyivstar", "Kyivstar MMS"),
    Operator(33, 1, "MTS", "255", "01", "Vodafone UA", "Vodafone UA MMS", "MTS Ukraine, renamed Vodafone (2015)"),
    Operator(33, 2, "LIFE", "255", "06", "lifecell", "lifecell MMS", "life:), renamed lifecell (2016)"),
    Operator(33, 3, "Beeline UA", "255", "02", "Beeline UA", "Beeline UA MMS",
             "merged into Kyivstar (2010); the entry carries Kyivstar's settings"),
    Operator(33, 4, "UMC Ukraine", "255", "01", "Vodafone UA", "Vodafone UA MMS",
             "UMC, renamed MTS Ukraine (2007), then Vodafone (2015)"),
    # 34 Lithuania (Tele2 Pildyk and Bite are never offered)
    Operator(34, 0, "Omnitel", "246", "01", "Omnitel Internet", "Omnitel MMS", "now Telia Lietuva, still listed as Omnitel"),
    Operator(34, 1, "Omnitel Ezio", "246", "01", None, None, "Omnitel's prepaid brand; no entry of its own"),
    # 35 India
    Operator(35, 0, "Idea", "404", "04", "IDEA Internet", "IDEA MMS",
             "merged with Vodafone India into Vodafone Idea (2018), still listed as IDEA"),
    Operator(35, 1, "BPL", "404", "92", "Airtel GPRS", "Airtel MMS",
             "BPL Mobile, renamed Loop Mobile, whose users Airtel took over (2014); Airtel Mumbai"),
    Operator(35, 2, "Airtel", "404", "10", "Airtel GPRS", "Airtel MMS"),
    Operator(35, 3, "VodaFone", "404", "11", "Vodafone IN", "Vodafone IN MMS"),
    # 36 Latvia
    Operator(36, 0, "LMT", "247", "01", "LMT", "LMT MMS"),
    # 37 Namibia
    Operator(37, 0, "MTC", "649", "01", None, None, "the list has no Namibian entry"),
    # 38 Estonia
    Operator(38, 0, "EMT", "248", "01", "EMT", "EMT MMS", "now Telia Eesti, still listed as EMT"),
    Operator(38, 1, "ELISA", "248", "02", "Elisa EE", "Elisa EE MMS"),
    Operator(38, 2, "TELE2", "248", "03", "Tele2 EE", "Tele2 MMS"),
    # 39 Belgium
    Operator(39, 0, "Proximus", "206", "01", "Proximus Internet", "Proximus MMS"),
    Operator(39, 1, "Mobistar", "206", "10", "Mobistar", "Mobistar MMS", "now Orange Belgium, still listed as Mobistar"),
    Operator(39, 2, "Base", "206", "20", "BASE Belgium", "BASE MMS Belgium"),
    # 40 Cyprus
    Operator(40, 0, "Cyta", "280", "01", "CYTA", "CYTA"),
    # 41 Chile
    Operator(41, 0, "Telefonica", "730", "02", "Movistar CL", "Movistar MMS", "Telefonica Chile, trading as Movistar"),
    Operator(41, 1, "Entel", "730", "01", "Internet Movil", "Entel MMS"),
    # 42 Korea
    Operator(42, 0, "SKT", "450", "05", "SKT LTE INTERNET", "SKT LTE INTERNET"),
    Operator(42, 1, "LG U+", "450", "06", "LG U+", "LG U+"),
    Operator(42, 2, "KTF", "450", "08", "KT", "KT", "KTF merged into KT (2009)"),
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
    """The entry of that carrier name and type on the operator's network. Where the list
    holds the name twice, once for the network and once matched to a reseller's SIMs,
    the network's own entry wins."""
    if carrier is None:
        return None
    found = [entry for entry in entries.get((op.mcc, op.mnc), [])
             if entry.get("carrier") == carrier and HasType(entry, wanted_type)]
    if not found:
        sys.exit(f"no '{wanted_type}' entry '{carrier}' for {op.mcc}-{op.mnc} ({op.name})")
    return next((entry for entry in found if "mvno_type" not in entry), found[0])


def PlainAddress(gateway):
    """A dotted IPv4 address without leading zeros: the list writes some as
    "010.010.010.011", which a camera reading them as C addresses would take for octal."""
    parts = gateway.split(".")
    if len(parts) != 4 or not all(part.isdigit() for part in parts):
        return gateway
    return ".".join(str(int(part)) for part in parts)


@dataclass
class Row:
    """One preset: its cells, the entry they came from, and what was changed or left out."""
    values: list
    comment: str
    remarks: list


def MakeRow(op, entry, wanted_type, keys, limits):
    values = []
    remarks = []
    for key, column in zip(keys, limits):
        value = entry.get(key, "") if entry else ""
        if column == "gateway" and PlainAddress(value) != value:
            remarks.append(f"gateway {value} written as {PlainAddress(value)}")
            value = PlainAddress(value)
        if len(value.encode("utf-8")) > limits[column]:
            remarks.append(f"{column} {value} left out, {len(value.encode('utf-8'))} bytes")
            value = ""
        values.append(value)
    source = f"\"{entry['carrier']}\" {op.mcc}-{op.mnc} {wanted_type}" if entry else "left empty"
    comment = "; ".join([f"{op.slot} {op.name}: {source}"] + ([op.note] if op.note else []) + remarks)
    return Row(values, comment, remarks)


def CString(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    if any(ord(c) < 0x20 or ord(c) > 0x7E for c in escaped):
        sys.exit(f"value '{text}' is not printable ASCII")
    return f'"{escaped}"'


def Table(kind, name, empty_name, rows):
    lines = [f"const {kind} {name}[kCountryCount][kOperatorSlots] = {{"]
    for country, country_name in enumerate(COUNTRIES):
        lines.append(f"    {{  // {country} {country_name}")
        for slot in range(OPERATOR_SLOTS):
            row = rows.get((country, slot))
            if row is None:
                lines.append(f"        {empty_name},")
            else:
                lines.append(f"        {{{', '.join(CString(v) for v in row.values)}}},  // {row.comment}")
        lines.append("    },")
    lines.append("};")
    return lines


def SourceText(network_rows, mms_rows):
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
    lines += Table("NetworkPreset", "kNetworkTable", "kNoNetwork", network_rows)
    lines += ["", "// MMS URL, MMS APN, gateway, port, account, password."]
    lines += Table("MmsPreset", "kMmsTable", "kNoMms", mms_rows)
    lines += ["", "}  // namespace presets", ""]
    return "\n".join(lines)


def Report(network_rows, mms_rows):
    for what, rows, columns in (("network", network_rows, NETWORK_LIMITS), ("MMS", mms_rows, MMS_LIMITS)):
        counts = [sum(1 for row in rows.values() if row.values[i]) for i in range(len(columns))]
        print(f"{what}: " + ", ".join(f"{n} {c}" for c, n in zip(columns, counts)))
    for op in OPERATORS:
        key = (op.country, op.slot)
        for remark in network_rows[key].remarks + mms_rows[key].remarks:
            print(f"{COUNTRIES[op.country]} {op.name}: {remark}")
        missing = [what for what, rows in (("network", network_rows), ("MMS", mms_rows)) if not any(rows[key].values)]
        if missing:
            print(f"{COUNTRIES[op.country]} {op.name} (slot {op.slot}): no {' and no '.join(missing)} preset")


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    output = argv[2] if len(argv) == 3 else os.path.join(repo, "core", "operator_presets_table.cpp")
    entries = ReadEntries(argv[1])

    network_rows = {}
    mms_rows = {}
    for op in OPERATORS:
        key = (op.country, op.slot)
        if key in network_rows:
            sys.exit(f"operator {key} mapped twice")
        internet = FindEntry(entries, op, op.internet, "default")
        mms = FindEntry(entries, op, op.mms, "mms")
        network_rows[key] = MakeRow(op, internet, "default", ("apn", "user", "password"), NETWORK_LIMITS)
        mms_rows[key] = MakeRow(op, mms, "mms", ("mmsc", "apn", "mmsproxy", "mmsport", "user", "password"),
                                MMS_LIMITS)

    with open(output, "w", encoding="utf-8") as out:
        out.write(SourceText(network_rows, mms_rows))
    Report(network_rows, mms_rows)


if __name__ == "__main__":
    main(sys.argv)
