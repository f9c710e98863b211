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

// A number in the current locale (group separators refused), else with a
// decimal point.
double readNumber(const QString& text, bool* ok) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool localOk = false;
    const double value = locale.toDouble(text, &localOk);
    if (localOk) {
        if (ok) *ok = true;
        return value;
    }
    return text.toDouble(ok);
}

// Adds a "plot " line to the series; false when the line is ordinary output.
bool takePlotLine(const QString& piece, PlotList& plots) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString line = piece.trimmed();
    if (!line.startsWith(QLatin1String("plot "))) return false;
    const QStringList fields = line.mid(5).split(blanks, Qt::SkipEmptyParts);
    if (fields.size() < 2) return false;
    const bool named = fields.size() >= 3;
    const QString name = named ? fields.at(0) : QString();
    bool okX = false;
    bool okY = false;
    const double x = readNumber(fields.at(named ? 1 : 0), &okX);
    const double y = readNumber(fields.at(named ? 2 : 1), &okY);
    if (!okX || !okY) return false;

    for (PlotSeries& series : plots) {
        if (series.name == name) {
            series.points.append({x, y});
            return true;
        }
    }
    plots.append({name, {{x, y}}});
    return true;
}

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

    QStringList lines;
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (const QString& piece : pieces) {
        if (!takePlotLine(piece, result.plots)) lines.append(piece);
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
