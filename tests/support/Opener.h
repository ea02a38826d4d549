#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QTemporaryDir>

// The targets the mail and web links hand to the opener.
extern const QByteArray kMailTarget;
extern const QByteArray kWebTarget;

// An "xdg-open" in a folder of its own, put first on PATH (or alone on it)
// for as long as the object lives. The default one records each call, one
// file a call: its argument count and then each argument ended by a NUL,
// moved into place whole.
class Opener {
public:
    static const QByteArray kRecording;

    explicit Opener(const QByteArray& script = kRecording, bool keepPath = true);
    ~Opener();
    Opener(const Opener&) = delete;
    Opener& operator=(const Opener&) = delete;

    // The arguments of every call so far, in no particular order; a call
    // whose count doesn't match its arguments shows as a list starting "?".
    QList<QByteArrayList> calls() const;

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// How many of the calls had exactly the one argument target.
int callsOf(const QList<QByteArrayList>& calls, const QByteArray& target);
