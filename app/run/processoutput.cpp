// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/processoutput.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kCutMarker = QStringLiteral("\n... (Ausgabe abgeschnitten)");

QString decode(const QByteArray& raw) {
    QByteArray bytes = raw.left(kOutputLimit);
    if (raw.size() > kOutputLimit) bytes += kCutMarker.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

// Reads "plot " lines into series.
class PlotReader {
public:
    PlotReader() { locale_.setNumberOptions(locale_.numberOptions() | QLocale::RejectGroupSeparator); }

    // Adds the point of a plot line; false when the piece is ordinary output.
    bool take(const QString& piece, PlotList& plots) const {
        const QStringView line = QStringView(piece).trimmed();
        if (!line.startsWith(QLatin1String("plot "))) return false;
        QStringView fields[3];
        const int count = split(line.mid(5), fields);
        if (count < 2) return false;
        const bool named = count >= 3;
        bool okX = false;
        bool okY = false;
        const double x = number(fields[named ? 1 : 0], &okX);
        const double y = number(fields[named ? 2 : 1], &okY);
        if (!okX || !okY) return false;

        const QStringView name = named ? fields[0] : QStringView();
        for (PlotSeries& series : plots) {
            if (series.name == name) {
                series.points.append({x, y});
                return true;
            }
        }
        plots.append({name.toString(), {{x, y}}});
        return true;
    }

private:
    // The first three fields between runs of white space; returns how many
    // fields there are (3 for three or more).
    static int split(QStringView text, QStringView* fields) {
        int count = 0;
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n && count < 3) {
            while (i < n && text[i].isSpace()) ++i;
            if (i == n) break;
            const qsizetype start = i;
            while (i < n && !text[i].isSpace()) ++i;
            fields[count++] = text.mid(start, i - start);
        }
        return count;
    }

    // A number in the current locale (group separators refused), else with a
    // decimal point.
    double number(QStringView text, bool* ok) const {
        const double value = locale_.toDouble(text, ok);
        return *ok ? value : text.toDouble(ok);
    }

    QLocale locale_;
};

QString lastNonEmpty(const QStringList& pieces) {
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        const QString t = it->trimmed();
        if (!t.isEmpty()) return t;
    }
    return QString();
}

void pythonError(const QStringList& pieces, RunResult& result) {
    static const QRegularExpression traceLine(
        QStringLiteral("^\\s*File \"[^\"]*lauf\\.py\", line (\\d+)"));
    for (const QString& piece : pieces) {
        const auto m = traceLine.match(piece);
        if (m.hasMatch()) result.errorLine = m.captured(1).toInt();
    }
    result.error = lastNonEmpty(pieces);
}

void diagnosticError(const QStringList& pieces, RunResult& result) {
    static const QRegularExpression diagnostic(QStringLiteral("^[^:]*:(\\d+):(\\d+)\\s+(.*)$"));
    const QString last = lastNonEmpty(pieces);
    const auto m = diagnostic.match(last);
    if (m.hasMatch()) {
        result.errorLine = m.captured(1).toInt();
        result.error = m.captured(3);
    } else {
        result.error = last;
    }
}

}  // namespace

RunResult processOutput(const QByteArray& raw, const RunEnd& end) {
    RunResult result;
    result.timedOut = end.timedOut;
    const QString text = decode(raw);

    const PlotReader plotReader;
    QStringList lines;
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (const QString& piece : pieces) {
        if (!plotReader.take(piece, result.plots)) lines.append(piece);
    }
    result.output = lines.join(QLatin1Char('\n')).trimmed();

    if (end.timedOut) {
        result.error = QStringLiteral("Das Programm lief länger als %1 Sekunden und wurde "
                                      "abgebrochen. Meist ist eine Schleife schuld, die nicht endet.")
                           .arg(end.timeoutSeconds);
        return result;
    }
    if (end.stopped || end.exitCode == 0) return result;

    const QStringList all = text.trimmed().split(QLatin1Char('\n'));
    if (end.language == QLatin1String("python")) {
        pythonError(all, result);
    } else {
        diagnosticError(all, result);
    }
    // A failed run always says so, also when it printed nothing.
    if (result.error.isEmpty())
        result.error = QStringLiteral("Das Programm endete mit Fehler %1.").arg(end.exitCode);
    return result;
}
