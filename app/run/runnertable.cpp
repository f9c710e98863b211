#include "run/runnertable.h"

#include <QFileInfo>

QStringList pythonCandidates() {
    return {QStringLiteral("/opt/talvorn/bin/python3.11"), QStringLiteral("/opt/talvorn/bin/python3"),
            QStringLiteral("/usr/local/bin/python3"), QStringLiteral("/usr/bin/python3")};
}

RunnerTable runnerTable(const QString& appDir, const QStringList& pythons) {
    RunnerTable table;
    table.insert(QStringLiteral("c"), {appDir + QStringLiteral("/tarn"), QStringLiteral(".c"), true});

    const QString tarnxx = appDir + QStringLiteral("/tarnxx");
    if (QFileInfo::exists(tarnxx) &&
        QFileInfo::exists(appDir + QStringLiteral("/../toolchain/usr/bin/g++-4.4")))
        table.insert(QStringLiteral("cpp"), {tarnxx, QStringLiteral(".cpp"), true});

    const QString oxlet = appDir + QStringLiteral("/oxlet");
    if (QFileInfo::exists(oxlet)) table.insert(QStringLiteral("rust"), {oxlet, QStringLiteral(".rs")});

    for (const QString& python : pythons) {
        if (QFileInfo::exists(python)) {
            table.insert(QStringLiteral("python"), {python, QStringLiteral(".py")});
            break;
        }
    }
    return table;
}
