/*
 * Writes XML-RPC calls and reads their answers with Qt's streaming XML classes. readAnswer() finds
 * the methodResponse root, takes a value from its fault or params through the recursive
 * readValue(), and fills an Answer from that value's members. Both move the same reader, so
 * readValue() has to leave it on the end tag of its own element, or the caller's loops would lose
 * their place in the nesting. An Answer starts as NotXmlRpc and gets another kind only after the
 * whole document has been read without error.
 */
#include "XmlRpc.h"

#include <QVariantMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace XmlRpc {

namespace {

// Reads the <value> the reader stands on, through its end tag. A struct becomes a map by member name,
// every other type its text, and a value without a type element its own text, as a string.
QVariant readValue(QXmlStreamReader &xml)
{
    QString text;
    QVariant typed;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement()) {
            // The branches below consume the end tags of nested elements, so an end tag met here
            // is the value's own.
            break;
        } else if (xml.isStartElement() && xml.name() == u"struct"_s) {
            QVariantMap members;
            while (xml.readNextStartElement()) {
                if (xml.name() != u"member"_s) {
                    xml.skipCurrentElement();
                    continue;
                }
                QString name;
                QVariant value;
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"name"_s)
                        name = xml.readElementText().trimmed();
                    else if (xml.name() == u"value"_s)
                        value = readValue(xml);
                    else
                        xml.skipCurrentElement();
                }
                // When a member name is repeated, the last one wins.
                members.insert(name, value);
            }
            typed = members;
        } else if (xml.isStartElement()) {
            // An array keeps no items: no ping answer has one that matters.
            typed = xml.readElementText(QXmlStreamReader::SkipChildElements);
        }
    }
    // A typed element wins over loose text, which is then mostly the whitespace around it. An
    // empty value element still gives a valid, empty string, which readAnswer() can tell from no
    // value at all.
    return typed.isValid() ? typed : QVariant(text);
}

bool isTrue(const QVariant &value)
{
    // A missing member arrives as an invalid variant, whose text is empty, and so counts as false.
    const QString text = value.toString().trimmed();
    return text == u"1"_s || text.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray methodCall(const QString &method, const QStringList &arguments)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(u"methodCall"_s);
    xml.writeTextElement(u"methodName"_s, method);
    xml.writeStartElement(u"params"_s);
    for (const QString &argument : arguments) {
        xml.writeStartElement(u"param"_s);
        xml.writeStartElement(u"value"_s);
        // writeTextElement() escapes "&" and "<", so titles and addresses are passed in as they
        // are.
        xml.writeTextElement(u"string"_s, argument);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Also closes the params and methodCall elements, which are still open.
    xml.writeEndDocument();
    return body;
}

bool Answer::isMethodNotFound() const
{
    if (kind != Kind::Fault)
        return false;
    if (faultCode.trimmed() == u"-32601"_s)
        return true;
    // The word "method" is required as well: "Unknown method" matches, but "Blog not found" does
    // not and stays an ordinary fault.
    const QString text = faultString.toLower();
    return text.contains(u"method"_s)
        && (text.contains(u"not found"_s) || text.contains(u"no such"_s) || text.contains(u"unknown"_s)
            || text.contains(u"not supported"_s));
}

Answer readAnswer(const QByteArray &body)
{
    Answer answer;
    QXmlStreamReader xml(body);
    // An undeclared namespace prefix in the answer is then no parse error.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd() && !xml.isStartElement()) {
        xml.readNext();
        if (xml.isDTD())
            return answer;
    }
    // An empty body or an HTML error page ends here as NotXmlRpc.
    if (xml.hasError() || xml.name() != u"methodResponse"_s)
        return answer;

    QVariant value;
    bool fault = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"fault"_s) {
            fault = true;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"value"_s)
                    value = readValue(xml);
                else
                    xml.skipCurrentElement();
            }
        } else if (xml.name() == u"params"_s) {
            // The outer loop goes over the params and the inner one over their children; only the
            // first value is kept and later ones are skipped.
            while (xml.readNextStartElement()) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"value"_s && !value.isValid())
                        value = readValue(xml);
                    else
                        xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The rest must be well-formed too: an answer cut short is no answer.
    while (!xml.atEnd())
        xml.readNext();
    // A methodResponse without a value, such as one with empty params, is no answer either.
    if (xml.hasError() || !value.isValid())
        return answer;

    // A value that is not a struct gives an empty map, so a response holding just a string counts
    // as no error with an empty message.
    const QVariantMap members = value.toMap();
    if (fault) {
        answer.kind = Answer::Kind::Fault;
        answer.faultCode = members.value(u"faultCode"_s).toString().trimmed();
        answer.faultString = members.value(u"faultString"_s).toString();
    } else {
        answer.kind = Answer::Kind::Response;
        answer.flerror = isTrue(members.value(u"flerror"_s));
        answer.message = members.value(u"message"_s).toString();
    }
    return answer;
}

} // namespace XmlRpc
