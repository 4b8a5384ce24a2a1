"""compare-builds.py FIRST SECOND NAME...: checks that each file NAME is the
same in the folders FIRST and SECOND, byte for byte. On the first file that
differs it names the file and, inside a zip, a Debian package or a tar in
one, the first member that differs and how (in a text, the first line; in a
program, the first byte), then exits with 1."""
import hashlib
import io
import sys
import tarfile
import zipfile


def first_difference(items_a, items_b):
    """How the first differing member of two lists of (name, {what: value})
    differs, or None."""
    for (name_a, fields_a), (name_b, fields_b) in zip(items_a, items_b):
        if name_a != name_b:
            return f"member {name_a} stands where the other has {name_b}"
        for what, value in fields_a.items():
            if value != fields_b[what]:
                return f"member {name_a} differs in its {what}"
    if len(items_a) != len(items_b):
        extra = items_a[len(items_b):] or items_b[len(items_a):]
        return f"member {extra[0][0]} is in one of them only"
    return None


def zip_members(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        return [(info.filename, {
            "contents": archive.read(info),
            "time": info.date_time,
            "attributes": (info.create_system, info.external_attr),
            "extra fields": info.extra,
            "compression": (info.compress_type, info.compress_size),
        }) for info in archive.infolist()]


def tar_members(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        return [(member.name, {
            "contents": archive.extractfile(member).read() if member.isfile() else b"",
            "time": member.mtime,
            "mode": member.mode,
            "owner": (member.uid, member.gid, member.uname, member.gname),
            "type": (member.type, member.linkname),
        }) for member in archive.getmembers()]


def ar_members(data):
    members, offset = [], 8  # after "!<arch>\n"
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[:16].decode().strip().rstrip("/")
        size = int(header[48:58])
        contents = data[offset + 60:offset + 60 + size]
        members.append((name, {"header": header, "contents": contents}))
        offset += 60 + size + size % 2
    return members


def archive_difference(name, data_a, data_b):
    if name.endswith(".zip"):
        return first_difference(zip_members(data_a), zip_members(data_b))
    if name.endswith(".deb"):
        members_a, members_b = ar_members(data_a), ar_members(data_b)
        for (member, fields_a), (_, fields_b) in zip(members_a, members_b):
            if ".tar" in member and fields_a != fields_b:
                inner = tar_difference(fields_a["contents"], fields_b["contents"])
                if inner:
                    return f"{member}: {inner}"
        return first_difference(members_a, members_b)
    if b"\0" in data_a:  # a program: its first differing byte says more than a line
        return None
    lines_a, lines_b = data_a.splitlines(), data_b.splitlines()
    for number, (line_a, line_b) in enumerate(zip(lines_a, lines_b), 1):
        if line_a != line_b:
            return f"line {number} differs: {line_a!r} against {line_b!r}"
    return None


def tar_difference(data_a, data_b):
    try:
        return first_difference(tar_members(data_a), tar_members(data_b))
    except tarfile.CompressionError:  # a compression Python cannot read
        return None


def read(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return None


def main(first, second, names):
    for name in names:
        data_a, data_b = read(f"{first}/{name}"), read(f"{second}/{name}")
        if data_a is None or data_b is None:
            print(f"{name}: missing from {first if data_a is None else second}")
            return 1
        if data_a != data_b:
            pairs = enumerate(zip(data_a, data_b))
            where = next((i for i, (a, b) in pairs if a != b), min(len(data_a), len(data_b)))
            detail = archive_difference(name, data_a, data_b) or f"byte {where} differs"
            print(f"{name} differs between {first} and {second}: {detail}")
            return 1
        print(f"same: {name}, {len(data_a)} bytes, sha256 {hashlib.sha256(data_a).hexdigest()}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
