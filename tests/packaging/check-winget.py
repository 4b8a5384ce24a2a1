"""check-winget.py FOLDER RELEASE VERSION: checks the winget manifests in
FOLDER against what the manifest schema 1.6.0 requires of each of its three
kinds (version, default locale, installer) and of each installer entry, and
against the release they describe: the downloads in RELEASE's SHA256SUMS,
each listed once, with the SHA-256 of the file there, as VERSION. Prints
every fault found and exits with 1 if there is one."""
import glob
import hashlib
import os
import re
import sys

import yaml

SCHEMA = "1.6.0"
# What each kind of manifest must hold (the schema's "required"), with the
# pattern or the values the schema allows where it restricts them; None: any
# value of the right kind.
IDENTITY = {
    "PackageIdentifier": re.compile(
        r'[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}'),
    "PackageVersion": re.compile(r'[^\\/:*?"<>|\x01-\x1f]{1,128}'),
    "ManifestVersion": re.compile(r"(0|[1-9]\d{0,3})(\.(0|[1-9]\d{0,4})){2}"),
}
LOCALE = re.compile(r"([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*")
REQUIRED = {
    "version": {**IDENTITY, "DefaultLocale": LOCALE, "ManifestType": {"version"}},
    "defaultLocale": {
        **IDENTITY, "PackageLocale": LOCALE,
        "Publisher": re.compile(r".{2,256}"),
        "PackageName": re.compile(r".{2,256}"),
        "License": re.compile(r".{3,512}"),
        "ShortDescription": re.compile(r".{3,256}"),
        "ManifestType": {"defaultLocale"},
    },
    "installer": {**IDENTITY, "Installers": list, "ManifestType": {"installer"}},
}
INSTALLER = {
    "Architecture": {"x86", "x64", "arm", "arm64", "neutral"},
    "InstallerUrl": re.compile(r"[Hh][Tt][Tt][Pp][Ss]?://.+"),
    "InstallerSha256": re.compile(r"[A-Fa-f0-9]{64}"),
}
INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn",
                   "pwa", "portable"}
NESTED_TYPES = INSTALLER_TYPES - {"zip", "pwa"}
SCOPES = {"user", "machine"}


def field_faults(where, manifest, rules):
    faults = []
    for name, rule in rules.items():
        value = manifest.get(name)
        if value is None:
            faults.append(f"{where}: no {name}")
        elif isinstance(rule, type):
            if not isinstance(value, rule) or not value:
                faults.append(f"{where}: {name} is no non-empty {rule.__name__}")
        elif isinstance(rule, set):
            if value not in rule:
                faults.append(f"{where}: {name} {value!r} is none of {sorted(rule)}")
        elif not isinstance(value, str) or not rule.fullmatch(value):
            faults.append(f"{where}: {name} {value!r} is not of the schema's form")
    return faults


def installer_faults(where, entry, root):
    faults = field_faults(where, entry, INSTALLER)
    kind = entry.get("InstallerType", root.get("InstallerType"))
    if kind not in INSTALLER_TYPES:
        faults.append(f"{where}: InstallerType {kind!r} is none of the schema's")
    scope = entry.get("Scope")
    if scope is not None and scope not in SCOPES:
        faults.append(f"{where}: Scope {scope!r} is neither user nor machine")
    if kind == "zip":
        nested = entry.get("NestedInstallerType")
        if nested not in NESTED_TYPES:
            faults.append(f"{where}: a zip needs a NestedInstallerType, not {nested!r}")
        files = entry.get("NestedInstallerFiles")
        if nested == "portable" and not files:
            faults.append(f"{where}: a portable zip needs its NestedInstallerFiles")
        for file in files or []:
            if not file.get("RelativeFilePath"):
                faults.append(f"{where}: a nested installer file without RelativeFilePath")
    return faults


def release_faults(installers, release, version):
    """The entries against the downloads: each one's file, sum and kind."""
    with open(os.path.join(release, "SHA256SUMS"), encoding="utf-8") as sums:
        downloads = {line.split()[1]: line.split()[0] for line in sums if line.strip()}
    named = [os.path.basename(entry.get("InstallerUrl", "")) for entry in installers]
    faults = [f"installer manifest: {name} is listed {named.count(name)} times"
              for name in sorted(downloads) if named.count(name) != 1]
    faults += [f"installer manifest: {name} is no download of the release"
               for name in named if name not in downloads]
    for entry, name in zip(installers, named):
        if name not in downloads:
            continue
        with open(os.path.join(release, name), "rb") as file:
            actual = hashlib.sha256(file.read()).hexdigest()
        if str(entry.get("InstallerSha256", "")).lower() != actual:
            faults.append(f"installer manifest: {name}'s InstallerSha256 is not the file's")
        expected_kind = "nullsoft" if name.endswith("-setup.exe") else "zip"
        if entry.get("InstallerType") != expected_kind:
            faults.append(f"installer manifest: {name} is a {expected_kind}, not "
                          f"{entry.get('InstallerType')!r}")
        if f"-{version}-" not in name:
            faults.append(f"installer manifest: {name} is not of version {version}")
    return faults


def main(folder, release, version):
    manifests = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.yaml"))):
        with open(path, encoding="utf-8") as file:
            manifest = yaml.safe_load(file)
        manifests.setdefault(manifest.get("ManifestType"), []).append((path, manifest))
    faults = []
    for kind, rules in REQUIRED.items():
        found = manifests.get(kind, [])
        if len(found) != 1:
            faults.append(f"{len(found)} manifests of the kind {kind}, not one")
            continue
        path, manifest = found[0]
        where = os.path.basename(path)
        faults += field_faults(where, manifest, rules)
        if manifest.get("ManifestVersion") != SCHEMA:
            faults.append(f"{where}: ManifestVersion is not {SCHEMA}")
        if manifest.get("PackageVersion") != version:
            faults.append(f"{where}: PackageVersion is not {version}")
    identifiers = {manifest.get("PackageIdentifier")
                   for found in manifests.values() for _, manifest in found}
    if len(identifiers) > 1:
        faults.append(f"the manifests name different packages: {sorted(map(str, identifiers))}")
    if not faults:
        root = manifests["installer"][0][1]
        installers = root["Installers"]
        for number, entry in enumerate(installers, 1):
            faults += installer_faults(f"installer {number}", entry, root)
        faults += release_faults(installers, release, version)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{folder}: the three manifests hold what schema {SCHEMA} requires "
              f"and describe the release's downloads")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
