#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The little of XML-RPC a ping needs: a call with string arguments, and the reading of its answer.
namespace XmlRpc {

QByteArray methodCall(const QString &method, const QStringList &arguments);

struct Answer
{
    enum class Kind {
        Response,
        Fault,
        // Not well-formed, not a methodResponse, or with a DTD.
        NotXmlRpc,
    };

    Kind kind = Kind::NotXmlRpc;
    // For a response: the weblogUpdates struct's members.
    bool flerror = false;
    QString message;
    // For a fault.
    QString faultCode;
    QString faultString;

    // The standard code, or the words servers use instead of it.
    bool isMethodNotFound() const;
};

// No DTD is read: a document that has one is no answer, so no entity it declares is ever expanded.
Answer readAnswer(const QByteArray &body);

} // namespace XmlRpc
