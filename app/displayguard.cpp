#include "app/displayguard.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it holds lives here. The
// mutex guards it against messages from Qt's own threads.
QMutex heldMutex;
bool holding = false;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

const char *orNull(const QByteArray &bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

void passOn(QtMessageHandler handler, const HeldMessage &message)
{
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    handler(message.type, context, message.text);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker locker(&heldMutex);
    if (!holding) {
        // A thread that picked this handler up just before the release.
        const QtMessageHandler handler = previousHandler;
        locker.unlock();
        handler(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // Qt would abort next; the messages held so far only repeat the cause.
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage()));
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                         QByteArray(context.category), text});
}

} // namespace

QString noDisplayMessage()
{
    return QStringLiteral("tamblewick-quiz: cannot open a display; run it in a desktop session "
                          "or set DISPLAY (or WAYLAND_DISPLAY)");
}

DisplayGuard::DisplayGuard()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    QMutexLocker locker(&heldMutex);
    holding = true;
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    QMutexLocker locker(&heldMutex);
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(heldMessages, {});
    const QtMessageHandler handler = previousHandler;
    locker.unlock();
    for (const HeldMessage &message : messages)
        passOn(handler, message);
}
