// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A learner who worked through the first edition of the course keeps every
// finished lesson, card schedule, term and saved program: the records are
// keyed by lesson id and exercise index, so each must still name the same
// exercise. The fixture was written from the first edition: the progress file
// and, per "lessonId#index", the exercise's kind and question at the time.
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "../course/fixture.h"
#include "course/cardreview.h"
#include "course/coursedocument.h"
#include "courseprograms.h"
#include "shell/json.h"
#include "shell/variants.h"

namespace {

const QString kFixtures = QStringLiteral(QB_ERSTE_AUSGABE);

QSet<QString> wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}_]{4,}"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words.insert(it.next().captured());
    return words;
}

// A reworded question keeps most of its words; another question does not.
bool sameQuestion(const QString& before, const QString& now)
{
    const QSet<QString> old = wordsOf(before);
    if (old.isEmpty())
        return before.trimmed() == now.trimmed();
    return double((old & wordsOf(now)).size()) >= 0.5 * double(old.size());
}

}  // namespace

class KursFortschritt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exercisesKeepTheirPlace_data();
    void exercisesKeepTheirPlace();
    void lessonsAndTermsSurvive();
    void progressLoadsIntoTheApp();

private:
    CourseDocument course_;
    QVariantMap progress_;
    QVariantMap exercises_;
};

void KursFortschritt::initTestCase()
{
    QString error;
    QVERIFY2(course_.load(courseFile(), &error), qPrintable(error));
    progress_ = readJsonFile(kFixtures + QStringLiteral("/fortschritt.json"), &error).toMap();
    QVERIFY2(!progress_.isEmpty(), qPrintable(error));
    exercises_ = readJsonFile(kFixtures + QStringLiteral("/aufgaben.json"), &error).toMap();
    QVERIFY2(!exercises_.isEmpty(), qPrintable(error));
}

void KursFortschritt::exercisesKeepTheirPlace_data()
{
    QTest::addColumn<QString>("id");
    for (auto it = exercises_.constBegin(); it != exercises_.constEnd(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void KursFortschritt::exercisesKeepTheirPlace()
{
    QFETCH(QString, id);
    const QVariantMap before = asMap(exercises_.value(id));
    const QVariantMap now = cardExercise(course_, id).exercise;
    QVERIFY2(!now.isEmpty(), "the exercise is gone");
    QCOMPARE(asString(now.value(QStringLiteral("kind"))), asString(before.value(QStringLiteral("kind"))));
    const QString question = course_.localizedText(now.value(QStringLiteral("q")));
    QVERIFY2(sameQuestion(asString(before.value(QStringLiteral("q"))), question),
             qPrintable(QStringLiteral("\nfirst edition: %1\nnow: %2").arg(asString(before.value(QStringLiteral("q"))), question)));
}

void KursFortschritt::lessonsAndTermsSurvive()
{
    QSet<QString> terms;
    for (const QVariant& entry : course_.allLessons()) {
        for (const QVariant& term : asList(asMap(asMap(entry).value(QStringLiteral("lektion"))).value(QStringLiteral("begriffe"))))
            terms.insert(course_.localizedText(term));
    }
    for (const QString& id : asMap(progress_.value(QStringLiteral("lektionen"))).keys())
        QVERIFY2(!course_.lessonById(id).isEmpty(), qPrintable(QStringLiteral("lesson %1 is gone").arg(id)));
    // A renamed term keeps its schedule under its new name.
    for (const QString& term : asMap(progress_.value(QStringLiteral("begriffe"))).keys()) {
        const QString now = asString(course_.renamedTerms().value(term, term));
        QVERIFY2(terms.contains(now), qPrintable(QStringLiteral("term \"%1\" is gone").arg(term)));
    }
    for (const QString& key : asMap(progress_.value(QStringLiteral("karten"))).keys())
        QVERIFY2(course_.cardIds().contains(key), qPrintable(QStringLiteral("card %1 is gone").arg(key)));
}

void KursFortschritt::progressLoadsIntoTheApp()
{
    QFile courseFileText(courseFile());
    QVERIFY(courseFileText.open(QIODevice::ReadOnly));
    QFile progressText(kFixtures + QStringLiteral("/fortschritt.json"));
    QVERIFY(progressText.open(QIODevice::ReadOnly));
    CourseFixture f(courseFileText.readAll(), progressText.readAll());
    QVERIFY2(f.loaded, qPrintable(f.loadError));
    Course& course = f.start();

    const int lessons = asMap(progress_.value(QStringLiteral("lektionen"))).size();
    QCOMPARE(course.stats().value(QStringLiteral("fertig")).toInt(), lessons);
    QCOMPARE(course.cardStats().value(QStringLiteral("gesehen")).toInt(),
             asMap(progress_.value(QStringLiteral("karten"))).size());

    // Every saved program opens in the code exercise it was written for.
    const QVariantMap saved = asMap(progress_.value(QStringLiteral("loesungen")));
    QVERIFY(!saved.isEmpty());
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        const QString lessonId = it.key().section(QLatin1Char('/'), 0, -2);
        const int index = it.key().section(QLatin1Char('/'), -1).toInt();
        course.startLesson(lessonId);
        course.toExercises();
        for (int i = 0; i < index; ++i)
            course.nextExercise();
        const QVariantMap e = course.exercise();
        QVERIFY2(e.value(QStringLiteral("art")) == QLatin1String("code"), qPrintable(it.key()));
        QCOMPARE(e.value(QStringLiteral("vorlage")).toString(), asString(it.value()));
    }
}

QTEST_GUILESS_MAIN(KursFortschritt)
#include "kursfortschritt.moc"
