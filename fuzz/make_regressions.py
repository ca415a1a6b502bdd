#!/usr/bin/env python3
# Writes the inputs that once broke a settings-file property, in the fuzzer's input format: the file,
# then "\0ops\0" and edits of four NUL-separated fields (operation s/a/r, section, key, value).
import pathlib

HERE = pathlib.Path(__file__).resolve().parent / "regressions"


def case(file, *edits):
    ops = b"\0".join(b"\0".join(f.encode("utf-8") if isinstance(f, str) else f for f in e) for e in edits)
    return file + b"\0ops\0" + ops


CASES = {
    # A new section at the end was claimed by the section before it.
    "new-section-at-end": case(bytes.fromhex("5b415d0a783d310a"), ("s", "B", "k", "v"), ("s", "A", "y", "2")),
    # The written value was the only proof of Windows-1251 and then read as UTF-8.
    "cp1251-proof-on-written-line": case(bytes.fromhex("5b615d0a6b3dff0a"), ("s", "a", "k", "Р°")),
    # A leading U+FEFF was dropped from a value, and a key starting with it was never found again.
    "leading-bom": case(bytes.fromhex("5b615d0a"), ("s", "a", "k", "\ufeffx"), ("s", "a", "\ufeffk", "1"),
                        ("s", "a", "\ufeffk", "2")),
    # A lone CR before an empty LF line read back as one CRLF.
    "cr-before-empty-lf": case(bytes.fromhex("5b615d0d783d310a0a5b625d0d793d320d7a3d330d"), ("s", "a", "k", "v")),
    # Names with other white space than space and tab around them.
    "unicode-blanks": case(b"[\xc2\xa0a]\nk=1\n[a]\nk=2\n[b\x0b]\nk\x0b=1\n", ("s", "\u00a0a", "k", "3"),
                           ("s", "b\x0b", "k\x0b", "2")),
    # An empty line added after a lone CR would merge with it.
    "blank-after-cr": case(b"[z]\n\n[a]\nx=1\r", ("a", "SITE1", "url", "v")),
    # Removing the first of two sections of one name lets the second be read.
    "remove-repeated": case(b"[a]\nk=1\n[b]\nk=2\n[a]\nk=3\n", ("r", "a", "", ""), ("r", "a", "", ""),
                            ("s", "a", "k", "4")),
    # The checker trimmed \v off a key that the settings code keeps, and saw a key line lose its key.
    "vertical-tab-key": case(b"[b]\n\v=2\n", ("s", "b", "\v", "3")),
}


def main():
    HERE.mkdir(exist_ok=True)
    for name, data in CASES.items():
        (HERE / f"{name}.bin").write_bytes(data)


if __name__ == "__main__":
    main()
