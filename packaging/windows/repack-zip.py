"""repack-zip.py ZIP EPOCH: rewrites ZIP so that its bytes follow from its
members' names, contents and executable bits alone. CPack's zips carry the
packer's user and group ids, the file system's order and the staged files'
times; here members come in name order, each dated EPOCH (UTC), a directory
or program 0755 and any other file 0644, with no extra fields."""
import sys
import time
import zipfile

EARLIEST_ZIP_TIME = 315532800  # 1980-01-01, where a zip's dates begin


def unix_mode(info):
    if info.is_dir():
        return 0o040755
    executable = (info.external_attr >> 16) & 0o111
    return 0o100755 if executable else 0o100644


def repack(path, epoch):
    with zipfile.ZipFile(path) as source:
        members = [(info, source.read(info)) for info in source.infolist()]
    date_time = time.gmtime(max(epoch, EARLIEST_ZIP_TIME))[:6]
    with zipfile.ZipFile(path, "w") as target:
        for info, data in sorted(members, key=lambda member: member[0].filename):
            fixed = zipfile.ZipInfo(info.filename, date_time)
            fixed.create_system = 3  # Unix, so that the modes are read
            fixed.external_attr = unix_mode(info) << 16
            if info.is_dir():
                fixed.external_attr |= 0x10  # the MS-DOS directory flag
            else:
                fixed.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(fixed, data, compresslevel=9)


if __name__ == "__main__":
    repack(sys.argv[1], int(sys.argv[2]))
