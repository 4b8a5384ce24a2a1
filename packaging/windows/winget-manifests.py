"""winget-manifests.py FOLDER VERSION URL DOWNLOAD...: writes into FOLDER the
winget manifests (schema 1.6.0: version, default locale, installer) of
Pyrolune VERSION, whose downloads DOWNLOAD (the zips and the installers of
both architectures) are published under the address URL. Each installer's
SHA-256 is that of the file just built."""
import hashlib
import json
import os
import sys

IDENTIFIER = "Pyrolune.Pyrolune"
MANIFEST_VERSION = "1.6.0"
ARCHITECTURES = {"win32": "x86", "win64": "x64"}


def sha256(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest().upper()


def installer(path, url):
    """The installer entry of one download, told apart by its name:
    pyrolune-VERSION-ARCH.zip or pyrolune-VERSION-ARCH-setup.exe."""
    name = os.path.basename(path)
    stem, extension = os.path.splitext(name)
    setup = stem.endswith("-setup")
    arch = stem.removesuffix("-setup").rsplit("-", 1)[1]
    entry = {"Architecture": ARCHITECTURES[arch]}
    if setup:
        # Installs for the user alone and removes an earlier version itself.
        entry.update({"InstallerType": "nullsoft", "Scope": "user",
                      "UpgradeBehavior": "install", "ProductCode": "Pyrolune"})
    elif extension == ".zip":
        entry.update({"InstallerType": "zip", "NestedInstallerType": "portable",
                      "NestedInstallerFiles": [{"RelativeFilePath": "pyrolune.exe",
                                                "PortableCommandAlias": "pyrolune"}]})
    else:
        raise SystemExit(f"winget-manifests.py: {name} is neither a zip nor an installer")
    entry.update({"InstallerUrl": f"{url}/{name}", "InstallerSha256": sha256(path)})
    return entry


def scalar(value):
    # A JSON string is a YAML double-quoted one: nothing in it is read as syntax.
    return json.dumps(value) if isinstance(value, str) else str(value)


def yaml_lines(value, indent=""):
    """Block-style YAML of nested dicts, lists and strings."""
    lines = []
    for key, item in value.items():
        if isinstance(item, list):
            lines.append(f"{indent}{key}:")
            for element in item:
                inner = yaml_lines(element, indent + "  ")
                inner[0] = f"{indent}- {inner[0][len(indent) + 2:]}"
                lines.extend(inner)
        else:
            lines.append(f"{indent}{key}: {scalar(item)}")
    return lines


def write(folder, name, manifest):
    text = "\n".join(["# Made by the windows-release build (packaging/windows/winget-manifests.py)",
                      f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{manifest['ManifestType'].lower()}.{MANIFEST_VERSION}.schema.json",
                      *yaml_lines(manifest), ""])
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


def main(folder, version, url, downloads):
    os.makedirs(folder, exist_ok=True)
    common = {"PackageIdentifier": IDENTIFIER, "PackageVersion": version}
    tail = {"ManifestVersion": MANIFEST_VERSION}
    write(folder, f"{IDENTIFIER}.yaml", {
        **common, "DefaultLocale": "en-US", "ManifestType": "version", **tail})
    write(folder, f"{IDENTIFIER}.locale.en-US.yaml", {
        **common, "PackageLocale": "en-US",
        "Publisher": "The Pyrolune developers",
        "PublisherUrl": "https://github.com/pyrolune",
        "PackageName": "Pyrolune",
        "PackageUrl": "https://github.com/pyrolune/pyrolune",
        "License": "MIT",
        "LicenseUrl": "https://github.com/pyrolune/pyrolune/blob/main/LICENSE",
        "ShortDescription": "Temperature of a glowing body from its peak wavelength",
        "Description": "Type the peak wavelength of a glowing body's light, in angstroms or "
                       "nanometres, and Pyrolune tells you the body's temperature by Wien's "
                       "displacement law, in kelvin, degrees Celsius or degrees Fahrenheit.",
        "Moniker": "pyrolune",
        "ManifestType": "defaultLocale", **tail})
    write(folder, f"{IDENTIFIER}.installer.yaml", {
        **common, "MinimumOSVersion": "6.0.0.0",
        "Installers": [installer(path, url) for path in sorted(downloads, key=os.path.basename)],
        "ManifestType": "installer", **tail})


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
