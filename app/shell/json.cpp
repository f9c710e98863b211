// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "shell/atomicfile.h"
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

// Texts of large maps from earlier saves. Shared data cannot change while the
// cache holds a copy of the map (any change detaches first), so a map that
// shares its data with a cached one has exactly the cached text. A save
// usually changes a few entries of one part of the document: the other parts
// are still the very same data, and the changed part, a copy of its earlier
// version, still shares most of its values with that version, whose member
// texts are reused one by one.
class JsonTextCache {
public:
    static constexpr qsizetype kMinEntries = 64;  // smaller maps are cheaper to write again

    struct Entry {
        QVariantMap map;  // keeps the shared data alive and unchanged
        int level;
        QByteArray text;
        std::vector<qsizetype> ends;  // where the text of each member ends
    };

    const Entry* find(const QVariantMap& map, int level) const
    {
        for (const auto& entry : entries_)
            if (entry->level == level && entry->map.isSharedWith(map))
                return entry.get();
        return nullptr;
    }

    // A cached map at the same level with the same first key: most likely the
    // earlier version of map. Shared, as the writer stores nested maps (and
    // may evict entries) while it reads this one.
    std::shared_ptr<const Entry> earlierVersion(const QVariantMap& map, int level) const
    {
        const QString& first = map.firstKey();
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->level == level && (*it)->map.firstKey() == first)
                return *it;
        return nullptr;
    }

    void store(Entry entry)
    {
        if (entries_.size() >= kMaxEntries)
            entries_.erase(entries_.begin());
        entries_.push_back(std::make_shared<const Entry>(std::move(entry)));
    }

    // Forgets maps nobody else holds any more: they were replaced.
    void dropUnused()
    {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const auto& entry) { return entry->map.isDetached(); }),
                       entries_.end());
    }

private:
    static constexpr std::size_t kMaxEntries = 32;
    std::vector<std::shared_ptr<const Entry>> entries_;
};

// True when both variants are sure to give the same text: the same shared
// data or the same plain value.
bool sameText(const QVariant& a, const QVariant& b)
{
    const int type = a.typeId();
    if (type != b.typeId())
        return false;
    switch (type) {
    case QMetaType::QVariantMap:
        return static_cast<const QVariantMap*>(a.constData())->isSharedWith(*static_cast<const QVariantMap*>(b.constData()));
    case QMetaType::QVariantList:
        return static_cast<const QVariantList*>(a.constData())->isSharedWith(*static_cast<const QVariantList*>(b.constData()));
    case QMetaType::QString: {
        const QString& x = *static_cast<const QString*>(a.constData());
        const QString& y = *static_cast<const QString*>(b.constData());
        return x.size() == y.size() && x.constData() == y.constData();
    }
    case QMetaType::Double:
        return std::memcmp(a.constData(), b.constData(), sizeof(double)) == 0;
    case QMetaType::Int:
        return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::Bool:
        return *static_cast<const bool*>(a.constData()) == *static_cast<const bool*>(b.constData());
    default:
        return false;
    }
}

bool sameKey(const QString& a, const QString& b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

// The writer produces UTF-8 bytes directly into one growing buffer: the
// progress document is written whole after every change, so this runs often.
class JsonWriter {
public:
    explicit JsonWriter(JsonTextCache* cache = nullptr)
        : cache_(cache)
    {
    }

    QByteArray finish()
    {
        buffer_.truncate(used());
        return std::move(buffer_);
    }

    void value(const QVariant& value, int level);

private:
    // Room for n more bytes at p_.
    void reserve(qsizetype n)
    {
        if (end_ - p_ < n)
            grow(n);
    }

    qsizetype used() const { return p_ ? p_ - buffer_.constData() : 0; }

    void grow(qsizetype n)
    {
        const qsizetype size = used();
        buffer_.resize(qMax(2 * buffer_.size(), size + n + 4096));
        p_ = buffer_.data() + size;
        end_ = buffer_.data() + buffer_.size();
    }

    void put(char c)
    {
        reserve(1);
        *p_++ = c;
    }

    void put(const char* text, qsizetype n)
    {
        reserve(n);
        std::memcpy(p_, text, size_t(n));
        p_ += n;
    }

    void indent(int level)
    {
        reserve(level + 1);
        *p_++ = '\n';
        std::memset(p_, ' ', size_t(level));
        p_ += level;
    }

    void number(double d)
    {
        if (!std::isfinite(d)) {
            put("null", 4);
            return;
        }
        reserve(40);
        p_ += formatNumber(d, p_);
    }

    void string(const QString& text);
    void map(const QVariantMap& map, int level, bool cacheable = true);
    void members(const QVariantMap& map, int level, const JsonTextCache::Entry* earlier = nullptr,
                 std::vector<qsizetype>* ends = nullptr);
    void list(const QVariantList& list, int level);

    JsonTextCache* cache_;
    QByteArray buffer_;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

char* putUtf8(char* q, char32_t c)
{
    if (c < 0x800) {
        *q++ = char(0xC0 | (c >> 6));
        *q++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *q++ = char(0xE0 | (c >> 12));
        *q++ = char(0x80 | ((c >> 6) & 0x3F));
        *q++ = char(0x80 | (c & 0x3F));
    } else {
        *q++ = char(0xF0 | (c >> 18));
        *q++ = char(0x80 | ((c >> 12) & 0x3F));
        *q++ = char(0x80 | ((c >> 6) & 0x3F));
        *q++ = char(0x80 | (c & 0x3F));
    }
    return q;
}

char* putEscape(char* q, char16_t u)
{
    static const char hex[] = "0123456789abcdef";
    *q++ = '\\';
    *q++ = 'u';
    *q++ = hex[(u >> 12) & 0xF];
    *q++ = hex[(u >> 8) & 0xF];
    *q++ = hex[(u >> 4) & 0xF];
    *q++ = hex[u & 0xF];
    return q;
}

void JsonWriter::string(const QString& text)
{
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    reserve(6 * n + 2);  // the longest form of every code unit
    char* q = p_;
    *q++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
            *q++ = char(u);
            continue;
        }
        switch (u) {
        case '"': *q++ = '\\'; *q++ = '"'; break;
        case '\\': *q++ = '\\'; *q++ = '\\'; break;
        case '\b': *q++ = '\\'; *q++ = 'b'; break;
        case '\f': *q++ = '\\'; *q++ = 'f'; break;
        case '\n': *q++ = '\\'; *q++ = 'n'; break;
        case '\r': *q++ = '\\'; *q++ = 'r'; break;
        case '\t': *q++ = '\\'; *q++ = 't'; break;
        default:
            if (u < 0x20) {
                q = putEscape(q, u);
            } else if (u < 0x80) {
                *q++ = char(u);  // DEL
            } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                q = putUtf8(q, QChar::surrogateToUcs4(u, s[i + 1]));
                ++i;
            } else if (QChar::isSurrogate(u)) {
                // A lone surrogate has no UTF-8 form; keep it as an escape.
                q = putEscape(q, u);
            } else {
                q = putUtf8(q, u);
            }
        }
    }
    *q++ = '"';
    p_ = q;
}

void JsonWriter::map(const QVariantMap& map, int level, bool cacheable)
{
    if (!cache_ || !cacheable || map.size() < JsonTextCache::kMinEntries) {
        members(map, level);
        return;
    }
    if (const JsonTextCache::Entry* cached = cache_->find(map, level)) {
        put(cached->text.constData(), cached->text.size());
        return;
    }
    const qsizetype start = used();
    JsonTextCache::Entry entry{map, level, {}, {}};
    entry.ends.reserve(size_t(map.size()));
    members(map, level, cache_->earlierVersion(map, level).get(), &entry.ends);
    entry.text = QByteArray(buffer_.constData() + start, used() - start);
    cache_->store(std::move(entry));
}

void JsonWriter::members(const QVariantMap& map, int level, const JsonTextCache::Entry* earlier,
                         std::vector<qsizetype>* ends)
{
    if (map.isEmpty()) {
        put("{}", 2);
        return;
    }
    const qsizetype start = used();
    put('{');
    // Both maps are in key order: walk the earlier one alongside.
    auto old = earlier ? earlier->map.constBegin() : QVariantMap::const_iterator();
    const auto oldEnd = earlier ? earlier->map.constEnd() : QVariantMap::const_iterator();
    std::size_t oldIndex = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it != map.constBegin())
            put(',');
        bool reused = false;
        if (earlier) {
            while (old != oldEnd && !sameKey(old.key(), it.key()) && old.key() < it.key()) {
                ++old;
                ++oldIndex;
            }
            if (old != oldEnd && sameKey(old.key(), it.key()) && sameText(old.value(), it.value())) {
                // The member's text: after the '{' or ',' before it, up to its end.
                const qsizetype from = oldIndex == 0 ? 1 : earlier->ends[oldIndex - 1] + 1;
                put(earlier->text.constData() + from, earlier->ends[oldIndex] - from);
                reused = true;
            }
        }
        if (!reused) {
            indent(level + 1);
            string(it.key());
            put(": ", 2);
            value(it.value(), level + 1);
        }
        if (ends)
            ends->push_back(used() - start);
    }
    indent(level);
    put('}');
}

void JsonWriter::list(const QVariantList& list, int level)
{
    if (list.isEmpty()) {
        put("[]", 2);
        return;
    }
    put('[');
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            put(',');
        indent(level + 1);
        value(list.at(i), level + 1);
    }
    indent(level);
    put(']');
}

void JsonWriter::value(const QVariant& value, int level)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        map(*static_cast<const QVariantMap*>(value.constData()), level);
        return;
    case QMetaType::QVariantHash:
        map(value.toMap(), level, false);  // a temporary: nothing to share
        return;
    case QMetaType::QVariantList:
        list(*static_cast<const QVariantList*>(value.constData()), level);
        return;
    case QMetaType::QStringList:
        list(value.toList(), level);
        return;
    case QMetaType::QString:
        string(*static_cast<const QString*>(value.constData()));
        return;
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        string(value.toString());
        return;
    case QMetaType::Bool:
        if (*static_cast<const bool*>(value.constData()))
            put("true", 4);
        else
            put("false", 5);
        return;
    case QMetaType::Double:
        number(*static_cast<const double*>(value.constData()));
        return;
    case QMetaType::Int:
        reserve(16);
        p_ = std::to_chars(p_, p_ + 16, *static_cast<const int*>(value.constData())).ptr;
        return;
    case QMetaType::Float:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        // As a script number: integers beyond 2^53 lose their last digits there too.
        number(value.toDouble());
        return;
    default:
        if (value.canConvert<QString>() && value.isValid() && !value.isNull()) {
            string(value.toString());
            return;
        }
        put("null", 4);  // empty values, nullptr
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

QByteArray toJsonUtf8(const QVariant& value)
{
    JsonWriter writer;
    writer.value(value, 0);
    return writer.finish();
}

QString toJsonText(const QVariant& value) { return QString::fromUtf8(toJsonUtf8(value)); }

QVariant parseJsonUtf8(const QByteArray& bytes, QString* error)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return parseJson(text, error);
}

QVariant readJsonFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 lässt sich nicht öffnen").arg(path);
        return QVariant();
    }
    return parseJsonUtf8(file.readAll(), error);
}

bool writeJsonFile(const QString& path, const QVariant& value, QString* error)
{
    // One cache per thread: a background saver keeps its own.
    thread_local JsonTextCache cache;
    JsonWriter writer(&cache);
    writer.value(value, 0);
    const QByteArray bytes = writer.finish();
    // Replaced maps served this save as earlier versions; now they can go.
    cache.dropUnused();
    return replaceFileAtomically(path, bytes, error);
}
