#!/usr/bin/env python3
# Writes the settings-file fixtures byte for byte: each <name>.ini with the <name>.expected that saving
# one field into it must produce. The expected bytes are spelled out here, never produced by the program.
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def cp1251(text):
    return text.encode("cp1251")


def utf8(text):
    return text.encode("utf-8")


FIXTURES = {}

# CRLF file without EMAIL: the new key goes after DSC, before the blank line that leads into SITE1,
# and ends with CRLF like the rest of the file.
FIXTURES["crlf"] = (
    b"[BLOG]\r\nURL=http://example.org/\r\nTITLE=Old title\r\nRSSURL=http://example.org/rss\r\n"
    b"KEYS=a,b\r\nDSC=Blog\r\n\r\n[SITE1]\r\nurl=http://agg.example/add\r\nfield_url=siteurl\r\nkey_delimiter=;\r\n",
    b"[BLOG]\r\nURL=http://example.org/\r\nTITLE=Old title\r\nRSSURL=http://example.org/rss\r\n"
    b"KEYS=a,b\r\nDSC=Blog\r\nEMAIL=me@example.org\r\n\r\n[SITE1]\r\nurl=http://agg.example/add\r\nfield_url=siteurl\r\nkey_delimiter=;\r\n",
)

# LF file: an empty value is written as the key and "=".
FIXTURES["lf"] = (
    b"[BLOG]\nURL=http://example.org/\nKEYS=news,travel,photo\nDSC=Blog\n[SITE1]\nurl=http://agg.example/add\n",
    b"[BLOG]\nURL=http://example.org/\nKEYS=\nDSC=Blog\n[SITE1]\nurl=http://agg.example/add\n",
)

# UTF-8 with a BOM stays UTF-8 with its BOM.
FIXTURES["utf8-bom"] = (
    b"\xef\xbb\xbf" + utf8("[BLOG]\nTITLE=Путешествия\nDSC=Старое описание\n[SITE1]\nurl=http://agg.example/\n"),
    b"\xef\xbb\xbf" + utf8("[BLOG]\nTITLE=Путешествия\nDSC=Новое описание\n[SITE1]\nurl=http://agg.example/\n"),
)

# UTF-8 without a BOM; the rewritten line loses its blanks and quotes, the comment stays.
FIXTURES["utf8"] = (
    utf8("; Профиль блога\n[BLOG]\nTITLE = \"Заметки\" \nDSC=Описание\n"),
    utf8("; Профиль блога\n[BLOG]\nTITLE=Дневник\nDSC=Описание\n"),
)

# A Windows-1251 file stays Windows-1251.
CP1251_TEXT = ("[BLOG]\r\nURL=http://example.ru/\r\nTITLE=Старый заголовок\r\nKEYS=новости,путешествия\r\n"
               "DSC=Блог о путешествиях\r\n[SITE1]\r\nurl=http://агрегатор.example/\r\n")
FIXTURES["cp1251"] = (
    cp1251(CP1251_TEXT),
    cp1251(CP1251_TEXT.replace("Старый заголовок", "Новый заголовок")),
)

# A character that Windows-1251 cannot hold turns the whole file into UTF-8 without a BOM.
FIXTURES["cp1251-to-utf8"] = (
    cp1251(CP1251_TEXT),
    utf8(CP1251_TEXT.replace("Старый заголовок", "Путешествия ✈")),
)

# Comments, an unknown section and names in other cases all survive; the section is found as "blog",
# and the missing key goes after the last key, leaving the trailing comment and blank line in front of
# the next section.
FIXTURES["comments"] = (
    b"; Tarvelo settings\n# second comment\n[Options]\nTheme=dark\n\n[blog]\nUrl=http://example.org/\n"
    b"  Title = Old  \n; about the aggregators\n\n[Unknown]\nfoo=bar\n",
    b"; Tarvelo settings\n# second comment\n[Options]\nTheme=dark\n\n[blog]\nUrl=http://example.org/\n"
    b"  Title = Old  \nEMAIL=me@example.org\n; about the aggregators\n\n[Unknown]\nfoo=bar\n",
)

# Duplicate keys and sections: the first key of the first section is written, keeping its spelling.
FIXTURES["duplicates"] = (
    b"[BLOG]\nurl=http://first/\nTitle=First\nTITLE=Second\n[SITE1]\nurl=a\n[blog]\nTITLE=Third\n",
    b"[BLOG]\nurl=http://first/\nTitle=Changed\nTITLE=Second\n[SITE1]\nurl=a\n[blog]\nTITLE=Third\n",
)

# No BLOG section: it is added at the end of the file.
FIXTURES["no-blog"] = (
    b"[SITE1]\nurl=http://agg.example/\n\n",
    b"[SITE1]\nurl=http://agg.example/\n\n[BLOG]\nURL=http://blog.example/\n",
)

# No final line break: the file still ends without one.
FIXTURES["no-final-newline"] = (
    b"[SITE1]\r\nurl=a\r\n[BLOG]\r\nURL=http://blog.example/\r\nTITLE=T",
    b"[SITE1]\r\nurl=a\r\n[BLOG]\r\nURL=http://blog.example/\r\nTITLE=T\r\nEMAIL=me@example.org",
)

# Mixed line endings keep their own per line; the new line takes the most common one (CRLF).
FIXTURES["mixed-eol"] = (
    b"[BLOG]\r\nURL=u\nTITLE=t\r\nDSC=d\r\n\n[SITE1]\nurl=x\r\n",
    b"[BLOG]\r\nURL=u\nTITLE=t\r\nDSC=d\r\nKEYS=a,b\r\n\n[SITE1]\nurl=x\r\n",
)

# Old-style CR-only line endings.
FIXTURES["cr-only"] = (
    b"[BLOG]\rURL=u\rTITLE=t\r[SITE1]\rurl=x\r",
    b"[BLOG]\rURL=u\rTITLE=New\r[SITE1]\rurl=x\r",
)

# Junk: a key before any section, control bytes, a NUL, a header without "]"; only the written line
# changes. Not valid UTF-8, so read as Windows-1251.
FIXTURES["junk"] = (
    b"orphan=1\n\x00\x01\xff\xfe junk\n[BLOG\n[BLOG]\nURL=x\x00y\nTITLE=t\nbroken line\n\x1a",
    b"orphan=1\n\x00\x01\xff\xfe junk\n[BLOG\n[BLOG]\nURL=x\x00y\nTITLE=New\nbroken line\n\x1a",
)

# Every byte above 0x7F, to check the code page table; 0x98, which the code page leaves unassigned,
# comes through as U+0098.
HIGH = bytes(range(0x80, 0x100))
HIGH_TEXT = HIGH[:0x18].decode("cp1251") + "\u0098" + HIGH[0x19:].decode("cp1251")
FIXTURES["cp1251-table"] = (
    b"[BLOG]\nALL=" + HIGH + b"\n",
    utf8("[BLOG]\nALL=" + HIGH_TEXT + "\nKEYS=✈\n"),
)

# BLOG ends in a line that is neither key nor comment; the new key goes after it, not after the last key,
# and the comment and blank line stay in front of SITE1.
FIXTURES["stray-line"] = (
    b"[BLOG]\nURL=http://example.org/\nTITLE=T\nnotes for the blog\n; the aggregators\n\n[SITE1]\nurl=a\n",
    b"[BLOG]\nURL=http://example.org/\nTITLE=T\nnotes for the blog\nEMAIL=me@example.org\n; the aggregators\n\n"
    b"[SITE1]\nurl=a\n",
)

# Catalogue edits (tests/data/catalogue): each <name>.ini with the <name>.expected that one add, update or
# remove must produce. The entry written is always the one below, with the url the test names.
CATALOGUE = {}


def entry(url, eol, enc=utf8):
    return enc(eol.join([
        "url=" + url, "field_url=site", "field_rss_url=feed", "field_rss_name=title", "field_dsc=описание",
        "field_keys=tags", "field_email=mail", 'key_delimiter=", "']) + eol)


# CRLF, numbers with a gap: the new section is SITE4, set off by a blank line as the others are.
CRLF_CAT = (b"[BLOG]\r\nURL=http://example.org/\r\n\r\n[SITE1]\r\nurl=http://a.example/\r\nfield_url=u\r\n\r\n"
            b"[SITE3]\r\nurl=http://b.example/\r\nfield_url=u\r\n")
CATALOGUE["crlf-append"] = (CRLF_CAT, CRLF_CAT + b"\r\n[SITE4]\r\n" + entry("http://new.example/add", "\r\n"))

# Windows-1251: the keys keep their spelling, missing ones go after the last key, before the comment that
# leads into the next section, and the file stays Windows-1251.
CP1251_CAT = ("[SITE1]\r\nurl=http://a.example/\r\nFIELD_URL=старое\r\nfield_dsc=Старое описание\r\n"
              "; следующий\r\n[SITE2]\r\nurl=http://b.example/\r\n")
CATALOGUE["cp1251-update"] = (
    cp1251(CP1251_CAT),
    cp1251("[SITE1]\r\nurl=http://a.example/\r\nFIELD_URL=site\r\nfield_dsc=описание\r\nfield_rss_url=feed\r\n"
           "field_rss_name=title\r\nfield_keys=tags\r\nfield_email=mail\r\nkey_delimiter=\", \"\r\n"
           "; следующий\r\n[SITE2]\r\nurl=http://b.example/\r\n"),
)

# UTF-8 with a BOM: the section goes from its header through the line before the next header; the
# comment in front of it belongs to the section before and stays.
CATALOGUE["bom-remove"] = (
    b"\xef\xbb\xbf" + utf8("[SITE1]\nurl=http://a.example/\n; второй\n[SITE2]\nurl=http://b.example/\n"
                          "field_dsc=Описание\n\n; третий\n[SITE3]\nurl=http://c.example/\n"),
    b"\xef\xbb\xbf" + utf8("[SITE1]\nurl=http://a.example/\n; второй\n[SITE3]\nurl=http://c.example/\n"),
)

# Two entries share a url: the later one is the list's. A repeated section name is not read, so its url
# does not count.
DUP_CAT = b"[SITE1]\nurl=x\n[SITE2]\nurl=x\nfield_url=old\n[SITE1]\nurl=y\n"
CATALOGUE["duplicates-update"] = (
    DUP_CAT,
    b"[SITE1]\nurl=x\n[SITE2]\nurl=x\nfield_url=site\n" + entry("x", "\n")[len(b"url=x\nfield_url=site\n"):]
    + b"[SITE1]\nurl=y\n",
)
CATALOGUE["duplicates-remove"] = (DUP_CAT, b"[SITE1]\nurl=x\n[SITE1]\nurl=y\n")

# Lone CRs; the last section goes, the line before it keeps its line end.
CATALOGUE["cr-only-remove"] = (
    b"[BLOG]\rURL=u\r[SITE1]\rurl=http://a.example/\r[SITE2]\rurl=http://b.example/\rfield_url=f\r",
    b"[BLOG]\rURL=u\r[SITE1]\rurl=http://a.example/\r",
)

# No final line break and no blank lines between sections: no blank line is added, and the file still
# ends without a line break.
CATALOGUE["no-final-newline-append"] = (
    b"[SITE1]\nurl=http://a.example/\n[SITE2]\nurl=http://b.example/",
    b"[SITE1]\nurl=http://a.example/\n[SITE2]\nurl=http://b.example/\n[SITE3]\n"
    + entry("http://new.example/add", "\n")[:-1],
)

# Odd spellings count by their number: SITE$A is 10, SITE+3 is 3; "site11" is no aggregator section but
# holds the name SITE11 without regard to case, so the new section is SITE12. The file ends in a comment
# and a blank line, which stay in front of the new section.
CATALOGUE["odd-names-append"] = (
    b"[SITE+3]\nurl=a\n\n[SITE$A]\nurl=b\n\n[site11]\nnote=n\n; end\n\n",
    b"[SITE+3]\nurl=a\n\n[SITE$A]\nurl=b\n\n[site11]\nnote=n\n; end\n\n[SITE12]\n" + entry("http://new.example/add", "\n"),
)


def main():
    for name, (before, after) in FIXTURES.items():
        (HERE / f"{name}.ini").write_bytes(before)
        (HERE / f"{name}.expected").write_bytes(after)
    catalogue = HERE.parent / "catalogue"
    catalogue.mkdir(exist_ok=True)
    for name, (before, after) in CATALOGUE.items():
        (catalogue / f"{name}.ini").write_bytes(before)
        (catalogue / f"{name}.expected").write_bytes(after)


if __name__ == "__main__":
    main()
