// The guard around the QApplication constructor keeps Qt's messages back
// only where Qt chooses the platform, and hands every one on afterwards.

#include "app/displayguard.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(lcProbe, "tamblewick.probe")

struct Received {
    QtMsgType type;
    QString category;
    QString text;

    bool operator==(const Received &other) const
    {
        return type == other.type && category == other.category && text == other.text;
    }
};

// Found by QCOMPARE through argument-dependent lookup.
char *toString(const Received &message)
{
    return qstrdup(qPrintable(QStringLiteral("%1 %2: %3").arg(message.type).arg(message.category, message.text)));
}

QList<Received> received;

void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    received.append({type, QString::fromUtf8(context.category), text});
}

} // namespace

class TestDisplayGuard : public QObject
{
    Q_OBJECT

private slots:
    // Messages reach the previous handler unchanged and in order: at once where
    // the user chose a platform, only at the release where Qt chooses it.
    void passesMessagesOn_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("held");
        QTest::newRow("platform named") << QByteArray("offscreen") << false;
        QTest::newRow("platform left to Qt") << QByteArray() << true;
        QTest::newRow("platform named empty") << QByteArray("") << true;
    }

    void passesMessagesOn()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, held);
        const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isNull())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", platform);
        received.clear();
        const QtMessageHandler testHandler = qInstallMessageHandler(record);

        QList<Received> atRelease;
        {
            DisplayGuard guard;
            qWarning("first");
            qCInfo(lcProbe) << "second";
            qCritical("third");
            atRelease = received;
            guard.release();
        }
        const QList<Received> afterRelease = received;
        qWarning("after");

        qInstallMessageHandler(testHandler);
        qputenv("QT_QPA_PLATFORM", savedPlatform);

        const QList<Received> expected = {
            {QtWarningMsg, "default", "first"},
            {QtInfoMsg, "tamblewick.probe", "second"},
            {QtCriticalMsg, "default", "third"},
        };
        QCOMPARE(atRelease, held ? QList<Received>() : expected);
        QCOMPARE(afterRelease, expected);
        // The previous handler is back in place.
        QCOMPARE(received.size(), expected.size() + 1);
        QCOMPARE(received.last(), (Received{QtWarningMsg, "default", "after"}));
    }
};

QTEST_GUILESS_MAIN(TestDisplayGuard)
#include "tst_displayguard.moc"
