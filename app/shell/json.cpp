#include "shell/json.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "shell/variants.h"

namespace {

QVariant fromJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue& element : array)
            list.append(fromJson(element));
        return list;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return value.toDouble();  // every number is a double, also 3
    case QJsonValue::Bool:
        return value.toBool();
    default:
        return QVariant();  // null
    }
}

// Line and column (1-based) of a UTF-16 offset, for error messages.
QString positionText(const QString& text, int offset)
{
    offset = qBound(0, offset, int(text.size()));
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset; ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("Zeile %1, Spalte %2").arg(line).arg(column);
}

void appendQuoted(QString& out, const QString& text)
{
    out += QLatin1Char('"');
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        switch (u) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20) {
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            } else if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                out += c;
                out += text.at(++i);
            } else if (c.isSurrogate()) {
                // A lone surrogate has no UTF-8 form; keep it as an escape.
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

void appendIndent(QString& out, int level)
{
    out += QLatin1Char('\n');
    out += QString(level, QLatin1Char(' '));
}

void appendValue(QString& out, const QVariant& value, int level);

void appendMap(QString& out, const QVariantMap& map, int level)
{
    if (map.isEmpty()) {
        out += QLatin1String("{}");
        return;
    }
    out += QLatin1Char('{');
    bool first = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        appendIndent(out, level + 1);
        appendQuoted(out, it.key());
        out += QLatin1String(": ");
        appendValue(out, it.value(), level + 1);
    }
    appendIndent(out, level);
    out += QLatin1Char('}');
}

void appendList(QString& out, const QVariantList& list, int level)
{
    if (list.isEmpty()) {
        out += QLatin1String("[]");
        return;
    }
    out += QLatin1Char('[');
    bool first = true;
    for (const QVariant& element : list) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        appendIndent(out, level + 1);
        appendValue(out, element, level + 1);
    }
    appendIndent(out, level);
    out += QLatin1Char(']');
}

void appendValue(QString& out, const QVariant& value, int level)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        appendMap(out, value.toMap(), level);
        return;
    case QMetaType::QVariantHash:
        appendMap(out, value.toMap(), level);
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        appendList(out, value.toList(), level);
        return;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        appendQuoted(out, value.toString());
        return;
    case QMetaType::Bool:
        out += value.toBool() ? QLatin1String("true") : QLatin1String("false");
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        out += std::isfinite(d) ? numberText(d) : QStringLiteral("null");
        return;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        // As a script number: integers beyond 2^53 lose their last digits there too.
        out += numberText(value.toDouble());
        return;
    default:
        if (value.canConvert<QString>() && value.isValid() && !value.isNull()) {
            appendQuoted(out, value.toString());
            return;
        }
        out += QLatin1String("null");  // empty values, nullptr
        return;
    }
}

} // namespace

QVariant parseJson(const QString& text, QString* error)
{
    // Wrapped in an array so that any value, not only an object or array, is
    // accepted at the top level, as JSON.parse does.
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped += '[';
    wrapped += text.toUtf8();
    wrapped += ']';
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error) {
            // The offset is in bytes of the UTF-8 text, after the opening bracket.
            const int byteOffset = qMax(0, parseError.offset - 1);
            const int offset = int(QString::fromUtf8(wrapped.constData() + 1, qMin(byteOffset, int(wrapped.size()) - 1)).size());
            *error = QStringLiteral("Ungültiges JSON (%1): %2").arg(positionText(text, offset), parseError.errorString());
        }
        return QVariant();
    }
    const QJsonArray array = document.array();
    if (array.size() != 1) {
        if (error)
            *error = array.isEmpty() ? QStringLiteral("Ungültiges JSON: kein Wert")
                                     : QStringLiteral("Ungültiges JSON: mehr als ein Wert");
        return QVariant();
    }
    return fromJson(array.first());
}

QString toJsonText(const QVariant& value)
{
    QString out;
    appendValue(out, value, 0);
    return out;
}

QVariant readJsonFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht öffnen").arg(path);
        return QVariant();
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return parseJson(text, error);
}

bool writeJsonFile(const QString& path, const QVariant& value)
{
    // The new document goes to <path>.neu, reaches the disk, and then replaces
    // the old one in one rename: at every moment the file at path is either the
    // old or the new complete document.
    const QString temporary = path + QStringLiteral(".neu");
    const QByteArray bytes = toJsonText(value).toUtf8();
    const QByteArray tmpName = QFile::encodeName(temporary);
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qint64 written = 0;
    bool ok = true;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        written += n;
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (!ok) {
        ::unlink(tmpName.constData());
        return false;
    }
    if (::rename(tmpName.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // Make the rename itself durable.
    const QByteArray dirName = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dirFd = ::open(dirName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
