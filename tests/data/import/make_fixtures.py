#!/usr/bin/env python3
# Writes the catalogue-import fixtures byte for byte: catalogues handed over by other authors, the settings
# file they are weighed against, and what merging one into it must produce. The expected bytes are spelled
# out here, never produced by the program.
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def utf8(text):
    return text.encode("utf-8")


FIXTURES = {}

CURRENT = """[BLOG]
URL=http://myblog.example/
TITLE=Мой блог

; found by hand
[SITE1]
url=http://one.example/add
field_url=blog
field_rss_url=rss
field_rss_name=title
field_dsc=about
field_keys=tags
field_email=mail
key_delimiter=,

[SITE5]
url=https://www.two.example/submit/
field_url=site
field_rss_url=feed
key_delimiter=;

[SITE3]
url=http://three.example/
field_url=u
key_delimiter=,
"""
FIXTURES["current.ini"] = utf8(CURRENT)

FIXTURES["new.ini"] = utf8("[SITE1]\nurl=http://new.example/add\nfield_url=blog\n")

# The pages of SITE1 and SITE5 above, spelled otherwise, with the same field names.
FIXTURES["spellings.ini"] = utf8(
    "[SITE1]\nurl=HTTPS://WWW.One.Example/add/\nfield_url=blog\nfield_rss_url=rss\n"
    "[SITE2]\nurl=http://two.example:80/submit\nfield_url=site\n"
    "[SITE3]\nurl=https://one.example/add//\nfield_url=blog\n"
)

FIXTURES["updated.ini"] = utf8("[SITE1]\nurl=http://one.example/add\nfield_url=blog_address\nfield_rss_url=rss\n")

FIXTURES["local.ini"] = utf8(
    "[SITE1]\nurl=file:///etc/passwd\nfield_url=a\n"
    "[SITE2]\nurl=../forms/add.html\nfield_url=a\n"
    "[SITE3]\nurl=C:\\forms\\add.html\nfield_url=a\n"
    "[SITE4]\nurl=http://listing.example/\nfield_url=a\nlisting_url=file:///home\n"
)

FIXTURES["javascript.ini"] = utf8(
    "[SITE1]\nurl=javascript:alert(document.cookie)\nfield_url=a\n"
    "[SITE2]\nurl=data:text/html,<form>\nfield_url=a\n"
    "[SITE3]\nurl=http://bad host.example/\nfield_url=a\n"
)

FIXTURES["no-fields.ini"] = utf8(
    "[SITE1]\nurl=http://nofields.example/\nname=Без полей\nkey_delimiter=,\nfield_url=  \n"
    "[SITE2]\n"
)

FIXTURES["unknown-keys.ini"] = utf8(
    "[SITE1]\nurl=http://keys.example/\nfield_url=blog\nonload=alert(1)\nField_URL=ignored\nscript=x\n"
)

FIXTURES["control.ini"] = utf8("[SITE1]\nurl=http://control.example/\nfield_url=a\nfield_dsc=bell\x07\n")

FIXTURES["cp1251.ini"] = (
    "[SITE1]\r\nurl=http://cp1251.example/\r\nname=Каталог блогов\r\nfield_url=адрес\r\n".encode("cp1251")
)

# Another author's whole settings file: only its catalogue is taken.
FIXTURES["with-blog.ini"] = utf8(
    "[BLOG]\nURL=http://someone-else.example/\nTITLE=Чужой блог\n"
    "[PING]\nurl=http://ping.example/\n"
    "[SITE3]\nurl=http://with-blog.example/\nfield_url=blog\n"
)

# One of each outcome, merged into current.ini with the update ticked too.
FIXTURES["merge.ini"] = utf8(
    """[BLOG]
URL=http://other.example/

[SITE1]
url=https://ONE.example/add/
field_url=blog_address
field_rss_url=rss
field_category=cat

[SITE2]
url=http://two.example/submit
field_url=site

[SITE7]
url=file:///etc/passwd
field_url=x

[SITE8]
url=http://new.example/form
name=Новый каталог
field_url=blog
field_rss_url=rss
key_delimiter=,
onclick=alert(1)

[SITE9]
url=http://www.new2.example
field_email=mail
"""
)

FIXTURES["merge.expected"] = utf8(
    CURRENT.replace("field_url=blog\n", "field_url=blog_address\n", 1).replace(
        "key_delimiter=,\n\n[SITE5]", "key_delimiter=,\nfield_category=cat\n\n[SITE5]"
    )
    + """
[SITE6]
url=http://new.example/form
field_url=blog
field_rss_url=rss
field_rss_name=
field_dsc=
field_keys=
field_email=
key_delimiter=,
name=Новый каталог

[SITE7]
url=http://www.new2.example
field_url=
field_rss_url=
field_rss_name=
field_dsc=
field_keys=
field_email=mail
key_delimiter=
"""
)

for name, data in FIXTURES.items():
    (HERE / name).write_bytes(data)
