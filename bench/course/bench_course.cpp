// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How long each Course property read and invokable takes on a generated
// course of 2000 lessons and 10000 exercises with a progress document to
// match. Property values are rebuilt on every read, so this is what QML pays
// on every binding update.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "course/course.h"
#include "course/coursedocument.h"
#include "run/runner.h"
#include "shell/json.h"

namespace {

constexpr int kChapters = 20;
constexpr int kLessonsPerChapter = 100;
// Any operation whose mean CPU time is above this is marked OVER in the report.
constexpr double kLimitMs = 5.0;

// e.g. lessonId(19, 99) gives k19-l99; the progress keys use the same form, so both files name the
// same lessons.
QString lessonId(int chapter, int lesson) { return QStringLiteral("k%1-l%2").arg(chapter).arg(lesson); }

// The five exercises are reached later by index 0 to 4; the fifth is zahl on odd and code on even
// lessons, which is why the last lesson, 99, has zahl and lesson 98 is used for code.
QVariantList exercises(int chapter, int lesson)
{
    const QString topic = QStringLiteral("Kapitel %1, Lektion %2").arg(chapter).arg(lesson);
    return {
        QVariantMap{{"kind", "mc"}, {"q", QVariantMap{{"de", "Welche Ausgabe? " + topic}, {"en", "Which output?"}}},
                    {"options", QVariantList{"1", "2", "3", "4"}}, {"answer", 2}, {"code", "printf(\"%d\", 3);"},
                    {"warum", "Weil " + topic}},
        QVariantMap{{"kind", "predict"}, {"q", "Was gibt das Programm aus?"}, {"code", "int main() { return 0; }"},
                    {"answer", "Ergebnis: 42"}},
        QVariantMap{{"kind", "blank"}, {"q", "Fuelle die Luecken"}, {"code", "__ x = __;"},
                    {"answers", QVariantList{"int", "3"}}, {"alts", QVariantList{QVariantList{"long"}}}},
        QVariantMap{{"kind", "parsons"}, {"q", "Ordne"}, {"lines", QVariantList{"a", "b", "c", "d", "e", "f"}},
                    {"distractors", QVariantList{"x", "y"}}},
        QVariantMap{{"kind", lesson % 2 ? "zahl" : "code"}, {"q", "Wie viel?"}, {"antwort", 9.81}, {"einheit", "m/s^2"},
                    {"starter", "int main() {\n}\n"}, {"expect", "42"}},
    };
}

QVariantMap generatedCourse()
{
    QVariantList chapters;
    for (int c = 0; c < kChapters; ++c) {
        QVariantList lessons;
        for (int l = 0; l < kLessonsPerChapter; ++l) {
            lessons.append(QVariantMap{
                {"id", lessonId(c, l)},
                {"titel", QVariantMap{{"de", QStringLiteral("Lektion %1").arg(l)}, {"en", QStringLiteral("Lesson %1").arg(l)}}},
                {"text", QString(1500, QLatin1Char('t'))},
                {"beispiel", "int main() {\n    return 0;\n}\n"},
                {"formeln", QVariantList{QVariantMap{{"zeichen", "E = mc^2"}, {"untertitel", "Energie"}}}},
                {"begriffe", QVariantList{QStringLiteral("begriff-%1-%2-a").arg(c).arg(l), QStringLiteral("begriff-%1-%2-b").arg(c).arg(l)}},
                {"aufgaben", exercises(c, l)},
            });
        }
        // stufe rises every second chapter: chapters 0 and 1 get 1, 18 and 19 get 10.
        chapters.append(QVariantMap{{"titel", QStringLiteral("Kapitel %1").arg(c)}, {"stufe", 1 + c / 2},
                                    {"sprache", "c"}, {"lektionen", lessons}});
    }
    QVariantList questions;
    const QStringList topics{"grundlagen", "fluss", "funktionen", "zeiger", "speicher", "numerik", "cpp", "stroemung"};
    // Question i takes topic i mod 8, level 1 + i mod 11 and answer i mod 3, e.g. f10 gets
    // funktionen, level 11, answer 1.
    for (int i = 0; i < 200; ++i)
        questions.append(QVariantMap{{"id", QStringLiteral("f%1").arg(i)}, {"thema", topics.at(i % topics.size())},
                                     {"stufe", 1 + i % 11}, {"frage", "Frage"}, {"optionen", QVariantList{"a", "b", "c"}},
                                     {"antwort", i % 3}});
    QVariantMap names;
    for (const QString& t : topics)
        names.insert(t, QVariantMap{{"de", "Thema " + t}});
    QVariantList plan;
    for (int i = 0; i < 12; ++i)
        plan.append(QVariantMap{{"titel", QStringLiteral("Woche %1").arg(i)}, {"stufe", i}});
    return {{"titel", "Grosser Kurs"}, {"untertitel", "Benchmark"}, {"sprachen", QVariantList{"de", "en"}},
            {"ausfuehrbar", true}, {"plan", plan}, {"kapitel", chapters},
            {"einstufung", QVariantMap{{"fragen", questions}, {"themen", names}}}};
}

// The first 1200 lessons finished, their terms and the first 3000 cards scheduled.
QVariantMap generatedProgress(qint64 now)
{
    QVariantMap lessons, terms, cards, codes, profile;
    // Lesson i lies in chapter i / 100, so i = 1150 gives k11-l50; terms of even lessons fall due
    // an hour after now, those of odd lessons 23 hours before it.
    for (int i = 0; i < 1200; ++i) {
        const int c = i / kLessonsPerChapter, l = i % kLessonsPerChapter;
        lessons.insert(lessonId(c, l), QVariantMap{{"stand", "fertig"}, {"richtig", 4}, {"gesamt", 5}, {"zeit", double(now)}});
        for (const char* suffix : {"a", "b"})
            terms.insert(QStringLiteral("begriff-%1-%2-%3").arg(c).arg(l).arg(QLatin1String(suffix)),
                         QVariantMap{{"ease", 2.5}, {"tage", 3}, {"wdh", 2}, {"faellig", double(now - (i % 2) * 86400 + 3600)}});
        // Only lessons 0 to 599 get a card under "#0", due ten seconds ago, and stored code under
        // "/4".
        if (i < 600) {
            cards.insert(lessonId(c, l) + "#0", QVariantMap{{"ease", 2.3}, {"tage", 1}, {"wdh", 1}, {"faellig", double(now - 10)}, {"gesehen", 1}});
            codes.insert(lessonId(c, l) + "/4", "int main() {\n    return 1;\n}\n");
        }
    }
    profile.insert("zeiger", 0.4);
    profile.insert("fluss", 0.9);
    // letzte is k11-l99, the last of the 1200 finished lessons.
    return {{"level", 5}, {"sprache", "de"}, {"lektionen", lessons}, {"begriffe", terms}, {"karten", cards},
            {"loesungen", codes}, {"profil", profile}, {"letzte", lessonId(11, 99)}};
}

struct Measurement {
    QString name;
    double cpuMs;   // mean thread CPU time: meaningful on a busy machine
    double wallMs;  // mean wall-clock time, including waits for the disk
    // The slowest single run's wall time.
    double maxWallMs;
    int runs;
};

// Thread CPU time in milliseconds, so time the thread spends waiting or descheduled is not
// counted.
double cpuNow()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Runs op repeatedly (setup untimed before each run) for about 300 ms, at most 200 times.
Measurement measure(const QString& name, const std::function<void()>& op, const std::function<void()>& setup = {})
{
    QElapsedTimer total;
    total.start();
    std::vector<double> wall;
    double cpu = 0;
    // Stops after 200 runs, or once 300 ms have passed and at least five runs are done; the total
    // clock also counts setup time, so a slow setup shortens the series.
    while (wall.size() < 200 && (total.elapsed() < 300 || wall.size() < 5)) {
        if (setup)
            setup();
        QElapsedTimer t;
        const double c0 = cpuNow();
        t.start();
        op();
        wall.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu += cpuNow() - c0;
    }
    double sum = 0;
    for (double x : wall)
        sum += x;
    const double n = double(wall.size());
    // The loop runs at least five times, so n is never zero and max_element always has an element.
    return {name, cpu / n, sum / n, *std::max_element(wall.begin(), wall.end()), int(wall.size())};
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    // One fixed time for both the generated due dates and the course clock, so what is due does
    // not drift while the measurements run.
    const qint64 now = 1800000000;

    const QString coursePath = home.filePath("kurs.json");
    writeJsonFile(coursePath, generatedCourse());
    const QString progressPath = home.filePath("fortschritt.json");
    writeJsonFile(progressPath, generatedProgress(now));

    std::vector<Measurement> results;
    CourseDocument document;
    QElapsedTimer loadTimer;
    loadTimer.start();
    // A course that fails to load ends the run with exit code 1 before anything is measured.
    if (!document.load(coursePath)) {
        out << "generated course did not load\n";
        return 1;
    }
    const double loadMs = double(loadTimer.nsecsElapsed()) / 1e6;
    loadTimer.restart();
    Runner runner(home.filePath("cache"));
    Course course(&document, &runner, nullptr, progressPath);
    const double constructMs = double(loadTimer.nsecsElapsed()) / 1e6;
    course.setClock([&] { return now; });
    const int lessons = course.stats().value("gesamt").toInt();
    int exerciseTotal = 0;
    // Counted from the loaded document rather than from the generator, so the header reports what
    // was actually parsed.
    for (const QVariant& l : document.allLessons())
        exerciseTotal += l.toMap().value("lektion").toMap().value("aufgaben").toList().size();
    out << "== course: Course on a generated course (" << lessons << " lessons, " << exerciseTotal
        << " exercises, " << QFileInfo(coursePath).size() / 1024 << " KiB; progress "
        << QFileInfo(progressPath).size() / 1024
        << " KiB) ==\n";
    out << QStringLiteral("load kurs.json %1 ms, Course constructor (progress load) %2 ms\n")
               .arg(loadMs, 0, 'f', 1).arg(constructMs, 0, 'f', 1);

    // The worst case for lookups: the last lesson of the last chapter, on its last exercise.
    const QString last = lessonId(kChapters - 1, kLessonsPerChapter - 1);
    const QString lastCode = lessonId(kChapters - 1, kLessonsPerChapter - 2);
    // Steps forward index times after switching to the exercises, so index 4 lands on the fifth
    // exercise.
    const auto openExercise = [&](const QString& id, int index) {
        course.startLesson(id);
        course.toExercises();
        for (int i = 0; i < index; ++i)
            course.nextExercise();
    };

    const QMetaObject& meta = Course::staticMetaObject;
    // Starts at propertyOffset so only properties Course declares itself are read; lesson and
    // exercise depend on the open exercise and are measured below once per kind.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const char* name = meta.property(i).name();
        if (QByteArray(name) == "exercise" || QByteArray(name) == "lesson")
            continue;
        results.push_back(measure(QStringLiteral("read %1").arg(QLatin1String(name)), [&] { course.property(name); }));
    }
    for (int index = 0; index < 5; ++index) {
        // Index 4 uses lesson 98, where the fifth exercise is code rather than zahl.
        const QString id = index == 4 ? lastCode : last;
        openExercise(id, index);
        const QString kind = course.exercise().value("art").toString();
        results.push_back(measure("read lesson (" + kind + ")", [&] { course.property("lesson"); }));
        results.push_back(measure("read exercise (" + kind + ")", [&] { course.property("exercise"); }));
    }

    results.push_back(measure("chapters()", [&] { course.chapters(); }));
    results.push_back(measure("plan()", [&] { course.plan(); }));
    results.push_back(measure("nextLesson()", [&] { course.nextLesson(); }));
    results.push_back(measure("startLesson()", [&] { course.startLesson(last); }));
    results.push_back(measure("toExercises()", [&] { course.toExercises(); }));
    // The setup reopens the lesson before each run, so every timed call starts from the first
    // exercise.
    results.push_back(measure("nextExercise()", [&] { course.nextExercise(); }, [&] { course.startLesson(last); course.toExercises(); }));
    // The setup puts the course on the fifth exercise, so each timed call moves past the last one.
    results.push_back(measure("nextExercise() finishing, saves", [&] { course.nextExercise(); },
                              [&] { openExercise(last, 4); }));
    // answerChoice(2) gives the answer stored in the generated course.
    openExercise(last, 0);
    results.push_back(measure("answerChoice()", [&] { course.answerChoice(2); }));
    results.push_back(measure("showSolution()", [&] { course.showSolution(); }));
    results.push_back(measure("retryExercise()", [&] { course.retryExercise(); }));
    openExercise(last, 1);
    // The text has two spaces where the stored answer has one.
    results.push_back(measure("answerText()", [&] { course.answerText("Ergebnis:  42\n"); }));
    openExercise(last, 2);
    // "Long" differs from the alternative "long" only in case.
    results.push_back(measure("answerBlanks()", [&] { course.answerBlanks({"Long", "3"}); }));
    openExercise(last, 3);
    // The lines in the order the course stores them.
    results.push_back(measure("answerParsons()", [&] { course.answerParsons({"a", "b", "c", "d", "e", "f"}); }));
    openExercise(last, 4);
    // 9.8 against the stored 9.81.
    results.push_back(measure("answerNumber()", [&] { course.answerNumber(9.8); }));
    openExercise(lastCode, 4);
    // Lesson 98's fifth exercise is the code kind, the one that has starter code and an expected
    // output.
    results.push_back(measure("checkRun()", [&] { course.checkRun(); }));
    results.push_back(measure("keepCode(), saves", [&] { course.keepCode("int main() {\n    return 2;\n}\n"); }));
    results.push_back(measure("canRunLanguage()", [&] { course.canRunLanguage("c"); }));
    results.push_back(measure("stopRun()", [&] { course.stopRun(); }));
    results.push_back(measure("startPlacement()", [&] { course.startPlacement(); }));
    results.push_back(measure("answerPlacement()", [&] { course.answerPlacement(0); }, [&] { course.startPlacement(); }));
    results.push_back(measure("placementReview()", [&] { course.placementReview(); }));
    results.push_back(measure("startCards()", [&] { course.startCards(); }));
    results.push_back(measure("answerCard(), saves", [&] { course.answerCard(0); }, [&] { course.startCards(); }));
    results.push_back(measure("answerCardNumber(), saves", [&] { course.answerCardNumber(1.0); }, [&] { course.startCards(); }));
    results.push_back(measure("nextCard()", [&] { course.nextCard(); }, [&] { course.startCards(); }));
    // Reads the progress JSON from .config/<application name>/ under the temporary directory, so
    // that its two save steps can be timed apart.
    const QVariant progressRoot = readJsonFile(home.path() + "/.config/" + QCoreApplication::applicationName() + "/fortschritt.json");
    results.push_back(measure("  save part: JSON text of progress", [&] { toJsonUtf8(progressRoot); }));
    // Writes to probe.json, leaving the progress file itself untouched.
    results.push_back(measure("  save part: write, fsync, rename", [&] { writeJsonFile(home.filePath("probe.json"), progressRoot); }));
    // Switches between de and en on every run, so each call really changes the language.
    results.push_back(measure("setLanguage(), saves", [&] { course.setLanguage(course.language() == "de" ? "en" : "de"); }));

    int over = 0;
    // The negative width left-aligns the names in a 34-character column; the numbers are
    // right-aligned.
    out << QStringLiteral("%1 %2 %3 %4 %5\n").arg("operation", -34).arg("cpu ms", 8).arg("wall ms", 8).arg("max wall", 9).arg("runs", 5);
    for (const Measurement& m : results) {
        // Only the mean CPU time decides OVER; wall times are printed but not judged.
        const bool slow = m.cpuMs > kLimitMs;
        over += slow ? 1 : 0;
        out << QStringLiteral("%1 %2 %3 %4 %5%6\n")
                   .arg(m.name, -34)
                   .arg(m.cpuMs, 8, 'f', 3)
                   .arg(m.wallMs, 8, 'f', 3)
                   .arg(m.maxWallMs, 9, 'f', 3)
                   .arg(m.runs, 5)
                   .arg(slow ? QStringLiteral("  OVER 5 ms") : QString());
    }
    out << (over ? QStringLiteral("%1 operations over 5 ms CPU (mean)\n").arg(over)
                 : QStringLiteral("every operation under 5 ms CPU (mean)\n"));
    // Returns 0 even when operations are over the limit, so the run reports and does not fail.
    return 0;
}
