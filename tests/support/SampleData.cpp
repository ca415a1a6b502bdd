/*
 * Supplies the fixed blog profile, its settings-file text and a directory entry as fresh values on
 * each call, so a test may change its copy freely.
 */
#include "SampleData.h"

using namespace Qt::StringLiterals;

namespace SampleData {

BlogProfile profile()
{
    return {u"http://blog.example/"_s, u"Заметки"_s,     u"http://blog.example/feed"_s,
            u"me@blog.example"_s,      u"news,travel"_s, u"Описание"_s};
}

QByteArray blogSection()
{
    // Lines end in CRLF, and the keys are upper case.
    return "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Notes\r\nRSSURL=http://blog.example/feed\r\n"
           "EMAIL=me@blog.example\r\nKEYS=news,travel\r\nDSC=About\r\n";
}

TRSSAgregator selfNamedEntry(const QString &keyDelimiter)
{
    return {u"http://agg.example/"_s, u"url"_s, u"rss"_s, u"title"_s, u"dsc"_s, u"keys"_s, u"email"_s, keyDelimiter};
}

} // namespace SampleData
