// Runs one learner program at a time in a child process with a time limit.
#pragma once

#include <QObject>
#include <QString>

class Runner : public QObject {
    Q_OBJECT
public:
    explicit Runner(QObject* parent = nullptr);

    /// Directory for the source file and working directory of the child.
    void setCacheDir(const QString& dir);

signals:
    /// Emitted exactly once per run, after the result is complete.
    void finished();

private:
    QString cacheDir_;
};
