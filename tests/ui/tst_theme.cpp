// SPDX-FileCopyrightText: 2026 The quellbrett authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text colour of the theme against every surface it is drawn on, in
// the dark and the light theme: at least 4.5:1 (WCAG AA for body text).
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// Converts one sRGB channel in 0..1 to linear light: values up to 0.03928 are divided by 12.92,
// and brighter ones are raised to the power 2.4, so 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 ≈
// 0.214.
double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Relative luminance with green weighted heaviest; white gives 1.0 and black 0.0.
double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Dividing the lighter value by the darker makes the argument order irrelevant, and the added
    // 0.05 keeps pure black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestTheme : public QObject {
    Q_OBJECT

private slots:
    // Builds 2 themes × 8 texts × 3 surfaces = 48 rows, then 6 more per theme, for 60 rows in all.
    void textContrast_data()
    {
        QTest::addColumn<bool>("light");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("surface");
        const QStringList texts{"text", "dim", "faint", "accent", "orange", "good", "bad", "violet"};
        const QStringList surfaces{"background", "surface", "raised"};
        for (bool light : {false, true})
            for (const QString& t : texts)
                for (const QString& s : surfaces)
                    QTest::addRow("%s %s on %s", light ? "light" : "dark", qPrintable(t), qPrintable(s))
                        << light << t << s;
        // Code keeps its own dark colours in both themes; filled buttons
        // write in the background colour on their tint.
        for (bool light : {false, true}) {
            // Button rows below put the theme's background colour in the text column and the tint
            // in the surface column.
            QTest::addRow("%s code text", light ? "light" : "dark") << light << "codeText" << "codeBackground";
            QTest::addRow("%s code numbers", light ? "light" : "dark") << light << "codeFaint" << "codeBackground";
            for (const QString& tint : {"accent", "orange", "good", "violet"})
                QTest::addRow("%s button on %s", light ? "light" : "dark", qPrintable(tint))
                    << light << "background" << tint;
        }
    }

    void textContrast()
    {
        QFETCH(bool, light);
        QFETCH(QString, text);
        QFETCH(QString, surface);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        const QString dir = qEnvironmentVariable("QB_STAGE") + QStringLiteral("/qml");
        // Importing the staged qml directory by file URL lets the inline component name Theme; the
        // base URL places the probe in that same directory.
        component.setData(QStringLiteral("import QtQuick\nimport \"file://%1\"\nQtObject { property var theme: Theme }")
                              .arg(dir).toUtf8(),
                          QUrl::fromLocalFile(dir + QStringLiteral("/probe.qml")));
        // Declared after the engine, so the probe is destroyed before the engine that created it.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QObject* theme = probe->property("theme").value<QObject*>();
        QVERIFY(theme);
        // Switched before either colour is read, so both come from the chosen theme.
        theme->setProperty("light", light);
        const QColor fg = theme->property(qPrintable(text)).value<QColor>();
        const QColor bg = theme->property(qPrintable(surface)).value<QColor>();
        QVERIFY(fg.isValid() && bg.isValid());
        const double ratio = contrast(fg, bg);
        // On failure the message reads like "#777777 on #ffffff: 4.48:1".
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
