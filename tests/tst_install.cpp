// What cmake --install puts on a desktop: a menu entry that starts the
// installed program under the program's own icon; and how that program
// starts where there is no display.

#include "app/displayguard.h"
#include "app/programinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString desktopId = QStringLiteral("org.example.TamblewickQuiz");

// Runs a command to its end; false, with what it printed, if it failed.
bool run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    *output = QString::fromLocal8Bit(process.readAll());
    if (!finished)
        *output += process.errorString();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The keys of the [Desktop Entry] group.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> keys;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            group = line;
        else if (group == QLatin1String("[Desktop Entry]") && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// The arguments of an Exec value as a desktop starts them: string escapes
// are undone first, then the double quotes around an argument with the
// backslashes inside them, then the doubling of %.
QStringList execArguments(const QString &value)
{
    const QHash<QChar, QChar> stringEscapes = {
        {u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'},
    };
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size() && stringEscapes.contains(value[i + 1]))
            unescaped += stringEscapes.value(value[++i]);
        else
            unescaped += value[i];
    }

    const QString escapedInQuotes = QStringLiteral("\"`$\\");
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < unescaped.size() && escapedInQuotes.contains(unescaped[i + 1]))
                argument += unescaped[++i];
            else
                argument += c;
        } else if (c == u' ') {
            if (inArgument)
                arguments << std::exchange(argument, {});
            inArgument = false;
        } else {
            inArgument = true;
            if (c == u'"')
                quoted = true;
            else
                argument += c;
        }
    }
    if (inArgument)
        arguments << argument;
    for (QString &each : arguments)
        each.replace(QLatin1String("%%"), QLatin1String("%"));
    return arguments;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QHash<QString, QString> m_prefixes;

    // Installs the build once into a prefix named NAME under the test's
    // folder and gives that prefix.
    QString install(const QString &name)
    {
        if (m_prefixes.contains(name))
            return m_prefixes.value(name);
        const QString prefix = m_root.filePath(name);
        QString output;
        if (!run(QStringLiteral(QUIZ_CMAKE_COMMAND),
                 {QStringLiteral("--install"), QStringLiteral(QUIZ_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                 &output)) {
            qWarning().noquote() << output;
            return {};
        }
        m_prefixes.insert(name, prefix);
        return prefix;
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    // The entry validates and names the installed program and its icon, even
    // where the prefix holds characters that a command line would read as
    // separators, quotes or shell syntax.
    void desktopEntry_data()
    {
        QTest::addColumn<QString>("prefixName");
        QTest::newRow("plain prefix") << QStringLiteral("usr");
        QTest::newRow("prefix with shell characters") << QStringLiteral("a b$c\"d'e`f(g)h#i~j&k|l<m>n*o?p%q");
    }

    void desktopEntry()
    {
        QFETCH(QString, prefixName);
        const QString prefix = install(prefixName);
        QVERIFY2(!prefix.isEmpty(), "cmake --install failed");

        const QString entryPath = prefix + QStringLiteral("/share/applications/%1.desktop").arg(desktopId);
        QString validation;
        QVERIFY2(run(QStringLiteral("desktop-file-validate"), {entryPath}, &validation), qPrintable(validation));
        // Hints and warnings count too.
        QVERIFY2(validation.isEmpty(), qPrintable(validation));

        const QHash<QString, QString> entry = readDesktopEntry(entryPath);
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QVERIFY(!entry.value(QStringLiteral("Name")).isEmpty());
        QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
        QVERIFY(entry.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Game")));

        const QString program = prefix + QStringLiteral("/bin/tamblewick-quiz");
        QCOMPARE(execArguments(entry.value(QStringLiteral("Exec"))), QStringList{program});
        QVERIFY(QFileInfo(program).isExecutable());

        // A theme icon is named without folder or file extension, and found
        // by size in the hicolor theme.
        const QString icon = entry.value(QStringLiteral("Icon"));
        QVERIFY2(!icon.isEmpty() && !icon.contains(u'/') && !icon.endsWith(QLatin1String(".png")), qPrintable(icon));
        const QString iconPath = prefix + QStringLiteral("/share/icons/hicolor/32x32/apps/%1.png").arg(icon);
        QVERIFY2(QFileInfo(iconPath).isFile(), qPrintable(iconPath));
    }

    // The theme icon shows the pixels of the program's own icon, transparent
    // ones included.
    void themeIconIsProgramIcon()
    {
        const QString prefix = install(QStringLiteral("usr"));
        QVERIFY2(!prefix.isEmpty(), "cmake --install failed");
        QImage themeIcon;
        QVERIFY(
            themeIcon.load(prefix + QStringLiteral("/share/icons/hicolor/32x32/apps/%1.png").arg(desktopId), "png"));
        QImage programIcon;
        QVERIFY(programIcon.load(programIconPath()));
        QCOMPARE(themeIcon.size(), QSize(32, 32));
        QCOMPARE(themeIcon.convertToFormat(QImage::Format_ARGB32), programIcon.convertToFormat(QImage::Format_ARGB32));
    }

    // Without a display it can reach, the installed program says so on one
    // line and exits with status 1, not with Qt's abort and its core.
    void withoutDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display") << QString();
        QTest::newRow("display with no server") << m_root.filePath(QStringLiteral("no-server:0"));
    }

    void withoutDisplay()
    {
        QFETCH(QString, display);
        const QString prefix = install(QStringLiteral("usr"));
        QVERIFY2(!prefix.isEmpty(), "cmake --install failed");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_root.path());
        process.start(prefix + QStringLiteral("/bin/tamblewick-quiz"), QStringList());
        QVERIFY2(process.waitForFinished(30000), "the program kept running");

        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(errors, noDisplayMessage() + u'\n');
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("core"))));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
